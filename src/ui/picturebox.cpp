#include "ui/picturebox.h"

#include "ui/colors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qm {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackColor(this, kWhite);
}

void PictureBox::setScale(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
    userScale_ = true;
    update();
}

void PictureBox::cls() {
    items_.clear();
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2) {
    items_.push_back({Kind::Line, x1, y1, x2, y2, color_, width_, dashDot_, {}});
    update();
}

void PictureBox::line(double x1, double y1, double x2, double y2, unsigned color) {
    items_.push_back({Kind::Line, x1, y1, x2, y2, color, width_, dashDot_, {}});
    update();
}

void PictureBox::circle(double x, double y, double radius) {
    circle(x, y, radius, color_);
}

void PictureBox::circle(double x, double y, double radius, unsigned color) {
    items_.push_back({Kind::Circle, x, y, radius, 0, color, width_, dashDot_, {}});
    update();
}

void PictureBox::text(double x, double y, const QString& text) {
    items_.push_back({Kind::Text, x, y, 0, 0, color_, width_, false, text});
    update();
}

int PictureBox::count(Kind kind) const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(),
                                          [kind](const Item& i) { return i.kind == kind; }));
}

QPointF PictureBox::toPixels(double x, double y) const {
    if (!userScale_)
        return {x, y};
    return {(x - left_) / scaleWidth_ * width(), (y - top_) / scaleHeight_ * height()};
}

double PictureBox::scaleX() const {
    return userScale_ && scaleWidth_ != 0 ? width() / std::abs(scaleWidth_) : 1.0;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Item& item : items_) {
        QPen pen(toQColor(item.color));
        pen.setWidth(item.width);
        pen.setStyle(item.dashDot ? Qt::DashDotLine : Qt::SolidLine);
        painter.setPen(pen);
        switch (item.kind) {
        case Kind::Line:
            painter.drawLine(toPixels(item.x1, item.y1), toPixels(item.x2, item.y2));
            break;
        case Kind::Circle: {
            const double r = item.x2 * scaleX();
            painter.drawEllipse(toPixels(item.x1, item.y1), r, r);
            break;
        }
        case Kind::Text: {
            const QPointF at = toPixels(item.x1, item.y1);
            painter.drawText(at + QPointF(0, painter.fontMetrics().ascent()), item.text);
            break;
        }
        }
    }
}

} // namespace qm
