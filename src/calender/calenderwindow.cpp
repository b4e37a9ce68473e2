#include "calender/calenderwindow.h"

#include "calender/datefinderwindow.h"
#include "calender/datetext.h"
#include "calender/monthview.h"
#include "ui/launcher.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

namespace {

const QString kTitle = "Date - Time";
const QString kMainProgram = "Quenmark.exe";
// The moment of the night at which the calendar moves on to the new day.
const QTime kNewDayTime(0, 1, 30);

// Where the windows of this program sit: the screen's whole width.
QRect screenArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

CalenderWindow::CalenderWindow(Services& services, QWidget* parent)
    : QWidget(parent), services_(services), monthView_(new MonthView(this)),
      clock_(makeLabel(this, "Label2", QString())),
      quenmark_(makeButton(this, "cmdQuenmark", "Quenmark")),
      findDate_(new QCheckBox("Find Date", this)), timer_(new QTimer(this)) {
    setObjectName("frmcalender");
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);
    monthView_->setObjectName("MonthView1");
    findDate_->setObjectName("Check1");
    timer_->setObjectName("Timer1");

    QFont clockFont("Times New Roman");
    clockFont.setPointSize(16);
    clockFont.setBold(true);
    clock_->setFont(clockFont);
    clock_->setAlignment(Qt::AlignCenter);
    clock_->setFrameShape(QFrame::Panel);
    clock_->setFrameShadow(QFrame::Sunken);
    clock_->installEventFilter(this);

    auto* controls = new QHBoxLayout;
    controls->addWidget(clock_, 1);
    controls->addWidget(quenmark_);
    controls->addWidget(findDate_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(monthView_);
    layout->addLayout(controls);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(monthView_, &MonthView::dateClicked, this, &CalenderWindow::copyDate);
    connect(quenmark_, &QPushButton::clicked, this, &CalenderWindow::startQuenmark);
    connect(findDate_, &QCheckBox::clicked, this, &CalenderWindow::findDateClicked);
    connect(timer_, &QTimer::timeout, this, &CalenderWindow::tick);

    showToday();
    clock_->setText(services_.now().toString(kClockPattern));
    timer_->start(500);
}

CalenderWindow::~CalenderWindow() {
    // The finder tells this window when it goes; it must go while this window is whole.
    delete finder_;
}

void CalenderWindow::showDate(const QDate& date) {
    monthView_->setSelectedDate(date);
}

bool CalenderWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        showToday();
    return QWidget::event(event);
}

bool CalenderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clock_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            clock_->rect().contains(mouse->position().toPoint())) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalenderWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        placeAtTopRight();
    }
}

// The finder belongs to the calendar: it never outlives it.
void CalenderWindow::closeEvent(QCloseEvent* event) {
    if (finder_)
        finder_->close();
    event->accept();
}

void CalenderWindow::showToday() {
    const QDate today = services_.now().date();
    monthView_->setToday(today);
    monthView_->setSelectedDate(today);
}

void CalenderWindow::tick() {
    const QDateTime now = services_.now();
    clock_->setText(now.toString(kClockPattern));
    monthView_->setToday(now.date());
    const QTime time = now.time();
    if (QTime(time.hour(), time.minute(), time.second()) == kNewDayTime) {
        monthView_->setSelectedDate(now.date());
        monthView_->viewport()->update();
    }
}

void CalenderWindow::copyDate(const QDate& date) {
    services_.copyText(QLocale().toString(date, kClipboardDatePattern));
}

void CalenderWindow::startQuenmark() {
    if (!services_.launch(kMainProgram))
        services_.message(" " + programDisplayName(kMainProgram) + " is Not Avalible ", kTitle);
}

void CalenderWindow::findDateClicked(bool checked) {
    if (!checked) {
        if (finder_)
            finder_->close();
        return;
    }
    if (!finder_) {
        finder_ = new DateFinderWindow(
            services_, [this](const QDate& date) { showDate(date); }, this);
        // However the finder is closed, the box shows that it is gone.
        connect(finder_, &QObject::destroyed, this, [this] { findDate_->setChecked(false); });
    }
    // Placed again once shown, when the size of its frame is known.
    placeFinder();
    finder_->show();
    placeFinder();
    finder_->activateWindow();
}

void CalenderWindow::placeAtTopRight() {
    const QRect screen = screenArea(this);
    const int width = frameGeometry().width();
    move(screen.left() + screen.width() - width - twipsToPixels(10),
         screen.top() + twipsToPixels(10));
}

// Beside the calendar's left edge, overlapping it by 500 twips and hanging below it.
void CalenderWindow::placeFinder() {
    const QRect screen = screenArea(this);
    const int overlap = twipsToPixels(500);
    const QSize finder = finder_->frameGeometry().size();
    const QSize calendar = frameGeometry().size();
    const QPoint wanted(screen.left() + screen.width() -
                            (finder.width() - overlap + calendar.width()),
                        screen.top() + calendar.height() - overlap);
    finder_->move(keepInside(screen, wanted, finder));
}

QWidget* createCalenderWindow(Services& services) {
    return new CalenderWindow(services);
}

} // namespace qm
