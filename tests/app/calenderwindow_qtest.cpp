// What of the calendar windows the scenarios cannot reach: where the windows sit, a
// main program that cannot be started, and the month pages turned by keys and arrows.
#include "calender/calenderwindow.h"
#include "calender/monthview.h"
#include "ui/recordingservices.h"
#include "ui/twips.h"

#include <algorithm>

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace qm;

namespace {

QWidget* finderOf(QWidget* calendar) {
    return calendar->findChild<QWidget*>("frmdatefinder");
}

} // namespace

class CalenderWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init() {
        services_ = std::make_unique<RecordingServices>(work_.path());
        services_->setNow(QDateTime(QDate(2026, 1, 15), QTime(10, 30, 0)));
        calendar_ = createCalenderWindow(*services_);
        calendar_->show();
        QVERIFY(QTest::qWaitForWindowExposed(calendar_));
    }

    void cleanup() {
        delete calendar_;
        services_.reset();
    }

    void calendarSitsInTheTopRightCorner() {
        const QRect screen = calendar_->screen()->geometry();
        const QRect frame = calendar_->frameGeometry();
        QCOMPARE(frame.left(), screen.width() - frame.width() - twipsToPixels(10));
        QCOMPARE(frame.top(), twipsToPixels(10));
    }

    void finderOverlapsTheCalendarsLeftEdgeAndHangsBelow() {
        calendar_->findChild<QCheckBox*>("Check1")->click();
        QWidget* finder = finderOf(calendar_);
        QVERIFY(finder && finder->isVisible());
        const QRect screen = calendar_->screen()->availableGeometry();
        const QRect calendar = calendar_->frameGeometry();
        const QRect frame = finder->frameGeometry();
        const int overlap = twipsToPixels(500);
        // Where the two are wider together than the screen (800 pixels offscreen), the
        // finder stops at the screen's left edge rather than hang off it.
        QCOMPARE(frame.left(),
                 std::max(0, screen.width() - (frame.width() - overlap + calendar.width())));
        QCOMPARE(frame.top(), calendar.height() - overlap);
        QVERIFY(screen.contains(frame));
    }

    // However the finder goes, the box says so; and it never outlives the calendar.
    void finderClosedAnyWayClearsTheBox() {
        auto* box = calendar_->findChild<QCheckBox*>("Check1");
        box->click();
        QPointer<QWidget> finder = finderOf(calendar_);
        finder->close();
        QTRY_VERIFY(finder.isNull());
        QVERIFY(!box->isChecked());

        box->click();
        finder = finderOf(calendar_);
        QVERIFY(finder && finder->isVisible());
        calendar_->close();
        QTRY_VERIFY(finder.isNull());
    }

    void mainProgramThatCannotStartIsNamed() {
        auto* button = calendar_->findChild<QPushButton*>("cmdQuenmark");
        button->click();
        QCOMPARE(services_->launches().front(), QString("Quenmark.exe"));
        QVERIFY(services_->messages().empty());
        services_->setLaunchFails(true);
        button->click();
        QCOMPARE(services_->messages().size(), size_t(1));
        QCOMPARE(services_->messages().front().text, QString(" The Quenmark is Not Avalible "));
        QCOMPARE(services_->messages().front().title, QString("Date - Time"));
    }

    void keysMoveTheSelectedDateAndTurnThePages() {
        auto* view = calendar_->findChild<MonthView*>("MonthView1");
        view->setFocus();
        QCOMPARE(view->selectedDate(), QDate(2026, 1, 15));
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->selectedDate(), QDate(2026, 1, 22));
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(view->selectedDate(), QDate(2026, 2, 22));
        QCOMPARE(view->firstMonth(), QDate(2026, 1, 1)); // still on the pages shown
        QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(view->selectedDate(), QDate(2026, 3, 22));
        QCOMPARE(view->firstMonth(), QDate(2026, 3, 1));
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->selectedDate(), QDate(2026, 3, 14));
        // No key opens the clipboard: only a click copies a date.
        QVERIFY(services_->clipboardText() != "14-March-2026");
    }

    void arrowsTurnThePagesAndKeepTheDate() {
        auto* view = calendar_->findChild<MonthView*>("MonthView1");
        const auto arrows = view->findChildren<QToolButton*>();
        QCOMPARE(arrows.size(), 2);
        QToolButton* previous = arrows[0]->arrowType() == Qt::LeftArrow ? arrows[0] : arrows[1];
        QToolButton* next = previous == arrows[0] ? arrows[1] : arrows[0];
        next->click();
        QCOMPARE(view->firstMonth(), QDate(2026, 2, 1));
        QCOMPARE(view->model()->index(0, MonthView::kSecondMonthColumn).data().toString(),
                 QString("March 2026"));
        previous->click();
        previous->click();
        QCOMPARE(view->firstMonth(), QDate(2025, 12, 1));
        QCOMPARE(view->selectedDate(), QDate(2026, 1, 15));
    }

private:
    QTemporaryDir work_;
    std::unique_ptr<RecordingServices> services_;
    QPointer<QWidget> calendar_;
};

QTEST_MAIN(CalenderWindowTest)
#include "calenderwindow_qtest.moc"
