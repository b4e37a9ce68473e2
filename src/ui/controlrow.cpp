#include "ui/controlrow.h"

#include <QHBoxLayout>
#include <QWidget>

namespace qm {

QWidget* controlRow(QWidget* parent, std::initializer_list<QWidget*> controls) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        row->addWidget(control);
    return box;
}

} // namespace qm
