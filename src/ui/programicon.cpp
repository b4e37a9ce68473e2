#include "ui/programicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace qm {

namespace {

// Drawn on a 64-unit square, as the packaged scalable icon is.
QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2f, 0x4f, 0x6f));
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);

    QPen pitch(QColor(0xdf, 0xe6, 0xee), 1.5);
    pitch.setDashPattern({4, 1.33, 0.67, 1.33});
    painter.setPen(pitch);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(32, 32), 19, 19);

    painter.setPen(QPen(QColor(0x1b, 0x2e, 0x40), 1));
    painter.setBrush(Qt::white);
    for (int hole = 0; hole < 6; ++hole) {
        const double angle = (90 - 60 * hole) * 3.14159265358979 / 180;
        painter.drawEllipse(QPointF(32 + 19 * std::cos(angle), 32 - 19 * std::sin(angle)), 4, 4);
    }
    painter.setBrush(QColor(0xf0, 0xb4, 0x29));
    painter.drawEllipse(QPointF(32, 32), 8, 8);

    painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.5));
    painter.drawLine(QPointF(32, 20), QPointF(32, 44));
    painter.drawLine(QPointF(20, 32), QPointF(44, 32));
    return pixmap;
}

} // namespace

QIcon programIcon() {
    QIcon drawn;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        drawn.addPixmap(drawIcon(size));
    return QIcon::fromTheme("quenmark", drawn);
}

} // namespace qm
