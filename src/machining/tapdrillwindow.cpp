#include "machining/tapdrillwindow.h"

#include "ui/colors.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/focuswatch.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr int kFieldHeight = 315;
constexpr int kLabelOffset = 45;
// The tap-drill field stands lower when the percentage row is shown above it.
constexpr int kTapDrillTop = 2260;
constexpr int kTapDrillRaisedTop = 1845;
constexpr int kTapDrillLeft = 4250;
constexpr int kTapDrillCaptionLeft = 3150;

// The written positions suit the font they were measured with; a font that needs more
// room than one of the captions had spreads both pages out by as much.
double fontScale() {
    const QFontMetricsF metrics(QApplication::font());
    struct Room {
        const char* text;
        int twips;
    };
    const Room rooms[] = {{"Enter Letter or Number : ", 2340},
                          {"Drill Number - Letter : ", 2340},
                          {"Thread Type", 1300},
                          {"Thread Size : ", 1300},
                          {"Tap Drill : ", 1050},
                          {"Percent of Thread : ", 2300},
                          {"Number/Letter      ", 2400}};
    double scale = 1;
    for (const Room& room : rooms)
        scale =
            std::max(scale, (metrics.horizontalAdvance(room.text) + 8) / twipsToPixels(room.twips));
    return scale;
}

int scaled(int twips, double scale) {
    return twipsToPixels(static_cast<int>(std::ceil(twips * scale)));
}

void place(QWidget* widget, int left, int top, int width, int height = kFieldHeight) {
    const double scale = fontScale();
    widget->setGeometry(scaled(left, scale), scaled(top, scale), scaled(width, scale),
                        scaled(height, scale));
}

// A caption that ends where its field begins.
QLabel* makeCaption(QWidget* parent, const QString& name, const QString& text, int right,
                    int fieldTop) {
    QLabel* label = makeLabel(parent, name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Never reaching past the page's left edge, where it would be cut off.
    constexpr int kWidth = 2300;
    constexpr int kPageMargin = 60;
    const int left = std::max(kPageMargin, right - kWidth);
    place(label, left, fieldTop, right - left);
    return label;
}

QLabel* makeValueLabel(QWidget* parent, const QString& name) {
    QLabel* label = makeLabel(parent, name, "");
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

QComboBox* makeList(QWidget* parent, const QString& name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setMaxVisibleItems(20);
    return list;
}

} // namespace

// --- the drill-finder tab ---

DrillFinderPage::DrillFinderPage(CalculatorWindow& window) : window_(window) {}

std::string DrillFinderPage::angle() const {
    return textOf(pointAngle_);
}

void DrillFinderPage::build() {
    constexpr int kCaptionRight = 2400;
    constexpr int kFieldLeft = 2450;
    constexpr int kFieldWidth = 1500;
    makeCaption(this, "lbldia", "Drill Dia : ", kCaptionRight, 240);
    drillList_ = makeList(this, "cbodia");
    place(drillList_, kFieldLeft, 240, kFieldWidth);
    drillNameCaption_ =
        makeCaption(this, "lbldrillnumber", "Drill Number - Letter : ", kCaptionRight, 660);
    drillName_ = makeField(this, "txtsize");
    place(drillName_, kFieldLeft, 660, kFieldWidth);
    angleCaption_ = makeCaption(this, "lblpointangle", "Point Angle : ", kCaptionRight, 1080);
    pointAngle_ = makeField(this, "txtpointangle");
    place(pointAngle_, kFieldLeft, 1080, kFieldWidth);
    makeCaption(this, "lblpointdepth", "Point Depth = ", kCaptionRight, 1500);
    QLabel* pointDepth = makeValueLabel(this, "lblpoint");
    // Room for a depth in millimetres with the inches beside it, short of the search
    // frame.
    place(pointDepth, kFieldLeft, 1500, 2850);
    searchBox_ = new QCheckBox("Drill Search", this);
    searchBox_->setObjectName("chkSearch");
    place(searchBox_, kFieldLeft, 1980, 1800);

    auto* searchFrame = new QGroupBox(" Search By ", this);
    searchFrame->setObjectName("frame3d1");
    place(searchFrame, 5400, 160, 2900, 2300);
    const char* optionNames[] = {"Diameter", "Number/Letter", "MM Dia"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(optionNames[i], searchFrame);
        options_[i]->setObjectName(arrayName("optdia", i));
        place(options_[i], 240, 360 + i * 400, 2400);
    }
    searchButton_ = makeButton(searchFrame, "cmdsearch", "Search");
    place(searchButton_, 240, 1640, 1300, 400);
    searchFrame->hide();
    QLabel* millimetreLine = makeLabel(this, "lblmm2in", "");
    place(millimetreLine, 240, 2600, 6900);
    millimetreLine->hide();
    // Diameter is the search the prompt "Enter Dia : " asks for.
    options_[0]->setChecked(true);
    setForeColor(options_[0], kRed);
    pointAngle_->setText("118");
    setMinimumSize(scaled(8500, fontScale()), scaled(3300, fontScale()));
    wire();
}

void DrillFinderPage::wire() {
    (new EntryField(drillName_, drillNameCaption_))->onLeave([] {}).onEnter([this] {
        show(finder_.entryEntered());
    });
    (new EntryField(pointAngle_, angleCaption_))->enterFocuses(drillList_).onLeave([this] {
        show(finder_.angleLeft(angle()));
    });
    connect(pointAngle_, &QLineEdit::textChanged, this,
            [this] { show(finder_.angleTyped(angle())); });
    // The finder chooses drills itself too; only the user's choice is news to it.
    connect(drillList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index != finder_.current())
            show(finder_.choose(index, angle()));
    });
    connect(searchBox_, &QCheckBox::toggled, this,
            [this](bool on) { show(finder_.toggleSearch(on)); });
    for (int i = 0; i < 3; ++i)
        connect(options_[i], &QRadioButton::clicked, this,
                [this, i] { show(finder_.chooseSearch(static_cast<DrillFinder::Search>(i))); });
    connect(searchButton_, &QPushButton::clicked, this,
            [this] { show(finder_.search(textOf(drillName_), angle())); });
}

