#include "ui/widgets.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm {

QString arrayName(const QString& name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* makeField(QWidget* parent, const QString& name) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    return field;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

void setBold(QWidget* widget, bool on) {
    QFont font = widget->font();
    font.setBold(on);
    widget->setFont(font);
}

QPoint keepInside(const QRect& area, QPoint topLeft, QSize size) {
    const int x =
        std::max(area.left(), std::min(topLeft.x(), area.left() + area.width() - size.width()));
    const int y =
        std::max(area.top(), std::min(topLeft.y(), area.top() + area.height() - size.height()));
    return {x, y};
}

} // namespace qm
