// quenmark-monkey: opens every calculator window in turn, offscreen, and throws random
// keys, expression text, clicks, list choices and grid cells at it. After each event it
// looks for a modal loop and for garbage on screen ("nan", "inf", "1.#", a lone "-").
//
//   quenmark-monkey [--seed N] [--events N] [--only COMMAND|WINDOW] [--trace]
//
// The same seed plays the same events, so a fault it reports can be played again with
// --only and --trace.
#include "calender/calenderwindow.h"
#include "shell/calculators.h"
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "ui/calculatorwindow.h"
#include "ui/flexgrid.h"
#include "ui/headlessapplication.h"
#include "ui/recordingservices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace qm::monkey {

namespace {

// ------------------------------------------------------------------ garbage

bool isAsciiLetter(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// What a failed calculation leaves behind: a not-a-number or infinity in any spelling
// as a word of its own, the "1.#INF" kind, or a display pattern applied to nothing.
bool isGarbage(const QString& text) {
    if (text.trimmed() == "-")
        return true;
    if (text.contains("1.#"))
        return true;
    for (qsizetype i = 0; i < text.size();) {
        if (!isAsciiLetter(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isAsciiLetter(text[end]))
            ++end;
        const QString word = text.mid(i, end - i).toLower();
        if (word == "nan" || word == "inf" || word == "infinity")
            return true;
        i = end;
    }
    return false;
}

// ------------------------------------------------------------------ services

// Recording services that answer every message box with a random button it offers,
// so both roads of each question are walked.
class MonkeyServices : public RecordingServices {
public:
    MonkeyServices(QString folder, std::mt19937& random)
        : RecordingServices(std::move(folder)), random_(random) {}

    long messageCount() const { return count_; }
    void setAnswerNo(bool on) { answerNo_ = on; }

    // Keeps the recordings from growing without end over a long run.
    void forget() {
        messages().clear();
        launches().clear();
        prints().clear();
    }

protected:
    Button showMessage(const QString& text, const QString& title, Buttons buttons,
                       Icon icon) override {
        ++count_;
        RecordingServices::showMessage(text, title, buttons, icon);
        std::vector<Button> offered;
        switch (buttons) {
        case Buttons::Ok:
            offered = {Button::Ok};
            break;
        case Buttons::YesNo:
            offered = {Button::Yes, Button::No};
            break;
        case Buttons::OkCancel:
            offered = {Button::Ok, Button::Cancel};
            break;
        case Buttons::YesNoCancel:
            offered = {Button::Yes, Button::No, Button::Cancel};
            break;
        }
        if (answerNo_ && offered.size() > 1)
            return offered[1];
        return offered[std::uniform_int_distribution<size_t>(0, offered.size() - 1)(random_)];
    }

private:
    std::mt19937& random_;
    long count_ = 0;
    bool answerNo_ = false;
};

// ------------------------------------------------------------------ watchdog

// A calculation that never ends shows as no progress; the watchdog then says which
// event it was and stops the run, rather than leaving it to the test's time limit.
class Watchdog {
public:
    explicit Watchdog(int seconds)
        : thread_([this, seconds] {
              auto lastBeat = beats_.load();
              int quiet = 0;
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(250));
                  const auto beat = beats_.load();
                  quiet = beat == lastBeat ? quiet + 1 : 0;
                  lastBeat = beat;
                  if (quiet >= seconds * 4) {
                      std::lock_guard lock(mutex_);
                      std::fprintf(stderr, "FAIL no progress for %d s during: %s\n", seconds,
                                   doing_.c_str());
                      std::fflush(stderr);
                      std::_Exit(3);
                  }
              }
          }) {}
    ~Watchdog() {
        stop_ = true;
        thread_.join();
    }
    void beat(const QString& doing) {
        {
            std::lock_guard lock(mutex_);
            doing_ = doing.toStdString();
        }
        ++beats_;
    }

private:
    std::atomic<long> beats_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string doing_;
    std::thread thread_;
};

// ------------------------------------------------------------------ the monkey

struct Target {
    QString command; // the menu command that shows the window; empty: shown directly
    QString window;
};

// Texts a user may type into a field: numbers of every size, expressions with no
// finite answer, half-finished expressions, the thread-pitch "P" form, grouping.
const char* const kChunks[] = {
    "0",       "1",        "2.5",      "-3",         ".",         "-",
    "+",       "*",        "/",        "^",          "(",         ")",
    "1/0",     "0/0",      "sqr(-1)",  "log(0)",     "log(-2)",   "1E308*10",
    "10^400",  "-10^400",  "99999999", "1E-300",     "0.0001",    "123456789012345",
    "pi",      "sin(",     "atn(1)*4", "tan(90)",    "2+1/8",     "1,250.5",
    "P20",     "p1.5",     "  ",       "1E",         "E5",        "3.5.5",
    "45.3030", "360",      "-360",     "720",        "180",       "90",
    "0.5",     "1/3",      "sqr(2)/2", "int(-2.5)",  "arcsin(2)", "exp(800)",
    "mod",     "1 mod 0",  "2^0.5",    "(-8)^(1/3)", "--5",       "1e-320",
    "4.99999", "0.000001",
};

// Letters the monkey types on their own. Without a, f and n it cannot spell a
// not-a-number or infinity word itself, so any such word on screen is the program's.
const char kLetters[] = "bcdeghijklmopqrstuvwxyzBCDEGHIJKLMOPQRSTUVWXYZ";

Qt::Key keyForCharacter(QChar c) {
    if (c.isLetter())
        return static_cast<Qt::Key>(Qt::Key_A + (c.toUpper().unicode() - 'A'));
    return static_cast<Qt::Key>(c.unicode());
}

class Monkey {
public:
    Monkey(unsigned seed, bool trace)
        : random_(seed), trace_(trace), services_(work_.path(), random_), watchdog_(60) {}

