#include "machining/tapdrillwindow.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "ui/strings.h"
#include "ui/colors.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/focuswatch.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm {

namespace {

constexpr int kFieldHeight = 315;
constexpr int kLabelOffset = 45;
// The tap-drill field stands lower when the percentage row is shown above it.
constexpr int kTapDrillTop = 2260;
constexpr int kTapDrillRaisedTop = 1845;
constexpr int kTapDrillLeft = 4250;
constexpr int kTapDrillCaptionLeft = 3150;

void place(QWidget* widget, int left, int top, int width, int height = kFieldHeight) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

// A caption that ends where its field begins.
QLabel* makeCaption(QWidget* parent, const QString& name, const QString& text, int right,
                    int fieldTop) {
    QLabel* label = makeLabel(parent, name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    constexpr int kWidth = 2300;
    place(label, right - kWidth, fieldTop, kWidth);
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

// A control on the tab that is not showing cannot take the focus.
void focusIfShown(QWidget* widget) {
    if (widget->isVisible() && widget->isEnabled())
        widget->setFocus(Qt::OtherFocusReason);
}

const QString kTapDrillTitle = "Tap Drills";
const QString kDrillFinderTitle = "Drill Finder";
const QString kDrillNamePrompt = "Drill Number - Letter : ";
const QString kSearchPrompts[] = {
    "Enter Dia : ", "Enter Letter or Number : ", "Enter MM Drill Size : "};
enum SearchOption { ByDiameter = 0, ByName = 1, ByMillimetres = 2 };

} // namespace

TapDrillWindow::TapDrillWindow(WindowContext context)
    : CalculatorWindow(context, "frmtapdrill"), tabs_(new QTabWidget(this)) {
    setWindowTitle(kTapDrillTitle);
    tabs_->setObjectName("SSIndxTapDrill");
    auto* tapPage = new QWidget;
    auto* finderPage = new QWidget;
    tabs_->addTab(tapPage, "&Tap Drill");
    tabs_->addTab(finderPage, "Drill &Finder");
    buildTapDrillTab(tapPage);
    buildDrillFinderTab(finderPage);

    print_ = makeButton(this, "cmdprint", "&Print");
    clear_ = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Cl&ose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(clear_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    wireTapDrillTab();
    wireDrillFinderTab();
    connect(print_, &QPushButton::clicked, this, &TapDrillWindow::print);
    connect(clear_, &QPushButton::clicked, this, &TapDrillWindow::clear);
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(tabs_, &QTabWidget::currentChanged, this, &TapDrillWindow::tabChanged);

    for (const std::string& name : threadTypeNames())
        typeList_->addItem(qs(name));
    typeList_->setCurrentIndex(0);
    print_->setEnabled(false);
    loadDrills();
}

void TapDrillWindow::buildTapDrillTab(QWidget* page) {
    constexpr int kListLeft = 1560;
    constexpr int kListWidth = 3000;
    typeCaption_ = makeLabel(page, "Label1", "Thread Type");
    place(typeCaption_, 240, 240, 1300);
    typeList_ = makeList(page, "cbothrdtype");
    place(typeList_, kListLeft, 240, kListWidth);
    sizeCaption_ = makeLabel(page, "lblsize", "Thread Size : ");
    place(sizeCaption_, 240, 660, 1300);
    sizeList_ = makeList(page, "cbothrdsize");
    place(sizeList_, kListLeft, 660, kListWidth);

    constexpr int kFieldLeft = kTapDrillLeft;
    constexpr int kFieldWidth = 1300;
    constexpr int kCaptionRight = kFieldLeft - 50;
    constexpr int kBesideLeft = kFieldLeft + kFieldWidth + 100;
    diaCaption_ = makeCaption(page, "lblthrddia", "Thread Dia : ", kCaptionRight, 1005);
    threadDia_ = makeField(page, "txtthrddia");
    place(threadDia_, kFieldLeft, 1005, kFieldWidth);
    pitchCaption_ = makeCaption(page, "lbltpi", "TPI : ", kCaptionRight, 1425);
    pitchField_ = makeField(page, "txttpi");
    pitchField_->setToolTip(" A \"P\" Suffix Will Change Pitch to TPI ");
    place(pitchField_, kFieldLeft, 1425, kFieldWidth);
    pitchLabel_ = makeLabel(page, "lblpitch", "");
    place(pitchLabel_, kBesideLeft, 1425, 1700);
    percentCaption_ = makeCaption(page, "lblpercent", "Percent of Thread : ", kCaptionRight, 1845);
    percent_ = makeField(page, "txtpercent");
    place(percent_, kFieldLeft, 1845, kFieldWidth);
    tapDrillCaption_ = makeLabel(page, "lbltapdrill", "Tap Drill : ");
    tapDrillCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tapDrill_ = makeField(page, "txttapdrill");
    placeTapDrillField(kTapDrillTop);
    inchDrill_ = makeLabel(page, "lblinchdrill", "");
    place(inchDrill_, kBesideLeft, kTapDrillTop, 1700);
    nearestCaption_ = makeCaption(page, "lblnearestdrill", "Nearest Drill : ", kCaptionRight, 2680);
    nearestDrill_ = makeValueLabel(page, "lblneardrill");
    place(nearestDrill_, kFieldLeft, 2680, kFieldWidth);
    pitchLabel_->hide();
    inchDrill_->hide();
    percent_->setText("75");
    page->setMinimumSize(twipsToPixels(7500), twipsToPixels(3300));
}

void TapDrillWindow::buildDrillFinderTab(QWidget* page) {
    constexpr int kCaptionRight = 2150;
    constexpr int kFieldLeft = 2200;
    constexpr int kFieldWidth = 1500;
    makeCaption(page, "lbldia", "Drill Dia : ", kCaptionRight, 240);
    drillList_ = makeList(page, "cbodia");
    place(drillList_, kFieldLeft, 240, kFieldWidth);
    drillNameCaption_ = makeCaption(page, "lbldrillnumber", kDrillNamePrompt, kCaptionRight, 660);
    drillName_ = makeField(page, "txtsize");
    place(drillName_, kFieldLeft, 660, kFieldWidth);
    angleCaption_ = makeCaption(page, "lblpointangle", "Point Angle : ", kCaptionRight, 1080);
    pointAngle_ = makeField(page, "txtpointangle");
    place(pointAngle_, kFieldLeft, 1080, kFieldWidth);
    makeCaption(page, "lblpointdepth", "Point Depth = ", kCaptionRight, 1500);
    pointDepth_ = makeValueLabel(page, "lblpoint");
    place(pointDepth_, kFieldLeft, 1500, kFieldWidth);
    searchBox_ = new QCheckBox("Drill Search", page);
    searchBox_->setObjectName("chkSearch");
    place(searchBox_, kFieldLeft, 1980, 1800);

    searchFrame_ = new QGroupBox(" Search By ", page);
    searchFrame_->setObjectName("frame3d1");
    place(searchFrame_, 4300, 160, 2900, 2300);
    const char* optionNames[] = {"Diameter", "Number/Letter", "MM Dia"};
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(optionNames[i], searchFrame_);
        options_[i]->setObjectName(arrayName("optdia", i));
        place(options_[i], 240, 360 + i * 400, 2400);
    }
    searchButton_ = makeButton(searchFrame_, "cmdsearch", "Search");
    place(searchButton_, 240, 1640, 1300, 400);
    searchFrame_->hide();
    millimetreLine_ = makeLabel(page, "lblmm2in", "");
    place(millimetreLine_, 240, 2600, 6900);
    millimetreLine_->hide();
    // Diameter is the search the prompt "Enter Dia : " asks for.
    options_[ByDiameter]->setChecked(true);
    setForeColor(options_[ByDiameter], kRed);
    pointAngle_->setText("118");
    page->setMinimumSize(twipsToPixels(7500), twipsToPixels(3300));
}

void TapDrillWindow::wireTapDrillTab() {
    (new FocusWatch(typeList_, typeCaption_))
        ->onLeft([this] { threadTypeLeft(); })
        .onEnterKey([this] { sizeList_->setFocus(Qt::OtherFocusReason); });
    (new FocusWatch(sizeList_, sizeCaption_))->onEnterKey([this] {
        threadDia_->setFocus(Qt::OtherFocusReason);
    });
    (new EntryField(threadDia_, diaCaption_))->enterFocuses(pitchField_);
    (new EntryField(pitchField_, pitchCaption_))->enterFocuses(percent_).onLeave([this] {
        pitchFieldLeft();
    });
    // Enter and leaving both calculate; the calculation moves the focus on itself.
    (new EntryField(percent_, percentCaption_))->onLeave([this] { calculate(); }).onEnter([this] {
        calculate();
    });
    new EntryField(tapDrill_);
    tapDrill_->installEventFilter(this);
    connect(sizeList_, &QComboBox::currentIndexChanged, this, &TapDrillWindow::sizeChosen);
}

void TapDrillWindow::wireDrillFinderTab() {
    (new EntryField(drillName_, drillNameCaption_))->onLeave([] {}).onEnter([this] {
        focusIfShown(searchButton_);
    });
    (new EntryField(pointAngle_, angleCaption_))->enterFocuses(drillList_).onLeave([this] {
        drillSelected(drillList_->currentIndex());
    });
    connect(pointAngle_, &QLineEdit::textChanged, this, &TapDrillWindow::showPointDepth);
    connect(drillList_, &QComboBox::currentIndexChanged, this, &TapDrillWindow::drillSelected);
    connect(searchBox_, &QCheckBox::toggled, this, &TapDrillWindow::searchToggled);
    for (int i = 0; i < 3; ++i)
        connect(options_[i], &QRadioButton::clicked, this, [this, i] { searchOptionChosen(i); });
    connect(searchButton_, &QPushButton::clicked, this, &TapDrillWindow::search);
}

void TapDrillWindow::loadDrills() {
    drills_ = drillRecords(loadTable(services(), kDrillFile, kDrillFields).records);
    const QSignalBlocker block(drillList_);
    for (const DrillRecord& drill : drills_)
        drillList_->addItem(qs(drill.DrillDia));
    selectDrill(0);
}

void TapDrillWindow::afterShow(const QString& command) {
    const bool finder = command == "mnutapdrilldrillfinder";
    tabs_->setCurrentIndex(finder ? 1 : 0);
    setWindowTitle(finder ? kDrillFinderTitle : kTapDrillTitle);
    (finder ? static_cast<QWidget*>(drillList_) : typeList_)->setFocus(Qt::OtherFocusReason);
}

bool TapDrillWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tapDrill_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pitchFieldLeft();
        calculate();
    }
    return CalculatorWindow::eventFilter(watched, event);
}

