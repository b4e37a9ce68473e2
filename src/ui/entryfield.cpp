#include "ui/entryfield.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "ui/focuswatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace qm {

EntryField::EntryField(QLineEdit* edit, QLabel* caption)
    : QObject(edit), edit_(edit), caption_(caption) {
    (new FocusWatch(edit, caption))
        ->onEntered([this] { entered(); })
        .onLeft([this] { left(); })
        .onEnterKey([this] { enterPressed(); });
}

EntryField& EntryField::evaluated(bool on) {
    evaluated_ = on;
    return *this;
}

EntryField& EntryField::pattern(const QString& pattern) {
    pattern_ = pattern;
    return *this;
}

EntryField& EntryField::enterFocuses(QWidget* target) {
    onEnter_ = [target] { target->setFocus(Qt::OtherFocusReason); };
    return *this;
}

EntryField& EntryField::onEnter(std::function<void()> action) {
    onEnter_ = std::move(action);
    return *this;
}

EntryField& EntryField::onLeave(std::function<void()> action) {
    onLeave_ = std::move(action);
    return *this;
}

EntryField& EntryField::afterLeave(std::function<void()> action) {
    afterLeave_ = std::move(action);
    return *this;
}

EntryField& EntryField::afterEnter(std::function<void()> action) {
    afterEnter_ = std::move(action);
    return *this;
}

void EntryField::applyLeaveRule() {
    const std::string text = edit_->text().toStdString();
    edit_->setText(QString::fromStdString(leftFieldText(text, evaluated_, pattern_.toStdString())));
}

double EntryField::value() const {
    return fieldValue(edit_);
}

void EntryField::entered() {
    SelectAllText(edit_);
    if (afterEnter_)
        afterEnter_();
}

void EntryField::left() {
    if (onLeave_)
        onLeave_();
    else
        applyLeaveRule();
    if (afterLeave_)
        afterLeave_();
}

void EntryField::enterPressed() {
    if (onEnter_)
        onEnter_();
    else
        sendTab(edit_);
}

void sendTab(QWidget* from) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    QApplication::sendEvent(from, &tab);
}

void SelectAllText(QLineEdit* field) {
    field->setSelection(0, field->text().length());
}

double fieldValue(const QLineEdit* field) {
    return fieldNumber(field->text().toStdString());
}

} // namespace qm
