#include "shell/mainwindow.h"

#include "common/keptentries.h"
#include "shell/calculators.h"
#include "shell/helpcontext.h"
#include "shell/menutable.h"
#include "shell/splashwindow.h"
#include "ui/calculatorwindow.h"
#include "ui/datafolders.h"
#include "ui/launcher.h"
#include "ui/programicon.h"
#include "ui/services.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTimer>

namespace qm {

namespace {

// The settings that hold whether entries are kept, and each window's entries.
const QString kRememberEntriesKey = "Remember Entries";
QString entriesKey(const CalculatorWindow& window) {
    return "Entries/" + window.objectName();
}

// Whether a path names an existing file that is not a directory.
bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QLineEdit* textControl(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), area_(new QMdiArea(this)) {
    setObjectName("frmmain");
    setWindowTitle("The Quenmark");
    setWindowIcon(programIcon());
    area_->setObjectName("mdiclient");
    setCentralWidget(area_);
    resize(1024, 720);
    statusBar();
    buildMenus();

    connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::subWindowActivated);
    area_->viewport()->installEventFilter(this);
    qApp->installEventFilter(this);

    showSplash();
    if (FileExists(QDir(services_.programFolder()).filePath("Brantel.exe")))
        menus_.value("mnugcode")->menuAction()->setVisible(true);
}

// Destroying a shown window hides its children only after this class is gone; the
// client area's activation signal and the application's key filter must not reach it
// then.
MainWindow::~MainWindow() {
    disconnect(area_, nullptr, this, nullptr);
    qApp->removeEventFilter(this);
}

void MainWindow::buildMenus() {
    for (const MenuEntry& entry : menuEntries())
        addMenuEntry(entry);
    connect(menus_.value("mnuwindow"), &QMenu::aboutToShow, this, &MainWindow::fillWindowMenu);
}

void MainWindow::addMenuEntry(const MenuEntry& entry) {
    QMenu* parentMenu = entry.parent ? menus_.value(entry.parent) : nullptr;
    QAction* action = nullptr;
    switch (entry.kind) {
    case MenuEntry::Kind::Submenu: {
        QMenu* submenu =
            parentMenu ? parentMenu->addMenu(entry.caption) : menuBar()->addMenu(entry.caption);
        submenu->setObjectName(entry.name);
        menus_.insert(entry.name, submenu);
        action = submenu->menuAction();
        break;
    }
    case MenuEntry::Kind::Separator:
        action = parentMenu->addSeparator();
        break;
    case MenuEntry::Kind::Command:
        action = parentMenu->addAction(entry.caption);
        action->setCheckable(entry.checkable);
        connectCommand(action, entry);
        break;
    }
    action->setObjectName(entry.name);
    action->setData(entry.helpId);
    if (entry.shortcut) {
        action->setShortcut(QKeySequence(entry.shortcut));
        action->setShortcutContext(Qt::ApplicationShortcut);
        shortcuts_.insert(action->shortcut());
    }
    action->setVisible(!entry.hidden);
    action->setEnabled(!entry.disabled);
    actions_.insert(entry.name, action);
}

void MainWindow::connectCommand(QAction* action, const MenuEntry& entry) {
    const QString name = entry.name;
    if (entry.window) {
        const QString window = entry.window;
        connect(action, &QAction::triggered, this,
                [this, window, name] { showCalculator(window, name); });
    } else if (entry.program) {
        const QString program = entry.program;
        connect(action, &QAction::triggered, this, [this, program] { startProgram(program); });
    } else if (name == "mnuprintpreview") {
        connect(action, &QAction::toggled, this,
                [this](bool on) { services_.setPrintPreview(on); });
    } else if (name == "mnuunitsinch" || name == "mnuunitsmm") {
        const LengthUnit unit = name == "mnuunitsmm" ? LengthUnit::Millimetre : LengthUnit::Inch;
        if (!unitChoices_)
            unitChoices_ = new QActionGroup(this);
        unitChoices_->addAction(action);
        action->setChecked(services_.lengthUnit() == unit);
        connect(action, &QAction::triggered, this,
                [this, unit] { services_.setLengthUnit(unit); });
    } else if (name == "mnurememberentries") {
        action->setChecked(services_.setting(kRememberEntriesKey) == "1");
        connect(action, &QAction::toggled, this,
                [this](bool on) { services_.setSetting(kRememberEntriesKey, on ? "1" : "0"); });
    } else if (name == "mnuexit") {
        connect(action, &QAction::triggered, this, &QWidget::close);
    } else if (name == "mnueditcopy") {
        connect(action, &QAction::triggered, this, &MainWindow::copySelection);
    } else if (name == "mnueditpaste") {
        connect(action, &QAction::triggered, this, &MainWindow::pasteSelection);
    } else if (name == "mnucascade") {
        connect(action, &QAction::triggered, this, &MainWindow::cascade);
    } else if (name == "mnuhelpcontents") {
        connect(action, &QAction::triggered, this, &MainWindow::showHelpContents);
    } else if (name == "mnuabout") {
        connect(action, &QAction::triggered, this, &MainWindow::showSplash);
    }
}

bool MainWindow::runMenuCommand(const QString& name) {
    QAction* action = actions_.value(name);
    if (!action || action->menu() || action->isSeparator())
        return false;
    // Hidden and disabled commands still have their action, which a test may run.
    const bool enabled = action->isEnabled();
    action->setEnabled(true);
    action->trigger();
    if (actions_.value(name) == action)
        action->setEnabled(enabled && action->isEnabled());
    return true;
}

QAction* MainWindow::menuAction(const QString& name) const {
    return actions_.value(name);
}

QMenu* MainWindow::menu(const QString& name) const {
    return menus_.value(name);
}

CalculatorWindow* MainWindow::showCalculator(const QString& window, const QString& command) {
    // The splash gives way to the first calculator, so it never takes a place in the
    // cascade or stays behind it half hidden.
    if (window != "frmSplash")
        if (CalculatorWindow* splash = findCalculator("frmSplash"))
            splash->closeWindow();
    CalculatorWindow* calculator = findCalculator(window);
    if (!calculator) {
        calculator = createCalculator(window, WindowContext{services_, *this});
        if (!calculator)
            return nullptr;
        QMdiSubWindow* frame = area_->addSubWindow(calculator);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWindowIcon(windowIcon());
        frame->adjustSize();
        calculator->beforeShow(command);
        // After the command has set the window's mode, before anything shows.
        if (remembersEntries() && calculator->keepsEntries())
            calculator->restoreEntries(
                decodeKeptEntries(services_.setting(entriesKey(*calculator)).toStdString()));
    } else {
        calculator->beforeShow(command);
    }
    auto* frame = qobject_cast<QMdiSubWindow*>(calculator->parentWidget());
    frame->show();
    area_->setActiveSubWindow(frame);
    frame->raise();
    calculator->afterShow(command);
    return calculator;
}

void MainWindow::startProgram(const QString& program) {
    if (!services_.launch(program))
        services_.message(" " + programDisplayName(program) + " is Not Avalible ", "The Quenmark");
}

void MainWindow::showSplash() {
    if (auto* splash = findCalculator("frmSplash")) {
        auto* frame = qobject_cast<QMdiSubWindow*>(splash->parentWidget());
        area_->setActiveSubWindow(frame);
        frame->raise();
        return;
    }
    auto* splash = new SplashWindow(WindowContext{services_, *this});
    QMdiSubWindow* frame = area_->addSubWindow(splash, Qt::FramelessWindowHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->adjustSize();
    // Before the main window is first shown its client area has no size yet; the
    // splash is placed once it has.
    if (isVisible())
        splash->placeOnHost();
    else
        placeSplashOnShow_ = true;
    frame->show();
    area_->setActiveSubWindow(frame);
    splash->setFocus();
}

// Copy and Paste serve the single-line fields and the multi-line boxes (the notes)
// alike. A control with nothing selected leaves the clipboard as it was: Copy never
// throws away what the user put there before.
void MainWindow::copySelection() {
    QWidget* focused = QApplication::focusWidget();
    if (QLineEdit* edit = textControl(focused)) {
        if (!edit->hasSelectedText())
            return;
        services_.copyText(edit->selectedText());
        edit->setCursorPosition(0);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(focused)) {
        QTextCursor cursor = box->textCursor();
        if (!cursor.hasSelection())
            return;
        services_.copyText(cursor.selection().toPlainText());
        cursor.movePosition(QTextCursor::Start);
        box->setTextCursor(cursor);
    } else {
        return;
    }
    enablePaste();
}

void MainWindow::pasteSelection() {
    QWidget* focused = QApplication::focusWidget();
    if (QLineEdit* edit = textControl(focused))
        edit->insert(services_.clipboardText());
    else if (auto* box = qobject_cast<QPlainTextEdit*>(focused); box && !box->isReadOnly())
        box->insertPlainText(services_.clipboardText());
}

void MainWindow::showHelpContents() {
    QMdiSubWindow* active = area_->activeSubWindow();
    const QString title = active && active->widget() ? active->widget()->windowTitle() : QString();
    services_.showHelp(helpContextForTitle(title));
}

void MainWindow::fillWindowMenu() {
    QMenu* windowMenu = menus_.value("mnuwindow");
    for (QAction* action : windowListActions_)
        windowMenu->removeAction(action), action->deleteLater();
    windowListActions_.clear();
    const auto windows = area_->subWindowList();
    if (windows.isEmpty())
        return;
    windowListActions_.append(windowMenu->addSeparator());
    int number = 1;
    for (QMdiSubWindow* frame : windows) {
        QAction* action =
            windowMenu->addAction(QString("&%1 %2").arg(number++).arg(frame->windowTitle()));
        action->setCheckable(true);
        action->setChecked(frame == area_->activeSubWindow());
        connect(action, &QAction::triggered, this, [this, frame = QPointer<QMdiSubWindow>(frame)] {
            if (frame)
                area_->setActiveSubWindow(frame);
        });
        windowListActions_.append(action);
    }
}

void MainWindow::subWindowActivated(QMdiSubWindow* window) {
    // A message box or a menu taking the focus for a moment is no new activation.
    if (!window || window == lastActive_)
        return;
    lastActive_ = window;
    auto* calculator = qobject_cast<CalculatorWindow*>(window->widget());
    if (!calculator)
        return;
    if (calculator->cascadesOnActivation())
        cascade();
    calculator->activated();
}

void MainWindow::cascade() {
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    int offset = 0;
    for (QMdiSubWindow* frame : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isVisible() || frame->isMinimized() || frame->isMaximized())
            continue;
        frame->move(offset, offset);
        offset += step;
    }
    if (QMdiSubWindow* active = area_->activeSubWindow())
        active->raise();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    area_->closeAllSubWindows();
    if (!area_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Long enough to read a sentence at the machine, short enough not to linger.
void MainWindow::showStatus(const QString& text) {
    constexpr int kStatusMilliseconds = 6000;
    statusBar()->showMessage(text, kStatusMilliseconds);
}

bool MainWindow::remembersEntries() const {
    return actions_.value("mnurememberentries")->isChecked();
}

// Only while Remember Entries is on: what was kept before it was turned off stays in
// the store and comes back when it is turned on again.
void MainWindow::windowClosing(CalculatorWindow& window) {
    if (remembersEntries() && window.keepsEntries())
        services_.setSetting(entriesKey(window),
                             QString::fromStdString(encodeKeptEntries(window.keptEntries())));
}

void MainWindow::enablePaste() {
    actions_.value("mnueditpaste")->setEnabled(true);
}

QSize MainWindow::hostSize() const {
    return area_->size();
}

CalculatorWindow* MainWindow::findCalculator(const QString& name) const {
    for (QMdiSubWindow* frame : area_->subWindowList()) {
        auto* calculator = qobject_cast<CalculatorWindow*>(frame->widget());
        if (calculator && calculator->objectName() == name)
            return calculator;
    }
    return nullptr;
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placeSplashOnShow_)
        return;
    placeSplashOnShow_ = false;
    // The layout settles the client area's size on the first show.
    QTimer::singleShot(0, this, [this] {
        if (auto* splash = qobject_cast<SplashWindow*>(findCalculator("frmSplash")))
            splash->placeOnHost();
    });
}

bool MainWindow::isMenuShortcut(const QKeyEvent* event) const {
    const QKeySequence pressed(event->keyCombination());
    return shortcuts_.contains(pressed);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The menu's Ctrl shortcuts win over a text field's own Copy, Paste, Select All.
    if (event->type() == QEvent::ShortcutOverride && isMenuShortcut(static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == area_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            menus_.value("mnudata")->popup(mouse->globalPosition().toPoint());
        else if (mouse->button() == Qt::RightButton)
            menus_.value("mnuwindow")->popup(mouse->globalPosition().toPoint());
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qm
