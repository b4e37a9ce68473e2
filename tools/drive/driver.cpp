#include "driver.h"

#include "controls.h"

#include "calender/calenderwindow.h"
#include "shell/mainwindow.h"
#include "ui/calculatorwindow.h"
#include "ui/colors.h"
#include "ui/recordingservices.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTimerEvent>

namespace qm::drive {

namespace {

struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

const NamedKey kKeys[] = {
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t"},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b"},
    {"Space", Qt::Key_Space, Qt::NoModifier, " "},
    {"Up", Qt::Key_Up, Qt::NoModifier, ""},
    {"Down", Qt::Key_Down, Qt::NoModifier, ""},
    {"Left", Qt::Key_Left, Qt::NoModifier, ""},
    {"Right", Qt::Key_Right, Qt::NoModifier, ""},
    {"Shift+End", Qt::Key_End, Qt::ShiftModifier, ""},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f"},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b"},
    {"F1", Qt::Key_F1, Qt::NoModifier, ""},
    {"F5", Qt::Key_F5, Qt::NoModifier, ""},
    {"Ctrl+]", Qt::Key_BracketRight, Qt::ControlModifier, "\x1d"},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},
    {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
};

Qt::Key keyForCharacter(QChar c) {
    if (c.isLetter())
        return static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A'));
    return static_cast<Qt::Key>(c.unicode());
}

// Presses and releases one key in the widget, through the window system so that
// shortcuts and focus behave as with a real keyboard.
void pressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    if (target)
        QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

QPoint clickPoint(QWidget* widget) {
    // A check box or option button reacts to its box and caption, not its far end.
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return QPoint(std::min(8, widget->width() / 2), widget->height() / 2);
    return widget->rect().center();
}

QAbstractItemView* itemView(QWidget* widget) {
    return qobject_cast<QAbstractItemView*>(widget);
}

// A hidden cell (a grid's heading, shown in its header) has no point to click.
bool cellPoint(QAbstractItemView* view, int row, int column, QPoint& point) {
    const QModelIndex index = view->model()->index(row, column);
    if (!index.isValid())
        return false;
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    if (rect.isEmpty())
        return false;
    point = rect.center();
    return true;
}

// The column a list's entry is clicked in: the first one shown, as a grid whose first
// column names the rows shows that column beside them instead.
int entryColumn(QAbstractItemView* view) {
    auto* table = qobject_cast<QTableView*>(view);
    int column = 0;
    while (table && column + 1 < table->model()->columnCount() && table->isColumnHidden(column))
        ++column;
    return column;
}

} // namespace

Driver::Driver(QString shippedData) : shippedData_(std::move(shippedData)) {}

Driver::~Driver() {
    teardown();
}

QString Driver::run(const Scenario& scenario) {
    const QString where = scenario.file;
    if (!scenario.error.isEmpty())
        return QString("%1:%2: %3").arg(where).arg(scenario.errorLine).arg(scenario.error);
    if (auto failure = prepare(scenario.file))
        return QString("%1:0: %2").arg(where, failure->message);

    QString result;
    size_t i = 0;
    // The program and its data are chosen before it starts.
    for (; i < scenario.steps.size(); ++i) {
        const Step& s = scenario.steps[i];
        Result r;
        if (s.command == "program" && !s.args.isEmpty())
            program_ = s.args.first();
        else if (s.command == "data")
            r = data(s.args);
        else
            break;
        if (r) {
            result = QString("%1:%2: %3").arg(where).arg(s.line).arg(r->message);
            break;
        }
    }
    if (result.isEmpty()) {
        if (auto failure = start())
            result = QString("%1:0: %2").arg(where, failure->message);
    }
    for (; result.isEmpty() && i < scenario.steps.size(); ++i) {
        const Step& s = scenario.steps[i];
        if (auto failure = step(s))
            result = QString("%1:%2: %3").arg(where).arg(s.line).arg(failure->message);
    }
    teardown();
    return result;
}

