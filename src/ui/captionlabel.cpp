#include "ui/captionlabel.h"

#include <QPainter>
#include <QStyle>

namespace qm {

CaptionLabel::CaptionLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
}

QSize CaptionLabel::sizeHint() const {
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text().trimmed());
    const QMargins margins = contentsMargins();
    return text.grownBy(QMargins(margin(), margin(), margin(), margin()))
        .grownBy(margins)
        .expandedTo(QSize(0, QLabel::sizeHint().height()));
}

QSize CaptionLabel::minimumSizeHint() const {
    return sizeHint();
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), text().trimmed(), foregroundRole());
}

CaptionLabel* makeCaption(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new CaptionLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

} // namespace qm