    bool prepare(const QString& shippedData);
    void resetData();
    void runMain(const QString& only, long eventsWanted);
    void runCalender(long events);
    int report() const;

private:
    // Opening and closing
    QWidget* openTarget(const Target& target);
    QWidget* currentWindow(const Target& target);
    void closeAll();

    void step(QWidget* window, const QString& where, const std::function<QWidget*()>& reopen);
    // One random event in a window; returns what it did.
    QString act(QWidget* window, const std::function<QWidget*()>& reopen);
    QString typeText(QWidget* window, const QString& text);
    QString pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                     const QString& text, const QString& name);
    QString clickButton(QWidget* window);
    QString clickField(QWidget* window);
    QString chooseListEntry(QWidget* window);
    QString clickCell(QWidget* window, bool twice);
    QString dragRows(QWidget* window);
    QString clickTab(QWidget* window);
    QString clickAnywhere(QWidget* window);

    // Checks after each event
    void settle();
    void closePopups();
    void checkModal(const QString& where);
    void scan(QWidget* window, const QString& where);
    void noteTyping();
    void fault(const QString& where, const QString& control, const QString& text);

    template <typename W> QList<W*> usable(QWidget* window) const {
        QList<W*> out;
        for (W* w : window->findChildren<W*>())
            if (w->isVisible() && w->isEnabled())
                out.append(w);
        return out;
    }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    template <typename T> T* pickOne(const QList<T*>& list) {
        return list.isEmpty() ? nullptr : list[pick(static_cast<int>(list.size()))];
    }
    // A grid's headings are in its headers, not among the cells to click.
    static bool hasDataCells(const FlexGrid* grid) {
        return grid->rowCount() > grid->fixedRows() && grid->columnCount() > grid->fixedCols();
    }
    int pickDataRow(const FlexGrid* grid) {
        return grid->fixedRows() + pick(grid->rowCount() - grid->fixedRows());
    }
    int pickDataColumn(const FlexGrid* grid) {
        return grid->fixedCols() + pick(grid->columnCount() - grid->fixedCols());
    }
    QWidget* keyTarget(QWidget* window) const;

