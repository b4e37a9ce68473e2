#pragma once

#include <QLabel>

namespace qm {

// A field's caption in a column of captions. Its text stays exactly as the window
// was given it (blanks included: that is the caption the window is known by), but it
// is drawn and sized without the blanks around it, so that captions written " Basic
// Dia :" and "T P I :" start on the same line.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(const QString& caption, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A caption label with its control name.
CaptionLabel* makeCaption(QWidget* parent, const QString& name, const QString& caption);

} // namespace qm