bool TapDrillWindow::tapDrillTabShowing() const {
    return tabs_->currentIndex() == 0;
}

int TapDrillWindow::threadType() const {
    return typeList_->currentIndex();
}

void TapDrillWindow::threadTypeLeft() {
    clear();
    {
        const QSignalBlocker block(sizeList_);
        sizeList_->clear();
    }
    taps_.clear();
    const int type = threadType();
    if (tapDrillTabShowing()) {
        if (isTableOnlyType(type)) {
            clear_->setEnabled(false);
            print_->setEnabled(true);
        } else {
            showCalculatedLayout();
        }
    }
    if (threadTableFile(type).empty())
        return;
    if (isTableOnlyType(type))
        showTableOnlyLayout(!isPipeType(type));
    loadThreadTable(type);
}

// Pipe threads and inserts have no percentage and no nearest drill; the tap-drill
// field moves up into the percentage row.
void TapDrillWindow::showTableOnlyLayout(bool hideDiameter) {
    for (QWidget* w :
         {static_cast<QWidget*>(percent_), static_cast<QWidget*>(percentCaption_),
          static_cast<QWidget*>(nearestDrill_), static_cast<QWidget*>(nearestCaption_)})
        w->hide();
    placeTapDrillField(kTapDrillRaisedTop);
    diaCaption_->setVisible(!hideDiameter);
    threadDia_->setVisible(!hideDiameter);
    if (!hideDiameter)
        diaCaption_->setText("Tap Depth : ");
}