    QTemporaryDir work_;
    QString shippedData_;
    std::mt19937 random_;
    bool trace_;
    MonkeyServices services_;
    Watchdog watchdog_;
    std::unique_ptr<MainWindow> main_;
    long events_ = 0;
    std::deque<QString> recent_;
    // The texts the user left in fields since the window opened. A control showing one
    // of them shows the user's own text (a field as typed, a sketch label echoing its
    // field, a saved material name), not a result of the program.
    std::set<QString> userTexts_;
    std::set<QString> faultsSeen_;
    QStringList faults_;
    QStringList skipped_;
};

// Each window starts from the shipped tables: what the monkey saved in an editor is
// its own typing and must not be judged in the next window.
void Monkey::resetData() {
    QDir work(work_.path());
    for (const QString& name : work.entryList(QDir::Files | QDir::Hidden))
        work.remove(name);
    const QDir shipped(shippedData_);
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), work.filePath(name));
}

bool Monkey::prepare(const QString& shippedData) {
    if (!work_.isValid())
        return false;
    shippedData_ = shippedData;
    resetData();
    QDir::setCurrent(work_.path());

    // A modal loop blocks the run inside a widget; this timer runs within it, records
    // the fault and ends the loop.
    auto* modalWatch = new QTimer(qApp);
    QObject::connect(modalWatch, &QTimer::timeout, [this] { checkModal("a modal loop"); });
    modalWatch->start(200);
    return true;
}

void Monkey::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void Monkey::closePopups() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

void Monkey::checkModal(const QString& where) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (!dialog || !dialog->isVisible())
            continue;
        fault(where, w->metaObject()->className(), w->windowTitle());
        dialog->done(0);
    }
}

void Monkey::fault(const QString& where, const QString& control, const QString& text) {
    const QString key = where.section(' ', 0, 0) + "|" + control + "|" + text;
    if (faultsSeen_.count(key))
        return;
    faultsSeen_.insert(key);
    QString line = QString("FAIL %1: %2 shows \"%3\" after event %4; the last events:")
                       .arg(where, control, text)
                       .arg(events_);
    for (const QString& r : recent_)
        line += "\n      " + r;
    faults_.append(line);
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

QString controlName(QObject* object) {
    QString name = object->objectName();
    for (QObject* p = object->parent(); name.isEmpty() && p; p = p->parent())
        if (!p->objectName().isEmpty())
            name = "(inside " + p->objectName() + ")";
    return QString(object->metaObject()->className()) + " " + name;
}

void Monkey::scan(QWidget* window, const QString& where) {
    const auto check = [&](QObject* control, const QString& text) {
        if (isGarbage(text) && !userTexts_.count(text))
            fault(where, controlName(control), text);
    };
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (!edit->isVisible())
            continue;
        check(edit, edit->text());
    }
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            check(label, label->text());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible())
            check(button, button->text());
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisible())
            continue;
        for (int i = 0; i < combo->count(); ++i)
            check(combo, combo->itemText(i));
    }
    for (FlexGrid* grid : window->findChildren<FlexGrid*>()) {
        if (!grid->isVisible())
            continue;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QString text = grid->text(r, c);
                    isGarbage(text) && !userTexts_.count(text))
                    fault(where, controlName(grid) + QString(" cell %1,%2").arg(r).arg(c), text);
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        if (!list->isVisible())
            continue;
        for (int i = 0; i < list->count(); ++i)
            check(list, list->item(i)->text());
    }
}

// Remembers what the user left in the focused field, so that only texts the program
// wrote are judged.
void Monkey::noteTyping() {
    QWidget* focus = QApplication::focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(focus);
    if (auto* combo = qobject_cast<QComboBox*>(focus))
        edit = combo->lineEdit();
    if (edit)
        userTexts_.insert(edit->text());
}

