#include "ui/focuswatch.h"

#include "ui/calculatorwindow.h"
#include "ui/colors.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace qm {

FocusWatch::FocusWatch(QWidget* control, QLabel* caption)
    : QObject(control), control_(control), caption_(caption) {
    control_->installEventFilter(this);
}

FocusWatch& FocusWatch::onEntered(std::function<void()> action) {
    entered_ = std::move(action);
    return *this;
}

FocusWatch& FocusWatch::onLeft(std::function<void()> action) {
    left_ = std::move(action);
    return *this;
}

FocusWatch& FocusWatch::onEnterKey(std::function<void()> action) {
    enterKey_ = std::move(action);
    return *this;
}

namespace {

bool isEnter(const QEvent* event) {
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

bool FocusWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != control_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        inControl_ = true;
        if (caption_)
            setForeColor(caption_, kRed);
        if (entered_)
            entered_();
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        // When a leave action moves the focus on, the control the focus was heading
        // for loses it without ever having had it: it was never entered, so it is
        // not left.
        if (!inControl_)
            break;
        inControl_ = false;
        if (caption_)
            setForeColor(caption_, kBlack);
        // A focus move the window makes itself is no user leaving the control.
        if (left_ && !CalculatorWindow::leaveRulesHushed(control_))
            left_();
        break;
    }
    case QEvent::KeyPress:
        if (enterKey_ && isEnter(event)) {
            enterKey_();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        return enterKey_ && isEnter(event);
    default:
        break;
    }
    return false;
}

} // namespace qm