Driver::Result Driver::prepare(const QString& scenarioFile) {
    scenarioDir_ = QFileInfo(scenarioFile).absolutePath();
    program_ = "quenmark";
    work_ = std::make_unique<QTemporaryDir>();
    if (!work_->isValid())
        return Failure{"cannot make a working folder"};
    const QDir shipped(shippedData_);
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), QDir(work_->path()).filePath(name));
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(work_->path());
    services_ = std::make_unique<RecordingServices>(work_->path());
    printsChecked_ = 0;
    helpChecked_ = 0;
    QGuiApplication::clipboard()->clear();
    return std::nullopt;
}

Driver::Result Driver::start() {
    QWidget* main = nullptr;
    if (program_ == "quenmark")
        main = new MainWindow(*services_);
    else if (program_ == "calender")
        main = createCalenderWindow(*services_);
    else
        return Failure{"no program " + program_};
    top_ = main;
    main->show();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    settle();
    current_ = main;
    for (QWidget* w : QApplication::topLevelWidgets())
        knownWindows_.append(w);
    return std::nullopt;
}

void Driver::teardown() {
    if (top_) {
        top_->close();
        delete top_;
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    settle();
    knownWindows_.clear();
    current_ = nullptr;
    services_.reset();
    if (!previousDir_.isEmpty())
        QDir::setCurrent(previousDir_);
    work_.reset();
}

void Driver::settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A window that a command brought up becomes the one later commands look in.
void Driver::noteNewWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || knownWindows_.contains(w))
            continue;
        knownWindows_.append(w);
        current_ = w;
    }
    if (!current_)
        current_ = top_;
}

Driver::Result Driver::step(const Step& s) {
    static const QHash<QString, Result (Driver::*)(const QStringList&)> kCommands = {
        {"menu", &Driver::menu},   {"window", &Driver::window}, {"focus", &Driver::focus},
        {"type", &Driver::type},   {"key", &Driver::key},       {"choose", &Driver::choose},
        {"cell", &Driver::cell},   {"select", &Driver::select}, {"tab", &Driver::tab},
        {"spin", &Driver::spin},   {"answer", &Driver::answer}, {"save-as", &Driver::saveAs},
        {"clock", &Driver::clock}, {"tick", &Driver::tick},     {"data", &Driver::data},
    };
    Result result;
    if (s.command.startsWith("expect"))
        return expect(s);
    if (s.command == "snapshot")
        return snapshot(s.args);
    if (s.command == "click" || s.command == "dblclick")
        result = click(s.args, s.command == "dblclick");
    else if (auto found = kCommands.find(s.command); found != kCommands.end())
        result = (this->*found.value())(s.args);
    else
        return Failure{"unknown command " + s.command};
    settle();
    noteNewWindows();
    return result;
}

QObject* Driver::findObject(const QString& name) const {
    QList<QObject*> places;
    if (current_)
        places.append(current_);
    if (top_)
        places.append(top_);
    for (QWidget* w : QApplication::topLevelWidgets())
        places.append(w);
    for (QObject* place : places) {
        if (place->objectName() == name)
            return place;
        if (QObject* found = place->findChild<QObject*>(name))
            return found;
    }
    return nullptr;
}

QWidget* Driver::findWidget(const QString& name) const {
    return qobject_cast<QWidget*>(findObject(name));
}

QWidget* Driver::keyTarget() const {
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return current_ ? current_.data() : top_.data();
}

Driver::Result Driver::menu(const QStringList& args) {
    auto* main = qobject_cast<MainWindow*>(top_.data());
    if (!main || args.isEmpty())
        return Failure{"menu needs a menu item"};
    QMdiSubWindow* before = main->mdiArea()->activeSubWindow();
    if (!main->runMenuCommand(args.first()))
        return Failure{"no menu item " + args.first()};
    settle();
    QMdiSubWindow* after = main->mdiArea()->activeSubWindow();
    if (after && after->widget() && (after != before || after->widget() != current_))
        current_ = after->widget();
    return std::nullopt;
}

