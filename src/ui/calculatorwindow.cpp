#include "ui/calculatorwindow.h"

#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/keptcontrols.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QApplication>

#include <QAbstractButton>
#include <QChildEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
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
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(control))
        box->setPlainText(text);
}

void setControlItems(QWidget* control, const std::vector<std::string>& entries) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries)
        texts.push_back(QString::fromStdString(entry));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(texts);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItems(texts);
    }
}

void setControlIndex(QWidget* control, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setCurrentIndex(index);
    else if (auto* list = qobject_cast<QListWidget*>(control))
        list->setCurrentRow(index);
    else if (auto* tabs = qobject_cast<QTabWidget*>(control))
        tabs->setCurrentIndex(index);
}

} // namespace

Services::Button CalculatorWindow::apply(const Reply& reply) {
    auto each = [this](const auto& changes, auto&& change) {
        for (const auto& [name, value] : changes) {
            QWidget* control = findChild<QWidget*>(QString::fromStdString(name));
            Q_ASSERT_X(control, "CalculatorWindow::apply", name.c_str());
            if (control)
                change(control, value);
        }
    };
    each(reply.items, setControlItems);
    each(reply.texts, [](QWidget* control, const std::string& text) {
        setControlText(control, QString::fromStdString(text));
    });
    each(reply.chosen, setControlIndex);
    each(reply.checked, [](QWidget* control, bool on) {
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setChecked(on);
    });
    each(reply.colors, [](QWidget* control, unsigned bgr) { setForeColor(control, bgr); });
    each(reply.bold, [](QWidget* control, bool on) { setBold(control, on); });
    each(reply.enabled, [](QWidget* control, bool on) { control->setEnabled(on); });
    each(reply.visible, [](QWidget* control, bool on) { control->setVisible(on); });
    if (reply.title)
        setWindowTitle(QString::fromStdString(*reply.title));
    if (!reply.status.empty())
        host().showStatus(QString::fromStdString(reply.status));
    Services::Button answer = Services::Button::Ok;
    if (reply.message)
        answer = services().message(QString::fromStdString(reply.message->text),
                                    QString::fromStdString(reply.message->title),
                                    buttonsOf(reply.message->buttons), iconOf(reply.message->icon));
    for (const std::string& name : reply.selections)
        if (auto* field = findChild<QLineEdit*>(QString::fromStdString(name)))
            SelectAllText(field);
    if (!reply.focus.empty())
        if (auto* control = findChild<QWidget*>(QString::fromStdString(reply.focus))) {
            if (reply.focusLeaves)
                control->setFocus(Qt::OtherFocusReason);
            else
                moveFocusQuietly(control);
        }
    if (reply.tabOn)
        if (QWidget* from = QApplication::focusWidget())
            sendTab(from);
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

KeptEntries CalculatorWindow::keptEntries() const {
    return keptControls(*this);
}

void CalculatorWindow::restoreEntries(const KeptEntries& entries) {
    withLeaveRulesHushed([&] { restoreControls(*this, entries); });
}

// The close event reaches a window's own closeEvent first, which may refuse it (unsaved
// edits); only a close that goes ahead hands the entries over.
bool CalculatorWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Close && event->isAccepted())
        host().windowClosing(*this);
    return handled;
}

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

// The written sizes were measured for another toolkit's fonts; a window never gets
// smaller than what its controls need at the font it has.
void CalculatorWindow::setOuterSizeTwips(int width, int height) {
    QWidget* frame = outerFrame(this);
    const QSize least = frame->minimumSizeHint();
    frame->resize(std::max(twipsToPixels(width), least.width()),
                  std::max(twipsToPixels(height), least.height()));
}

void CalculatorWindow::setOuterWidthTwips(int width) {
    QWidget* frame = outerFrame(this);
    const QSize least = frame->minimumSizeHint();
    frame->resize(std::max(twipsToPixels(width), least.width()),
                  std::max(frame->height(), least.height()));
}

namespace {

// A changed caption asks its layout again through posted events, one nesting level
// at a time; they are all handled before the window's size is taken.
void settleLayouts(QWidget* frame) {
    for (int level = 0; level < 8; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (frame->layout())
        frame->layout()->activate();
}

} // namespace

void CalculatorWindow::fitToContents() {
    QWidget* frame = outerFrame(this);
    settleLayouts(frame);
    frame->resize(frame->sizeHint().expandedTo(frame->minimumSizeHint()));
}

void CalculatorWindow::growToContents() {
    QWidget* frame = outerFrame(this);
    settleLayouts(frame);
    const QSize wanted = frame->size().expandedTo(frame->minimumSizeHint());
    if (wanted != frame->size())
        frame->resize(wanted);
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