void DrillFinderPage::loadDrills(Services& services) {
    show(finder_.takeDrills(drillRecords(loadTable(services, kDrillFile, kDrillFields).records),
                            angle()));
}

// --- the tap-drill tab ---

TapDrillPage::TapDrillPage(CalculatorWindow& window, Services& services, DrillFinderPage& finder,
                           std::function<bool()> showing)
    : window_(window), services_(services), finder_(finder), showing_(std::move(showing)),
      tap_(finder.model()) {}

void TapDrillPage::build() {
    constexpr int kListLeft = 1560;
    constexpr int kListWidth = 3000;
    typeCaption_ = makeLabel(this, "Label1", "Thread Type");
    place(typeCaption_, 240, 240, 1300);
    typeList_ = makeList(this, "cbothrdtype");
    place(typeList_, kListLeft, 240, kListWidth);
    sizeCaption_ = makeLabel(this, "lblsize", "Thread Size : ");
    place(sizeCaption_, 240, 660, 1300);
    sizeList_ = makeList(this, "cbothrdsize");
    place(sizeList_, kListLeft, 660, kListWidth);

    constexpr int kFieldLeft = kTapDrillLeft;
    constexpr int kFieldWidth = 1300;
    constexpr int kCaptionRight = kFieldLeft - 50;
    constexpr int kBesideLeft = kFieldLeft + kFieldWidth + 100;
    diaCaption_ = makeCaption(this, "lblthrddia", "Thread Dia : ", kCaptionRight, 1005);
    threadDia_ = makeField(this, "txtthrddia");
    place(threadDia_, kFieldLeft, 1005, kFieldWidth);
    pitchCaption_ = makeCaption(this, "lbltpi", "TPI : ", kCaptionRight, 1425);
    pitchField_ = makeField(this, "txttpi");
    pitchField_->setToolTip(" A \"P\" Suffix Will Change Pitch to TPI ");
    place(pitchField_, kFieldLeft, 1425, kFieldWidth);
    QLabel* pitchLabel = makeLabel(this, "lblpitch", "");
    place(pitchLabel, kBesideLeft, 1425, 1700);
    percentCaption_ = makeCaption(this, "lblpercent", "Percent of Thread : ", kCaptionRight, 1845);
    percent_ = makeField(this, "txtpercent");
    place(percent_, kFieldLeft, 1845, kFieldWidth);
    tapDrillCaption_ = makeLabel(this, "lbltapdrill", "Tap Drill : ");
    tapDrillCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tapDrill_ = makeField(this, "txttapdrill");
    placeTapDrillField(false);
    QLabel* inchDrill = makeLabel(this, "lblinchdrill", "");
    place(inchDrill, kBesideLeft, kTapDrillTop, 1700);
    makeCaption(this, "lblnearestdrill", "Nearest Drill : ", kCaptionRight, 2680);
    QLabel* nearestDrill = makeValueLabel(this, "lblneardrill");
    place(nearestDrill, kFieldLeft, 2680, kFieldWidth);
    pitchLabel->hide();
    inchDrill->hide();
    percent_->setText("75");
    setMinimumSize(scaled(7500, fontScale()), scaled(3300, fontScale()));
    wire();
}

