#include "stock/convertwindow.h"

#include "ui/entryfield.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

ConvertWindow::ConvertWindow(WindowContext context)
    : CalculatorWindow(context, "frmconvert"), list_(new QComboBox(this)),
      field_(makeField(this, "txtcnvert")) {
    setWindowTitle("Unit Conversions");
    list_->setObjectName("cboconvert");
    list_->setMaxVisibleItems(20);
    field_->setMinimumWidth(380);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    QPushButton* clear = makeButton(frame, "cmdclear", "&Clear");
    QPushButton* close = makeButton(frame, "cmdclose", "Cl&ose");
    auto* buttons = new QHBoxLayout(frame);
    buttons->addWidget(clear);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(field_);
    layout->addWidget(frame);

    apply(calc_.open());
    (new EntryField(field_))
        ->onEnter([this] { apply(calc_.enterInField(textOf(field_))); })
        .onLeave([this] { apply(calc_.leave(textOf(field_))); });
    connect(list_, &QComboBox::currentIndexChanged, this,
            [this](int index) { calc_.choose(index); });
    connect(clear, &QPushButton::clicked, this, [this] { apply(calc_.clear()); });
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

bool ConvertWindow::windowKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && list_->hasFocus()) {
        apply(calc_.enterInList());
        return true;
    }
    return false;
}

} // namespace qm
