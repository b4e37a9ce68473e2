#include "ui/colors.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace qm {

QColor toQColor(unsigned bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

unsigned fromQColor(const QColor& color) {
    return static_cast<unsigned>(color.red()) | (static_cast<unsigned>(color.green()) << 8) |
           (static_cast<unsigned>(color.blue()) << 16);
}

void setForeColor(QWidget* widget, unsigned bgr) {
    QPalette palette = widget->palette();
    palette.setColor(widget->foregroundRole(), toQColor(bgr));
    palette.setColor(QPalette::Text, toQColor(bgr));
    palette.setColor(QPalette::ButtonText, toQColor(bgr));
    widget->setPalette(palette);
}

unsigned foreColor(const QWidget* widget) {
    return fromQColor(widget->palette().color(widget->foregroundRole()));
}

void setBackColor(QWidget* widget, unsigned bgr) {
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), toQColor(bgr));
    palette.setColor(QPalette::Base, toQColor(bgr));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace qm
