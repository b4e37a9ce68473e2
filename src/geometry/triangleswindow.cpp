#include "geometry/triangleswindow.h"

#include "geometry/triangles.h"
#include "ui/strings.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>

namespace qm {

namespace {

constexpr int kNarrowTwips = 5800;
constexpr int kWideTwips = 7500;

// The sketch is drawn in a scale of its own, 100 pixels to the unit.
constexpr double kSketchScaleWidth = 3.6;
constexpr double kSketchScaleHeight = 1.5;

QRect twipsRect(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

const char* const kFieldNames[] = {"txtsidea",  "txtsideb",  "txtsidec",
                                   "txtanglea", "txtangleb", "txtanglec"};
const char* const kCaptionNames[] = {"lblsidea",  "lblsideb",  "lblsidec",
                                     "lblanglea", "lblangleb", "lblanglec"};
const char* const kCaptions[] = {
    "Side A : ", "Side B : ", "Side C : ", "Angle A : ", "Angle B : ", "Angle C : "};
const char* const kSketchNames[] = {"pctlblsa", "pctlblsb", "pctlblsc",
                                    "pctlblaa", "pctlblab", "pctlblac"};
const char* const kSketchCaptions[] = {" Side A ",  " Side B ",  " Side C ",
                                       " Angle A ", " Angle B ", " Angle C "};
// Where each slot's texts travel to and from the solver.
std::string TriangleTexts::*const kFieldTexts[] = {&TriangleTexts::sideA,  &TriangleTexts::sideB,
                                                   &TriangleTexts::sideC,  &TriangleTexts::angleA,
                                                   &TriangleTexts::angleB, &TriangleTexts::angleC};
std::string TriangleTexts::*const kLabelTexts[] = {
    &TriangleTexts::labelSideA,  &TriangleTexts::labelSideB,  &TriangleTexts::labelSideC,
    &TriangleTexts::labelAngleA, &TriangleTexts::labelAngleB, &TriangleTexts::labelAngleC};

} // namespace

// What each menu command sets before the window shows; the labels are placed in the
// sketch's scale, in the order sides A, B, C, angles A, B, C.
struct TrianglePreparation {
    const char* title;
    bool centred;
    double apexX;
    const char* angleAText;
    bool angleAEditable;
    const char* angleALabel;
    std::array<QPointF, 6> labelPlaces;
};

namespace {

const TrianglePreparation kRightAngle{kRightTriangleTitle,
                                      false,
                                      2.5,
                                      " 90 Deg",
                                      false,
                                      " 90 deg ",
                                      {QPointF(2.6, 0.75), QPointF(1.625, 1.31),
                                       QPointF(1.25, 0.65), QPointF(2.6, 1.2), QPointF(2.6, 0.3),
                                       QPointF(0.3, 1.2)}};

const TrianglePreparation kOblique{kObliqueTriangleTitle,
                                   true,
                                   2.0,
                                   "",
                                   true,
                                   " Angle A ",
                                   {QPointF(2.35, 0.75), QPointF(1.625, 1.31), QPointF(0.85, 0.75),
                                    QPointF(2.6, 1.2), QPointF(1.75, 0.3), QPointF(0.3, 1.2)}};

} // namespace

TrianglesWindow::TrianglesWindow(WindowContext context)
    : CalculatorWindow(context, "frmtriangles") {
    setWindowTitle(kRightTriangleTitle);
    buildSketch();
    buildFields();
    buildButtons();
    buildBlockFrame();
    connectFields();
    setFirstFocus(fields_[SideA]);
}

QSize TrianglesWindow::sizeHint() const {
    return {twipsToPixels(kNarrowTwips - 200), twipsToPixels(4740)};
}

void TrianglesWindow::buildSketch() {
    sketch_ = new PictureBox(this);
    sketch_->setObjectName("pcttrig");
    sketch_->setGeometry(twipsRect(90, 90, 5400, 2250));
    sketch_->setScale(0, 0, kSketchScaleWidth, kSketchScaleHeight);
    QFont small = font();
    small.setPointSize(7);
    for (int slot = 0; slot < kSlots; ++slot) {
        QLabel* label = makeLabel(sketch_, kSketchNames[slot], kSketchCaptions[slot]);
        label->setFont(small);
        label->resize(twipsToPixels(1350), twipsToPixels(210));
        sketchLabels_[slot] = label;
    }
}

void TrianglesWindow::buildFields() {
    const int rowTops[] = {2480, 2900, 3320};
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool angle = slot >= AngleA;
        const int top = rowTops[slot % 3];
        QLabel* caption = makeLabel(this, kCaptionNames[slot], kCaptions[slot]);
        caption->setGeometry(twipsRect(angle ? 2790 : 90, top, angle ? 990 : 900, 330));
        QLineEdit* field = makeField(this, kFieldNames[slot]);
        field->setGeometry(twipsRect(angle ? 3780 : 990, top, angle ? 1650 : 1575, 330));
        captions_[slot] = caption;
        fields_[slot] = field;
        entries_[slot] = new EntryField(field, caption);
        entries_[slot]->evaluated().pattern(kTrianglePattern);
    }

