#include "ui/calculatorwindow.h"

#include "ui/twips.h"

#include <QApplication>

#include <QAbstractButton>
#include <QChildEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

namespace qm {

CalculatorWindow::CalculatorWindow(WindowContext context, const QString& name, QWidget* parent)
    : QWidget(parent), context_(context) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    installEventFilter(this);
}

void CalculatorWindow::activated() {
    if (firstFocus_ && firstFocus_->isEnabled() && firstFocus_->isVisible())
        firstFocus_->setFocus(Qt::OtherFocusReason);
}

namespace {

Services::Buttons buttonsOf(Message::Buttons buttons) {
    switch (buttons) {
    case Message::Buttons::YesNo:
        return Services::Buttons::YesNo;
    case Message::Buttons::OkCancel:
        return Services::Buttons::OkCancel;
    case Message::Buttons::YesNoCancel:
        return Services::Buttons::YesNoCancel;
    default:
        return Services::Buttons::Ok;
    }
}

Services::Icon iconOf(Message::Icon icon) {
    switch (icon) {
    case Message::Icon::Question:
        return Services::Icon::Question;
    case Message::Icon::Information:
        return Services::Icon::Information;
    case Message::Icon::Warning:
        return Services::Icon::Warning;
    case Message::Icon::Critical:
        return Services::Icon::Critical;
    default:
        return Services::Icon::None;
    }
}

void setControlText(QWidget* control, const QString& text) {
    if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        frame->setTitle(text);
}

} // namespace

Services::Button CalculatorWindow::apply(const Reply& reply) {
    auto control = [this](const std::string& name) {
        QWidget* found = findChild<QWidget*>(QString::fromStdString(name));
        Q_ASSERT_X(found, "CalculatorWindow::apply", name.c_str());
        return found;
    };
    for (const auto& [name, text] : reply.texts)
        if (QWidget* widget = control(name))
            setControlText(widget, QString::fromStdString(text));
    for (const auto& [name, on] : reply.enabled)
        if (QWidget* widget = control(name))
            widget->setEnabled(on);
    for (const auto& [name, on] : reply.visible)
        if (QWidget* widget = control(name))
            widget->setVisible(on);
    Services::Button answer = Services::Button::Ok;
    if (reply.message)
        answer = services().message(QString::fromStdString(reply.message->text),
                                    QString::fromStdString(reply.message->title),
                                    buttonsOf(reply.message->buttons), iconOf(reply.message->icon));
    if (!reply.focus.empty())
        if (QWidget* widget = control(reply.focus))
            moveFocusQuietly(widget);
    return answer;
}

void CalculatorWindow::moveFocusQuietly(QWidget* target) {
    withLeaveRulesHushed([target] { target->setFocus(Qt::OtherFocusReason); });
}

bool CalculatorWindow::leaveRulesHushed(const QWidget* control) {
    for (const QWidget* widget = control; widget; widget = widget->parentWidget())
        if (auto* window = qobject_cast<const CalculatorWindow*>(widget))
            return window->hushed_;
    return false;
}

void CalculatorWindow::beforeShow(const QString&) {}

void CalculatorWindow::afterShow(const QString&) {}

void CalculatorWindow::closeWindow() {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

namespace {

QWidget* outerFrame(CalculatorWindow* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return frame;
    return window;
}

} // namespace

void CalculatorWindow::setOuterSizeTwips(int width, int height) {
    QWidget* frame = outerFrame(this);
    frame->resize(twipsToPixels(width), twipsToPixels(height));
}

void CalculatorWindow::setOuterWidthTwips(int width) {
    QWidget* frame = outerFrame(this);
    frame->resize(twipsToPixels(width), frame->height());
}

QSize CalculatorWindow::outerSize() const {
    return outerFrame(const_cast<CalculatorWindow*>(this))->size();
}

void CalculatorWindow::moveOuter(int left, int top) {
    outerFrame(this)->move(left, top);
}

void CalculatorWindow::centreOnHost() {
    const QSize main = host().hostSize();
    const QSize own = outerSize();
    // A window larger than the main window keeps its title bar in reach.
    moveOuter(std::max(0, (main.width() - own.width()) / 2),
              std::max(0, (main.height() - own.height()) / 4));
}

bool CalculatorWindow::windowKeyPress(QKeyEvent*) {
    return false;
}

bool isCloseKey(const QKeyEvent* event) {
    if (event->text() == QString(QChar(29)))
        return true;
    return event->key() == Qt::Key_BracketRight && (event->modifiers() & Qt::ControlModifier);
}

namespace {

// Enter on a focused button presses it, as on every desktop; the windows' Enter
// chains (a field, then Clear, then the field again) rely on it.
bool pressFocusedButton(const QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}

} // namespace

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded)
        watchKeys(static_cast<QChildEvent*>(event)->child());
    // A key a control ignores travels on to its parents; the window looks at it
    // once, where it first arrives.
    if (event->type() == QEvent::KeyPress && watched == firstReceiver()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (closeKey_ && isCloseKey(key)) {
            closeWindow();
            return true;
        }
        if (pressFocusedButton(key))
            return true;
        return windowKeyPress(key);
    }
    return QWidget::eventFilter(watched, event);
}

QObject* CalculatorWindow::firstReceiver() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        return focus;
    return const_cast<CalculatorWindow*>(this);
}

// Every control of the window, also those added later, passes its keys through the
// window first.
void CalculatorWindow::watchKeys(QObject* object) {
    if (!object->isWidgetType())
        return;
    object->removeEventFilter(this);
    object->installEventFilter(this);
    for (QObject* child : object->children())
        watchKeys(child);
}

} // namespace qm
