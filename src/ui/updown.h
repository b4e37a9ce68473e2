#pragma once

#include <QWidget>

namespace qm {

// A pair of arrow buttons that step a value shown elsewhere; each click reports one
// step up or down and the window decides what a step means.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr, const QString& name = {});

    Q_INVOKABLE void stepUp() { emit stepped(+1); }
    Q_INVOKABLE void stepDown() { emit stepped(-1); }

signals:
    void stepped(int direction);
};

} // namespace qm