void TapDrillWindow::showCalculatedLayout() {
    clear_->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(percent_), static_cast<QWidget*>(percentCaption_),
                       static_cast<QWidget*>(nearestDrill_), static_cast<QWidget*>(nearestCaption_),
                       static_cast<QWidget*>(diaCaption_), static_cast<QWidget*>(threadDia_)})
        w->show();
    placeTapDrillField(kTapDrillTop);
    diaCaption_->setText("Thread Dia : ");
}

void TapDrillWindow::placeTapDrillField(int fieldTop) {
    place(tapDrill_, kTapDrillLeft, fieldTop, 1300);
    place(tapDrillCaption_, kTapDrillCaptionLeft, fieldTop + kLabelOffset,
          kTapDrillLeft - kTapDrillCaptionLeft - 50, kFieldHeight - kLabelOffset);
}

void TapDrillWindow::loadThreadTable(int type) {
    taps_ = tapRecords(loadTable(services(), qs(threadTableFile(type)), kTapFields).records);
    {
        const QSignalBlocker block(sizeList_);
        for (const TapRecord& tap : taps_)
            sizeList_->addItem(qs(tap.SizeName));
    }
    if (!taps_.empty()) {
        sizeList_->setCurrentIndex(0);
        sizeChosen(0);
    }
}

