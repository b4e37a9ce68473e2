#include "stock/convertwindow.h"

#include "stock/convert.h"
#include "ui/entryfield.h"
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
    for (const std::string& name : conversionNames())
        list_->addItem(QString::fromStdString(name));
    list_->setCurrentIndex(0);
    field_->setMinimumWidth(380);

    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame1");
    clear_ = makeButton(frame, "cmdclear", "&Clear");
    QPushButton* close = makeButton(frame, "cmdclose", "Cl&ose");
    auto* buttons = new QHBoxLayout(frame);
    buttons->addWidget(clear_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(field_);
    layout->addWidget(frame);

    (new EntryField(field_))->enterFocuses(clear_).onLeave([this] { convertField(); });
    connect(clear_, &QPushButton::clicked, this, &ConvertWindow::clear);
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

bool ConvertWindow::windowKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && list_->hasFocus()) {
        field_->clear();
        field_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void ConvertWindow::convertField() {
    const std::string text = field_->text().toStdString();
    field_->setText(QString::fromStdString(convertEntry(list_->currentIndex(), text)));
}

void ConvertWindow::clear() {
    field_->clear();
    field_->setFocus(Qt::OtherFocusReason);
}

} // namespace qm