QWidget* Monkey::keyTarget(QWidget* window) const {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : window;
}

QString Monkey::pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                         const QString& text, const QString& name) {
    QWidget* target = keyTarget(window);
    const QString into = controlName(target);
    QPointer<QWidget> guard(target);
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    if (guard)
        QTest::sendKeyEvent(QTest::Release, guard, key, text, modifiers);
    return "key " + name + " in " + into;
}

QString Monkey::typeText(QWidget* window, const QString& text) {
    const QString into = controlName(keyTarget(window));
    // A key may close the window halfway through the text.
    const QPointer<QWidget> windowGuard(window);
    for (QChar c : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = windowGuard.data();
        if (!target)
            break;
        QPointer<QWidget> guard(target);
        QTest::sendKeyEvent(QTest::Press, target, keyForCharacter(c), QString(c), Qt::NoModifier);
        if (guard)
            QTest::sendKeyEvent(QTest::Release, guard, keyForCharacter(c), QString(c),
                                Qt::NoModifier);
        settle();
    }
    noteTyping();
    return "type \"" + text + "\" in " + into;
}

QPoint clickPoint(QWidget* widget) {
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return QPoint(std::min(8, widget->width() / 2), widget->height() / 2);
    return widget->rect().center();
}

QString Monkey::clickButton(QWidget* window) {
    QAbstractButton* button = pickOne(usable<QAbstractButton>(window));
    if (!button)
        return "click (no button)";
    const QString name = controlName(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, clickPoint(button));
    return "click " + name;
}

QString Monkey::clickField(QWidget* window) {
    QLineEdit* edit = pickOne(usable<QLineEdit>(window));
    if (!edit)
        return "focus (no field)";
    edit->setFocus(Qt::MouseFocusReason);
    return "focus " + controlName(edit);
}

QString Monkey::chooseListEntry(QWidget* window) {
    QList<QWidget*> lists;
    for (QComboBox* c : usable<QComboBox>(window))
        if (c->count() > 0)
            lists.append(c);
    for (QListWidget* l : usable<QListWidget>(window))
        if (l->count() > 0)
            lists.append(l);
    QWidget* list = pickOne(lists);
    if (!list)
        return "choose (no list)";
    const QString name = controlName(list);
    if (auto* combo = qobject_cast<QComboBox*>(list)) {
        const int index = pick(combo->count());
        combo->setFocus(Qt::MouseFocusReason);
        settle();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
        return QString("choose %1 %2").arg(name).arg(index);
    }
    auto* view = static_cast<QListWidget*>(list);
    const int index = pick(view->count());
    view->scrollToItem(view->item(index));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualItemRect(view->item(index)).center());
    return QString("choose %1 %2").arg(name).arg(index);
}

QString Monkey::clickCell(QWidget* window, bool twice) {
    FlexGrid* grid = pickOne(usable<FlexGrid>(window));
    if (!grid || !hasDataCells(grid))
        return "cell (no grid)";
    const int row = pickDataRow(grid);
    const int col = pickDataColumn(grid);
    const QModelIndex index = grid->model()->index(row, col);
    grid->scrollTo(index);
    const QPoint point = grid->visualRect(index).center();
    const QString name = controlName(grid);
    if (twice)
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    else
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return QString("%1 %2 %3 %4").arg(twice ? "dblclick-cell" : "cell", name).arg(row).arg(col);
}