void TapDrillWindow::sizeChosen(int index) {
    if (index < 0 || index >= static_cast<int>(taps_.size()))
        return;
    const TapRecord& tap = taps_[index];
    pitchCaption_->setText(qs(pitchCaption(tap.SizeName)));
    threadDia_->setText(qs(tap.ThreadDia));
    pitchField_->setText(qs(tap.PitchField));
    tapDrill_->setText(qs(tap.TableTapDrill));
}

void TapDrillWindow::pitchFieldLeft() {
    const PitchEntry entry = leavePitchField(threadType(), textOf(pitchField_));
    pitchLabel_->setText(qs(entry.label));
    pitchLabel_->show();
    pitchField_->setText(qs(entry.field));
    focusIfShown(percent_);
}

void TapDrillWindow::calculate() {
    const int type = threadType();
    if (type >= 1 && type <= 5) {
        // The pitch label follows the pitch field, also when a size was chosen after the
        // field was last left: the calculation never uses another thread's pitch.
        pitchLabel_->setText(qs(pitchLabel(type, fieldValue(pitchField_))));
        pitchLabel_->show();
        const std::optional<TapDrillResult> result =
            calculateTapDrill({type, textOf(threadDia_), textOf(pitchField_),
                               pitchLabel_->text().toStdString(), textOf(percent_)});
        if (!result) {
            tapDrill_->clear();
            inchDrill_->clear();
            inchDrill_->hide();
            nearestDrill_->clear();
            print_->setEnabled(tapDrillTabShowing());
            return;
        }
        showTapDrill(*result);
    }
    selectNearestDrill(tapDrillInch_);
    focusIfShown(drillList_);
    print_->setEnabled(tapDrillTabShowing());
}

void TapDrillWindow::showTapDrill(const TapDrillResult& result) {
    tapDrillInch_ = result.tapDrillInch;
    tapDrill_->setText(qs(result.tapDrill));
    if (result.inchDrill.empty())
        return;
    threadDia_->setText(qs(result.threadDia));
    pitchField_->setText(qs(result.pitchField));
    inchDrill_->setText(qs(result.inchDrill));
    inchDrill_->show();
}

void TapDrillWindow::selectNearestDrill(double inches) {
    bestDrill_ = nearestDrill(drills_, inches, bestDrill_);
    selectDrill(bestDrill_);
}

void TapDrillWindow::selectDrill(int index) {
    if (index < 0 || index >= drillList_->count())
        return;
    if (drillList_->currentIndex() == index)
        drillSelected(index);
    else
        drillList_->setCurrentIndex(index);
}