    makeLabel(this, "Label1", "Input Angles as :")->setGeometry(twipsRect(90, 3780, 1500, 330));
    const char* const unitCaptions[] = {"Degrees", "DMS"};
    const int unitLefts[] = {1650, 2850};
    for (int i = 0; i < 2; ++i) {
        units_[i] = new QRadioButton(unitCaptions[i], this);
        units_[i]->setObjectName(arrayName("optdeg", i));
        units_[i]->setGeometry(twipsRect(unitLefts[i], 3780, 1150, 330));
        connect(units_[i], &QRadioButton::clicked, this,
                [this] { fields_[SideA]->setFocus(Qt::OtherFocusReason); });
    }
    units_[0]->setChecked(true);
}

void TrianglesWindow::buildButtons() {
    sine_ = makeButton(this, "cmd5sine", "5 in Sine");
    print_ = makeButton(this, "cmdprint", "&Print");
    clear_ = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Cl&ose");
    int left = 90;
    for (QPushButton* button : {sine_, print_, clear_, close}) {
        button->setGeometry(twipsRect(left, 4230, 1200, 390));
        left += 1320;
    }
    sine_->hide();
    print_->setEnabled(false);
    connect(sine_, &QPushButton::clicked, this, &TrianglesWindow::workOutSineBar);
    connect(print_, &QPushButton::clicked, this, &TrianglesWindow::print);
    connect(clear_, &QPushButton::clicked, this, &TrianglesWindow::clear);
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

// The blocks sit in the strip that only shows while the window is widened.
void TrianglesWindow::buildBlockFrame() {
    blockFrame_ = new QFrame(this);
    blockFrame_->setObjectName("Frame3D3");
    blockFrame_->setFrameShape(QFrame::Panel);
    blockFrame_->setFrameShadow(QFrame::Sunken);
    blockFrame_->setGeometry(twipsRect(kNarrowTwips - 100, 90, 1620, 3600));
    blocks_ = new QListWidget(blockFrame_);
    blocks_->setObjectName("lstblocks");
    blocks_->setGeometry(twipsRect(90, 120, 1440, 1800));
    height_ = makeLabel(blockFrame_, "lbl5sin", "");
    height_->setGeometry(twipsRect(90, 2010, 1440, 330));
    riser_ = makeLabel(blockFrame_, "lblriser", "");
    riser_->setWordWrap(true);
    riser_->setGeometry(twipsRect(90, 2400, 1440, 900));
    blockFrame_->hide();
    makeLabel(this, "Label2", "Jo Block Stack")
        ->setGeometry(twipsRect(kNarrowTwips - 100, 3780, 1620, 330));
}

void TrianglesWindow::connectFields() {
    const Slot next[] = {SideB, SideC, AngleB, AngleB, AngleC, AngleC};
    for (int slot = 0; slot < kSlots; ++slot) {
        EntryField* entry = entries_[slot];
        QLabel* sketchLabel = sketchLabels_[slot];
        entry->afterEnter([sketchLabel] { setForeColor(sketchLabel, kRed); });
        if (slot == AngleC)
            entry->enterFocuses(clear_);
        else if (slot == SideC)
            entry->onEnter([this] { afterSideC()->setFocus(Qt::OtherFocusReason); });
        else
            entry->enterFocuses(fields_[next[slot]]);
    }
    for (Slot slot : {SideA, SideB, AngleA, AngleB})
        entries_[slot]->onLeave([this, slot] { leaveField(slot); });
    entries_[SideC]->onLeave([this] { leaveSideC(); });
    entries_[AngleC]->onLeave([this] { leaveAngleC(); });
}

bool TrianglesWindow::rightAngleMode() const {
    return windowTitle() == kRightTriangleTitle;
}

QWidget* TrianglesWindow::afterSideC() const {
    return rightAngleMode() ? fields_[AngleB] : fields_[AngleA];
}

void TrianglesWindow::beforeShow(const QString& command) {
    prepare(command == "mnutrigobliqe" ? kOblique : kRightAngle);
}

void TrianglesWindow::prepare(const TrianglePreparation& p) {
    setOuterWidthTwips(kNarrowTwips);
    if (p.centred)
        centreOnHost();
    blockFrame_->hide();
    drawSketch(p.apexX);
    fields_[AngleA]->setText(p.angleAText);
    setAngleAEditable(p.angleAEditable);
    for (int slot = 0; slot < kSlots; ++slot) {
        const QPointF place = p.labelPlaces[slot];
        sketchLabels_[slot]->move(qRound(place.x() / kSketchScaleWidth * sketch_->width()),
                                  qRound(place.y() / kSketchScaleHeight * sketch_->height()));
    }
    sketchLabels_[AngleA]->setText(p.angleALabel);
    setWindowTitle(p.title);
}

// The base, the side standing up from its right end to the apex, and back.
void TrianglesWindow::drawSketch(double apexX) {
    sketch_->cls();
    sketch_->line(1.0, 1.25, 2.5, 1.25);
    sketch_->line(2.5, 1.25, apexX, 0.5);
    sketch_->line(apexX, 0.5, 1.0, 1.25);
}

// In right-angle mode Angle A is the fixed right angle: it shows, but is not entered.
void TrianglesWindow::setAngleAEditable(bool on) {
    fields_[AngleA]->setReadOnly(!on);
    fields_[AngleA]->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void TrianglesWindow::leaveField(Slot slot) {
    setForeColor(sketchLabels_[slot], kBlack);
    if (fields_[slot]->text().isEmpty())
        return;
    entries_[slot]->applyLeaveRule();
    sketchLabels_[slot]->setText(fields_[slot]->text());
}

void TrianglesWindow::leaveSideC() {
    leaveField(SideC);
    afterSideC()->setFocus(Qt::OtherFocusReason);
}

void TrianglesWindow::leaveAngleC() {
    setForeColor(sketchLabels_[AngleC], kBlack);
    entries_[AngleC]->applyLeaveRule();
    if (rightAngleMode())
        sine_->show();
    calc();
}

TriangleTexts TrianglesWindow::texts() const {
    TriangleTexts t;
    for (int slot = 0; slot < kSlots; ++slot) {
        t.*kFieldTexts[slot] = textOf(fields_[slot]);
        t.*kLabelTexts[slot] = textOf(sketchLabels_[slot]);
    }
    return t;
}

void TrianglesWindow::showTexts(const TriangleTexts& t) {
    for (int slot = 0; slot < kSlots; ++slot) {
        fields_[slot]->setText(qs(t.*kFieldTexts[slot]));
        sketchLabels_[slot]->setText(qs(t.*kLabelTexts[slot]));
    }
}

void TrianglesWindow::calc() {
    const bool dms = units_[1]->isChecked();
    const TriangleSolution solution =
        rightAngleMode() ? solveRightTriangle(texts(), dms) : solveObliqueTriangle(texts(), dms);
    if (solution.message.empty())
        showTexts(solution.texts);
    else
        services().message(qs(solution.message), kTriangleMessageTitle);
    print_->setEnabled(true);
    clear_->setFocus(Qt::OtherFocusReason);
}

void TrianglesWindow::workOutSineBar() {
    const SineBar bar = sineBar(textOf(fields_[AngleC]));
    if (!bar.message.empty()) {
        services().message(qs(bar.message), kTriangleMessageTitle);
        return;
    }
    setOuterWidthTwips(kWideTwips);
    sine_->show();
    blockFrame_->show();
    showSineBar(bar);
    host().cascade();
    clear_->setFocus(Qt::OtherFocusReason);
}

void TrianglesWindow::showSineBar(const SineBar& bar) {
    height_->setText(qs(bar.height));
    blocks_->clear();
    for (const std::string& block : bar.blocks)
        blocks_->addItem(qs(block));
    riser_->setText(bar.riser ? kRiserNote : "");
}

SineBar TrianglesWindow::shownSineBar() const {
    SineBar bar;
    bar.height = textOf(height_);
    for (int row = 0; row < blocks_->count(); ++row)
        bar.blocks.push_back(blocks_->item(row)->text().toStdString());
    bar.riser = !riser_->text().isEmpty();
    return bar;
}

void TrianglesWindow::clear() {
    for (QLineEdit* field : fields_)
        field->clear();
    setOuterWidthTwips(kNarrowTwips);
    blockFrame_->hide();
    sine_->hide();
    sketchLabels_[SideA]->setText("Side A");
    sketchLabels_[SideB]->setText("Side B");
    sketchLabels_[SideC]->setText("Side C");
    if (rightAngleMode()) {
        fields_[AngleA]->setText("90 deg");
        blocks_->clear();
        riser_->clear();
    } else {
        sketchLabels_[AngleA]->setText("Angle A");
    }
    sketchLabels_[AngleB]->setText("Angle B");
    sketchLabels_[AngleC]->setText("Angle C");
    print_->setEnabled(false);
    fields_[SideA]->setFocus(Qt::OtherFocusReason);
}

// An oblique triangle has no report: the question is asked, and nothing printed.
void TrianglesWindow::print() {
    if (!rightAngleMode()) {
        confirmPrinterOn(services());
        return;
    }
    printWithConfirmation(services(),
                          [this] { return rightTriangleReport(texts(), shownSineBar()); });
}

} // namespace qm