QString Monkey::dragRows(QWidget* window) {
    FlexGrid* grid = pickOne(usable<FlexGrid>(window));
    if (!grid || !hasDataCells(grid))
        return "select (no grid)";
    const int from = pickDataRow(grid);
    const int to = pickDataRow(grid);
    const int col = pickDataColumn(grid);
    grid->scrollTo(grid->model()->index(from, col));
    const QPoint start = grid->visualRect(grid->model()->index(from, col)).center();
    const QPoint end = grid->visualRect(grid->model()->index(to, col)).center();
    const QString name = controlName(grid);
    QPointer<QWidget> port = grid->viewport();
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
    if (port) {
        QMouseEvent move(QEvent::MouseMove, end, port->mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    if (port)
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, end);
    return QString("select %1 %2 %3").arg(name).arg(from).arg(to);
}

QString Monkey::clickTab(QWidget* window) {
    QTabBar* bar = pickOne(usable<QTabBar>(window));
    if (!bar || bar->count() == 0)
        return "tab (no tabs)";
    const int index = pick(bar->count());
    const QString name = controlName(bar);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    return QString("tab %1 %2").arg(name).arg(index);
}

// A click at a random spot of any control: drawings, calendars, captions.
QString Monkey::clickAnywhere(QWidget* window) {
    QList<QWidget*> leaves;
    for (QWidget* w : usable<QWidget>(window))
        if (w->width() > 0 && w->height() > 0 && !qobject_cast<QScrollBar*>(w))
            leaves.append(w);
    QWidget* widget = pickOne(leaves);
    if (!widget)
        return "click-at (nothing)";
    const QPoint point(pick(widget->width()), pick(widget->height()));
    const QString name = controlName(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, point);
    return QString("click-at %1 %2,%3").arg(name).arg(point.x()).arg(point.y());
}

QString Monkey::act(QWidget* window, const std::function<QWidget*()>& reopen) {
    // Weights of the event kinds: typing and moving on dominate, as with a user.
    enum Kind {
        Digit,
        Chunk,
        Letter,
        Enter,
        Tab,
        Backspace,
        Delete,
        UpDown,
        LeftRight,
        Space,
        Escape,
        CloseKey,
        Copy,
        Paste,
        Button,
        Field,
        List,
        Cell,
        DoubleCell,
        Rows,
        TabPage,
        Anywhere,
        Reopen,
        Help,
        KindCount
    };
    static const int kWeights[KindCount] = {20, 14, 4, 12, 9, 3, 1, 3, 1, 1, 1, 1,
                                            1,  1,  9, 8,  5, 4, 1, 1, 2, 3, 1, 1};
    std::discrete_distribution<int> kinds(std::begin(kWeights), std::end(kWeights));
    switch (static_cast<Kind>(kinds(random_))) {
    case Digit:
        return typeText(window, QString(QChar('0' + pick(10))));
    case Chunk:
        return typeText(window, QString::fromLatin1(kChunks[pick(std::size(kChunks))]));
    case Letter:
        return typeText(window, QString(QChar(kLetters[pick(sizeof kLetters - 1)])));
    case Enter:
        return pressKey(window, Qt::Key_Return, Qt::NoModifier, "\r", "Enter");
    case Tab:
        return pressKey(window, Qt::Key_Tab, Qt::NoModifier, "\t", "Tab");
    case Backspace: {
        const QString done = pressKey(window, Qt::Key_Backspace, Qt::NoModifier, "\b", "Backspace");
        noteTyping();
        return done;
    }
    case Delete: {
        const QString done = pressKey(window, Qt::Key_Delete, Qt::NoModifier, "\x7f", "Delete");
        noteTyping();
        return done;
    }
    case UpDown:
        return pick(2) ? pressKey(window, Qt::Key_Up, Qt::NoModifier, "", "Up")
                       : pressKey(window, Qt::Key_Down, Qt::NoModifier, "", "Down");
    case LeftRight:
        return pick(2) ? pressKey(window, Qt::Key_Left, Qt::NoModifier, "", "Left")
                       : pressKey(window, Qt::Key_Right, Qt::NoModifier, "", "Right");
    case Space: {
        const QString done = pressKey(window, Qt::Key_Space, Qt::NoModifier, " ", "Space");
        noteTyping();
        return done;
    }
    case Escape:
        return pressKey(window, Qt::Key_Escape, Qt::NoModifier, "\x1b", "Escape");
    case CloseKey:
        return pressKey(window, Qt::Key_BracketRight, Qt::ControlModifier, "\x1d", "Ctrl+]");
    case Copy:
        return pressKey(window, Qt::Key_C, Qt::ControlModifier, "\x03", "Ctrl+C");
    case Paste: {
        const QString done = pressKey(window, Qt::Key_V, Qt::ControlModifier, "\x16", "Ctrl+V");
        noteTyping();
        return done;
    }
    case Button:
        return clickButton(window);
    case Field:
        return clickField(window);
    case List:
        return chooseListEntry(window);
    case Cell:
        return clickCell(window, false);
    case DoubleCell:
        return clickCell(window, true);
    case Rows:
        return dragRows(window);
    case TabPage:
        return clickTab(window);
    case Anywhere:
        return clickAnywhere(window);
    case Reopen:
        reopen();
        return "reopen";
    case Help:
        return pressKey(window, Qt::Key_F1, Qt::NoModifier, "", "F1");
    case KindCount:
        break;
    }
    return {};
}

QWidget* Monkey::openTarget(const Target& target) {
    if (!target.command.isEmpty()) {
        main_->runMenuCommand(target.command);
    } else {
        main_->showCalculator(target.window, QString());
    }
    settle();
    QMdiSubWindow* active = main_->mdiArea()->activeSubWindow();
    return active ? active->widget() : nullptr;
}

// The window events go to: the active child, or the target's window afresh when the
// events closed it.
QWidget* Monkey::currentWindow(const Target& target) {
    QMdiSubWindow* active = main_->mdiArea()->activeSubWindow();
    QWidget* widget = active && active->isVisible() ? active->widget() : nullptr;
    if (widget && widget->objectName() != "frmSplash")
        return widget;
    if (active && widget)
        active->close();
    return openTarget(target);
}

void Monkey::closeAll() {
    services_.setAnswerNo(true);
    for (int attempt = 0; attempt < 3 && !main_->mdiArea()->subWindowList().isEmpty(); ++attempt) {
        main_->mdiArea()->closeAllSubWindows();
        settle();
    }
    // A window that keeps itself open (unsaved data that could not be saved) goes anyway.
    for (QMdiSubWindow* frame : main_->mdiArea()->subWindowList())
        delete frame;
    services_.setAnswerNo(false);
    settle();
    userTexts_.clear();
}

// One event, then what every event is followed by: the queued work done, menus shut,
// no dialog left open.
void Monkey::step(QWidget* window, const QString& where, const std::function<QWidget*()>& reopen) {
    watchdog_.beat(where + " event " + QString::number(events_ + 1));
    const QString done = act(window, reopen);
    ++events_;
    recent_.push_back(QString::number(events_) + " " + done);
    if (recent_.size() > 15)
        recent_.pop_front();
    if (trace_)
        std::printf("  %ld %s\n", events_, qPrintable(done));
    settle();
    closePopups();
    checkModal(where);
}

void Monkey::runMain(const QString& only, long eventsWanted) {
    main_ = std::make_unique<MainWindow>(services_);
    main_->show();
    main_->activateWindow();
    QApplication::setActiveWindow(main_.get());
    settle();
    closeAll(); // the splash

    std::vector<Target> targets;
    QSet<QString> covered;
    const QStringList registered = calculatorNames();
    for (const MenuEntry& entry : menuEntries()) {
        if (!entry.window)
            continue;
        if (!registered.contains(entry.window)) {
            skipped_.append(QString("%1 (%2 is not built)").arg(entry.name, entry.window));
            continue;
        }
        targets.push_back({entry.name, entry.window});
        covered.insert(entry.window);
    }
    // Windows that only other windows open (the drill-out dialog) are shown directly.
    for (const QString& name : registered)
        if (!covered.contains(name))
            targets.push_back({QString(), name});
    if (!only.isEmpty()) {
        std::erase_if(targets,
                      [&](const Target& t) { return t.command != only && t.window != only; });
        if (targets.empty()) {
            std::fprintf(stderr, "no command or window %s\n", qPrintable(only));
            return;
        }
    }

    const long count = static_cast<long>(targets.size());
    for (long t = 0; t < count; ++t) {
        const Target& target = targets[static_cast<size_t>(t)];
        const long perTarget = std::max<long>(1, eventsWanted / count + (t < eventsWanted % count));
        const QString label =
            target.command.isEmpty() ? target.window : target.command + " " + target.window;
        std::printf("%-40s %ld events\n", qPrintable(label), perTarget);
        std::fflush(stdout);
        recent_.clear();
        resetData();
        for (long i = 0; i < perTarget; ++i) {
            QWidget* window = currentWindow(target);
            if (!window) {
                fault(label, "window", "did not open");
                break;
            }
            step(window, label + " [" + window->objectName() + "]",
                 [&] { return openTarget(target); });
            QMdiSubWindow* active = main_->mdiArea()->activeSubWindow();
            if (active && active->widget())
                scan(active->widget(), label + " [" + active->widget()->objectName() + "]");
            if (events_ % 500 == 0)
                services_.forget();
        }
        closeAll();
    }
    main_->close();
    main_.reset();
    settle();
}

void Monkey::runCalender(long eventsWanted) {
    QPointer<QWidget> calender = createCalenderWindow(services_);
    calender->show();
    QApplication::setActiveWindow(calender);
    settle();
    std::printf("%-40s %ld events\n", "calender", eventsWanted);
    resetData();
    recent_.clear();
    const auto reopen = [&]() -> QWidget* {
        if (!calender) {
            calender = createCalenderWindow(services_);
            calender->show();
        }
        QApplication::setActiveWindow(calender);
        return calender;
    };
    for (long i = 0; i < eventsWanted; ++i) {
        // The calendar and the date finder beside it are windows of their own.
        QWidgetList windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<QMenu*>(w))
                windows.append(w);
        QWidget* window = windows.isEmpty() ? reopen() : windows[pick(windows.size())];
        QApplication::setActiveWindow(window);
        step(window, "calender [" + window->objectName() + "]", reopen);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                scan(w, "calender [" + w->objectName() + "]");
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    settle();
}

int Monkey::report() const {
    for (const QString& s : skipped_)
        std::printf("not covered: %s\n", qPrintable(s));
    std::printf("%ld events, %ld message boxes answered, %lld faults\n", events_,
                services_.messageCount(), static_cast<long long>(faults_.size()));
    return faults_.isEmpty() ? 0 : 1;
}

} // namespace

} // namespace qm::monkey

int main(int argc, char* argv[]) {
    qm::HeadlessApplication app(argc, argv);

    unsigned seed = 1;
    long events = 24000;
    QString only;
    bool trace = false;
    const QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size())
            seed = args[++i].toUInt();
        else if (args[i] == "--events" && i + 1 < args.size())
            events = args[++i].toLong();
        else if (args[i] == "--only" && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == "--trace")
            trace = true;
        else {
            std::fprintf(
                stderr, "usage: quenmark-monkey [--seed N] [--events N] [--only NAME] [--trace]\n");
            return 2;
        }
    }

    qm::monkey::Monkey monkey(seed, trace);
    if (!monkey.prepare(QM_SHIPPED_DATA))
        return 2;
    const bool calenderOnly = only == "calender";
    if (!calenderOnly)
        monkey.runMain(only, only.isEmpty() ? events * 23 / 24 : events);
    if (only.isEmpty() || calenderOnly)
        monkey.runCalender(only.isEmpty() ? events / 24 : events);
    return monkey.report();
}