void TapDrillWindow::drillSelected(int index) {
    if (index < 0 || index >= static_cast<int>(drills_.size()))
        return;
    drillName_->setText(qs(drills_[index].DrillName));
    nearestDrill_->setText(qs(drills_[index].DrillName));
    showPointDepth();
}

void TapDrillWindow::showPointDepth() {
    if (auto depth = pointDepthText(textOf(pointAngle_), drillList_->currentText().toStdString()))
        pointDepth_->setText(qs(*depth));
}

void TapDrillWindow::searchToggled(bool on) {
    setForeColor(searchBox_, on ? kRed : kBlack);
    searchFrame_->setVisible(on);
    if (on) {
        drillNameCaption_->setText(kSearchPrompts[ByDiameter]);
        drillName_->setFocus(Qt::OtherFocusReason);
    } else {
        drillNameCaption_->setText(kDrillNamePrompt);
        millimetreLine_->hide();
    }
}

void TapDrillWindow::searchOptionChosen(int option) {
    for (int i = 0; i < 3; ++i)
        setForeColor(options_[i], i == option ? kRed : kBlack);
    drillNameCaption_->setText(kSearchPrompts[option]);
    if (option != ByMillimetres)
        millimetreLine_->hide();
    drillName_->setFocus(Qt::OtherFocusReason);
}

int TapDrillWindow::searchOption() const {
    for (int i = 0; i < 3; ++i)
        if (options_[i]->isChecked())
            return i;
    return ByDiameter;
}

void TapDrillWindow::search() {
    const int option = searchOption();
    const std::string entry = textOf(drillName_);
    if (option == ByMillimetres) {
        millimetreLine_->setText(qs(millimetreLine(fieldNumber(entry))));
        millimetreLine_->show();
    }
    if (option == ByName) {
        const std::string name = upperCased(entry);
        drillName_->setText(qs(name));
        selectDrill(drillNamed(drills_, name));
    } else {
        const std::optional<double> value = searchNumber(entry);
        if (!value) {
            services().message(" Enter Numbers only!", "Check your Entry !");
            drillName_->setFocus(Qt::OtherFocusReason);
            return;
        }
        selectNearestDrill(option == ByMillimetres ? *value / 25.4 : *value);
    }
    drillNameCaption_->setText(kDrillNamePrompt);
    drillList_->setFocus(Qt::OtherFocusReason);
}

void TapDrillWindow::clear() {
    if (tapDrillTabShowing()) {
        for (QLineEdit* field : findChildren<QLineEdit*>())
            field->clear();
        percent_->setText("75");
        pointAngle_->setText("118");
        for (QLabel* label : {pitchLabel_, inchDrill_}) {
            label->clear();
            label->hide();
        }
        nearestDrill_->clear();
        focusIfShown(sizeList_);
    }
    selectDrill(0);
    print_->setEnabled(false);
}

void TapDrillWindow::tabChanged(int index) {
    if (index == 1) {
        drillList_->setFocus(Qt::OtherFocusReason);
        setWindowTitle(kDrillFinderTitle);
        print_->setEnabled(false);
    } else {
        sizeList_->setFocus(Qt::OtherFocusReason);
        setWindowTitle(kTapDrillTitle);
        // Only a tap drill that reads as a size is worth printing on coming back; a
        // letter drill ("R") waits until the type list enables Print again.
        print_->setEnabled(fieldValue(tapDrill_) > 0);
    }
}

void TapDrillWindow::print() {
    const TapDrillSheet sheet{threadType(),
                              typeList_->currentText().toStdString(),
                              sizeList_->currentText().toStdString(),
                              textOf(threadDia_),
                              pitchCaption_->text().toStdString(),
                              textOf(pitchField_),
                              pitchLabel_->text().toStdString(),
                              textOf(percent_),
                              textOf(tapDrill_),
                              nearestDrill_->text().toStdString(),
                              drillList_->currentText().toStdString(),
                              pointDepth_->text().toStdString(),
                              textOf(pointAngle_)};
    printWithConfirmation(services(), [&sheet] { return tapDrillReport(sheet); });
}

} // namespace qm
