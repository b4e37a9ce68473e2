#pragma once

#include <QObject>

#include <functional>

class QLabel;
class QWidget;

namespace qm {

// Gives a control that is not an entry field (a list, a check box) the entry-field
// manners: its caption turns red while it has the focus, entering and leaving run
// their actions, and Enter is swallowed and routed. A menu, a list's own drop-down or
// another program taking the focus is not leaving.
class FocusWatch : public QObject {
public:
    explicit FocusWatch(QWidget* control, QLabel* caption = nullptr);

    FocusWatch& onEntered(std::function<void()> action);
    FocusWatch& onLeft(std::function<void()> action);
    // Enter runs this instead of reaching the control.
    FocusWatch& onEnterKey(std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* control_;
    QLabel* caption_;
    std::function<void()> entered_;
    std::function<void()> left_;
    std::function<void()> enterKey_;
    bool inControl_ = false;
};

} // namespace qm