void TapDrillPage::wire() {
    (new FocusWatch(typeList_, typeCaption_))->onLeft([this] { typeLeft(); }).onEnterKey([this] {
        sizeList_->setFocus(Qt::OtherFocusReason);
    });
    (new FocusWatch(sizeList_, sizeCaption_))->onEnterKey([this] {
        threadDia_->setFocus(Qt::OtherFocusReason);
    });
    (new EntryField(threadDia_, diaCaption_))->enterFocuses(pitchField_);
    (new EntryField(pitchField_, pitchCaption_))->enterFocuses(percent_).onLeave([this] {
        show(tap_.leavePitch(texts(), showing_()));
    });
    // Enter and leaving both calculate.
    (new EntryField(percent_, percentCaption_))->onLeave([this] { calculate(); }).onEnter([this] {
        calculate();
    });
    new EntryField(tapDrill_);
    tapDrill_->installEventFilter(this);
    connect(sizeList_, &QComboBox::currentIndexChanged, this,
            [this](int index) { show(tap_.chooseSize(index)); });
}

void TapDrillPage::start() {
    tap_.useUnit(services_.lengthUnit());
    show(tap_.start());
}

bool TapDrillPage::eventFilter(QObject* watched, QEvent* event) {
    // A click in the tap-drill field takes the pitch and calculates.
    if (watched == tapDrill_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        show(tap_.leavePitch(texts(), showing_()));
        calculate();
    }
    return QWidget::eventFilter(watched, event);
}

TapDrillFields TapDrillPage::texts() const {
    return {threadTypeAt(typeList_->currentIndex()), textOf(threadDia_), textOf(pitchField_),
            textOf(percent_), textOf(tapDrill_)};
}

void TapDrillPage::typeLeft() {
    const bool showing = showing_();
    show(tap_.clear(showing));
    show(tap_.leaveType(threadTypeAt(typeList_->currentIndex()), showing, finder_.angle()));
    placeTapDrillField(tap_.tapDrillRaised());
    const std::string file = tap_.tableFile();
    if (!file.empty())
        show(tap_.takeTable(tapRecords(loadTable(services_, qs(file), kTapFields).records)));
}

void TapDrillPage::chooseType(const QString& caption) {
    const int index = typeList_->findText(caption, Qt::MatchExactly);
    if (index < 0)
        return;
    typeList_->setCurrentIndex(index);
    typeLeft();
}

void TapDrillPage::calculate() {
    show(tap_.calculate(texts(), showing_(), finder_.angle()));
}

void TapDrillPage::clear() {
    tap_.useUnit(services_.lengthUnit());
    show(tap_.clear(showing_()));
    show(tap_.cleared(finder_.angle()));
}

void TapDrillPage::shown() {
    show(tap_.shown());
    show(tap_.settled(textOf(tapDrill_)));
}

void TapDrillPage::print() {
    printWithConfirmation(services_, [this] { return tap_.report(texts(), finder_.angle()); });
}

void TapDrillPage::placeTapDrillField(bool raised) {
    const int fieldTop = raised ? kTapDrillRaisedTop : kTapDrillTop;
    place(tapDrill_, kTapDrillLeft, fieldTop, 1300);
    place(tapDrillCaption_, kTapDrillCaptionLeft, fieldTop + kLabelOffset,
          kTapDrillLeft - kTapDrillCaptionLeft - 50, kFieldHeight - kLabelOffset);
}

// --- the window ---

TapDrillWindow::TapDrillWindow(WindowContext context)
    : CalculatorWindow(context, "frmtapdrill"), tabs_(new QTabWidget(this)),
      finder_(new DrillFinderPage(*this)),
      tapDrill_(new TapDrillPage(*this, context.services, *finder_,
                                 [this] { return tabs_->currentIndex() == 0; })) {
    setWindowTitle(TapDrillCalculator::kTitle);
    tabs_->setObjectName("SSIndxTapDrill");
    tabs_->addTab(tapDrill_, "&Tap Drill");
    tabs_->addTab(finder_, "Drill &Finder");
    tapDrill_->build();
    finder_->build();

    QPushButton* print = makeButton(this, "cmdprint", "&Print");
    QPushButton* clear = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Cl&ose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(clear);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    connect(print, &QPushButton::clicked, tapDrill_, &TapDrillPage::print);
    connect(clear, &QPushButton::clicked, tapDrill_, &TapDrillPage::clear);
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(tabs_, &QTabWidget::currentChanged, this, &TapDrillWindow::tabChanged);
    tapDrill_->start();
    finder_->loadDrills(services());
}

void TapDrillWindow::afterShow(const QString& command) {
    apply(tapDrillCommand(command.toStdString()));
}

void TapDrillWindow::restoreEntries(const KeptEntries& entries) {
    if (const std::string* type = keptValue(entries, "cbothrdtype"))
        tapDrill_->chooseType(qs(*type));
    CalculatorWindow::restoreEntries(entries);
}

void TapDrillWindow::tabChanged(int index) {
    if (index == 1)
        apply(finder_->model().shown());
    else
        tapDrill_->shown();
}

} // namespace qm