Driver::Result Driver::window(const QStringList& args) {
    if (args.isEmpty())
        return Failure{"window needs a title"};
    if (auto* main = qobject_cast<MainWindow*>(top_.data())) {
        for (QMdiSubWindow* frame : main->mdiArea()->subWindowList()) {
            if (frame->widget() && frame->widget()->windowTitle() == args.first()) {
                main->mdiArea()->setActiveSubWindow(frame);
                current_ = frame->widget();
                return std::nullopt;
            }
        }
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == args.first()) {
            w->activateWindow();
            QApplication::setActiveWindow(w);
            current_ = w;
            return std::nullopt;
        }
    }
    return Failure{"expected an open window " + quoted(args.first()) + " got none"};
}

Driver::Result Driver::focus(const QStringList& args) {
    QWidget* widget = args.isEmpty() ? nullptr : findWidget(args.first());
    if (!widget)
        return Failure{"no control " + args.value(0)};
    widget->setFocus(Qt::MouseFocusReason);
    return std::nullopt;
}

Driver::Result Driver::type(const QStringList& args) {
    const QString text = args.join(' ');
    for (QChar c : text) {
        pressKey(keyTarget(), keyForCharacter(c), Qt::NoModifier, QString(c));
        settle();
    }
    return std::nullopt;
}

Driver::Result Driver::key(const QStringList& args) {
    if (args.isEmpty())
        return Failure{"key needs a key name"};
    const QString name = args.first();
    for (const NamedKey& k : kKeys) {
        if (name == QLatin1String(k.name)) {
            pressKey(keyTarget(), k.key, k.modifiers, QString::fromLatin1(k.text));
            return std::nullopt;
        }
    }
    if (name.size() == 1) {
        pressKey(keyTarget(), keyForCharacter(name[0]), Qt::NoModifier, name);
        return std::nullopt;
    }
    return Failure{"unknown key " + name};
}

Driver::Result Driver::click(const QStringList& args, bool twice) {
    QWidget* widget = args.isEmpty() ? nullptr : findWidget(args.first());
    if (!widget)
        return Failure{"no control " + args.value(0)};
    if (!widget->isVisible())
        return Failure{"expected " + args.first() + " visible to click got hidden"};
    if (twice)
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, clickPoint(widget));
    else
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, clickPoint(widget));
    return std::nullopt;
}

Driver::Result Driver::choose(const QStringList& args) {
    QWidget* widget = args.isEmpty() ? nullptr : findWidget(args.first());
    bool ok = false;
    const int index = args.value(1).toInt(&ok);
    if (!widget || !ok)
        return Failure{"choose needs a list and an index"};
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (index < 0 || index >= combo->count())
            return Failure{
                QString("expected an entry %1 got %2 entries").arg(index).arg(combo->count())};
        combo->setFocus(Qt::MouseFocusReason);
        settle();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        return std::nullopt;
    }
    if (auto* view = itemView(widget)) {
        QPoint point;
        if (!cellPoint(view, index, entryColumn(view), point))
            return Failure{QString("expected an entry %1 got none").arg(index)};
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        return std::nullopt;
    }
    return Failure{args.first() + " is not a list"};
}

Driver::Result Driver::cell(const QStringList& args) {
    auto* view = itemView(args.isEmpty() ? nullptr : findWidget(args.first()));
    QPoint point;
    if (!view || !cellPoint(view, args.value(1).toInt(), args.value(2).toInt(), point))
        return Failure{"no such grid cell " + args.join(' ')};
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return std::nullopt;
}

Driver::Result Driver::select(const QStringList& args) {
    auto* view = itemView(args.isEmpty() ? nullptr : findWidget(args.first()));
    QPoint from, to;
    const int column = view ? std::max(0, view->currentIndex().column()) : 0;
    if (!view || !cellPoint(view, args.value(1).toInt(), column, from) ||
        !cellPoint(view, args.value(2).toInt(), column, to))
        return Failure{"no such grid rows " + args.join(' ')};
    QWidget* port = view->viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, port->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(port, &move);
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
    return std::nullopt;
}

