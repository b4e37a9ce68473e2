#include "ui/entryfield.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "ui/colors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace qm {

EntryField::EntryField(QLineEdit* edit, QLabel* caption)
    : QObject(edit), edit_(edit), caption_(caption) {
    edit_->installEventFilter(this);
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

bool EntryField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        entered();
        break;
    case QEvent::FocusOut:
        // A menu or another program taking the focus is not leaving the field.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            left();
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterPressed();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    default:
        break;
    }
    return false;
}

void EntryField::entered() {
    inField_ = true;
    if (caption_)
        setForeColor(caption_, kRed);
    SelectAllText(edit_);
    if (afterEnter_)
        afterEnter_();
}

void EntryField::left() {
    // When a leave handler moves the focus on, the field the focus was heading for
    // loses it without ever having had it: it was never entered, so it is not left.
    if (!inField_)
        return;
    inField_ = false;
    if (caption_)
        setForeColor(caption_, kBlack);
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
    return leadingNumber(field->text().toStdString());
}

} // namespace qm