Driver::Result Driver::tab(const QStringList& args) {
    QWidget* widget = args.isEmpty() ? nullptr : findWidget(args.first());
    QTabBar* bar = qobject_cast<QTabBar*>(widget);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        bar = tabs->tabBar();
    const int index = args.value(1).toInt();
    if (!bar || index < 0 || index >= bar->count())
        return Failure{"no such tab " + args.join(' ')};
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    return std::nullopt;
}

Driver::Result Driver::spin(const QStringList& args) {
    QObject* object = args.isEmpty() ? nullptr : findObject(args.first());
    const bool up = args.value(1) == "up";
    if (!object || (!up && args.value(1) != "down"))
        return Failure{"spin needs a spinner and up or down"};
    if (auto* box = qobject_cast<QAbstractSpinBox*>(object)) {
        up ? box->stepUp() : box->stepDown();
        return std::nullopt;
    }
    if (QMetaObject::invokeMethod(object, up ? "stepUp" : "stepDown"))
        return std::nullopt;
    return Failure{args.first() + " is not a spinner"};
}

Driver::Result Driver::answer(const QStringList& args) {
    static const QHash<QString, Services::Button> kAnswers = {
        {"OK", Services::Button::Ok},
        {"Yes", Services::Button::Yes},
        {"No", Services::Button::No},
        {"Cancel", Services::Button::Cancel},
    };
    const auto found = kAnswers.find(args.value(0));
    if (found == kAnswers.end())
        return Failure{"answer needs OK, Yes, No or Cancel"};
    services_->queueAnswer(found.value());
    return std::nullopt;
}

Driver::Result Driver::saveAs(const QStringList& args) {
    if (args.isEmpty() || args.first().isEmpty())
        return Failure{"save-as needs a file name"};
    services_->queueSaveFile(args.first());
    return std::nullopt;
}

Driver::Result Driver::clock(const QStringList& args) {
    const QDateTime when = QDateTime::fromString(args.value(0), "yyyy-MM-dd HH:mm:ss");
    if (!when.isValid())
        return Failure{"clock needs \"YYYY-MM-DD HH:MM:SS\""};
    services_->setNow(when);
    return std::nullopt;
}

Driver::Result Driver::tick(const QStringList& args) {
    auto* timer = qobject_cast<QTimer*>(args.isEmpty() ? nullptr : findObject(args.first()));
    if (!timer)
        return Failure{"no timer " + args.value(0)};
    const int count = args.size() > 1 ? args[1].toInt() : 1;
    for (int i = 0; i < count; ++i) {
        if (!timer || !timer->isActive())
            return Failure{"expected timer " + args.first() + " running got stopped"};
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
        settle();
    }
    return std::nullopt;
}

// Not a check: saves a picture of the main window, for a developer to look at.
Driver::Result Driver::snapshot(const QStringList& args) {
    if (args.isEmpty() || !top_)
        return Failure{"snapshot needs a file name"};
    settle();
    if (!top_->grab().save(QDir(scenarioDir_).absoluteFilePath(args.first())))
        return Failure{"cannot save " + args.first()};
    return std::nullopt;
}

Driver::Result Driver::data(const QStringList& args) {
    if (args.isEmpty())
        return Failure{"data needs a folder"};
    const QDir from(QDir(scenarioDir_).filePath(args.first()));
    if (!from.exists())
        return Failure{"no data folder " + from.path()};
    QDirIterator it(from.path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(work_->path()).filePath(from.relativeFilePath(path));
        if (QFileInfo(path).isDir()) {
            QDir().mkpath(target);
        } else {
            QFile::remove(target);
            QFile::copy(path, target);
        }
    }
    return std::nullopt;
}

} // namespace qm::drive
