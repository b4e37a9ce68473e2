#include "geometry/triangleswindow.h"

#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr int kNarrowTwips = 5800;
constexpr int kWideTwips = 7500;

// The sketch is drawn in a scale of its own, 100 pixels to the unit.
constexpr double kSketchScaleWidth = 3.6;
constexpr double kSketchScaleHeight = 1.5;

// The written positions suit the font they were measured with; a font that needs more
// room than one of the captions or options had spreads the whole window out by as much.
double fontScale(const QWidget* window) {
    const QFontMetricsF metrics(window->font());
    QStyleOptionButton option;
    option.initFrom(window);
    const QStyle* style = window->style();
    const double optionExtra =
        style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, window) +
        style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, window) + 2;
    struct Room {
        QString text;
        int twips;
        double extra;
    };
    const Room rooms[] = {{"Side A : ", 900, 2},          {"Side B : ", 900, 2},
                          {"Side C : ", 900, 2},          {"Angle A : ", 990, 2},
                          {"Angle B : ", 990, 2},         {"Angle C : ", 990, 2},
                          {"Input Angles as :", 1560, 2}, {"Degrees", 1150, optionExtra},
                          {"DMS", 1150, optionExtra},     {"Jo Block Stack", 1620, 2}};
    double scale = 1;
    for (const Room& room : rooms) {
        const double need = metrics.horizontalAdvance(room.text) + room.extra;
        scale = std::max(scale, need / twipsToPixels(room.twips));
    }
    return scale;
}

const char* const kFieldNames[] = {"txtsidea",  "txtsideb",  "txtsidec",
                                   "txtanglea", "txtangleb", "txtanglec"};
const char* const kCaptionNames[] = {"lblsidea",  "lblsideb",  "lblsidec",
                                     "lblanglea", "lblangleb", "lblanglec"};
const char* const kCaptions[] = {
    "Side A : ", "Side B : ", "Side C : ", "Angle A : ", "Angle B : ", "Angle C : "};
const char* const kSketchNames[] = {"pctlblsa", "pctlblsb", "pctlblsc",
                                    "pctlblaa", "pctlblab", "pctlblac"};

} // namespace

// How each mode lays the window out; the labels are placed in the sketch's scale, in
// the order sides A, B, C, angles A, B, C.
struct TriangleLayout {
    bool centred;
    double apexX;
    bool angleAEditable;
    std::array<QPointF, 6> labelPlaces;
};

namespace {

const TriangleLayout kRightAngle{false,
                                 2.5,
                                 false,
                                 {QPointF(2.6, 0.75), QPointF(1.625, 1.31), QPointF(1.25, 0.65),
                                  QPointF(2.6, 1.2), QPointF(2.6, 0.3), QPointF(0.3, 1.2)}};

const TriangleLayout kOblique{true,
                              2.0,
                              true,
                              {QPointF(2.35, 0.75), QPointF(1.625, 1.31), QPointF(0.85, 0.75),
                               QPointF(2.6, 1.2), QPointF(1.75, 0.3), QPointF(0.3, 1.2)}};

} // namespace

TrianglesWindow::TrianglesWindow(WindowContext context)
    : CalculatorWindow(context, "frmtriangles"), scale_(fontScale(this)),
      calc_(context.services.lengthUnit()) {
    buildSketch();
    buildFields();
    buildButtons();
    buildBlockFrame();
    connectFields();
    apply(calc_.start());
    setFirstFocus(fields_[SideA]);
}

QSize TrianglesWindow::sizeHint() const {
    return {twipsToPixels(scaledTwips(kNarrowTwips - 200)), twipsToPixels(scaledTwips(4740))};
}

int TrianglesWindow::scaledTwips(int twips) const {
    return static_cast<int>(std::ceil(twips * scale_));
}

QRect TrianglesWindow::twipsRect(int left, int top, int width, int height) const {
    return {twipsToPixels(scaledTwips(left)), twipsToPixels(scaledTwips(top)),
            twipsToPixels(scaledTwips(width)), twipsToPixels(scaledTwips(height))};
}

void TrianglesWindow::buildSketch() {
    sketch_ = new PictureBox(this);
    sketch_->setObjectName("pcttrig");
    sketch_->setGeometry(twipsRect(90, 90, 5400, 2250));
    sketch_->setScale(0, 0, kSketchScaleWidth, kSketchScaleHeight);
    QFont small = font();
    small.setPointSize(7);
    for (int slot = 0; slot < kSlots; ++slot) {
        QLabel* label = makeLabel(sketch_, kSketchNames[slot], "");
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
    }

    makeLabel(this, "Label1", "Input Angles as :")->setGeometry(twipsRect(90, 3780, 1560, 330));
    const char* const unitCaptions[] = {"Degrees", "DMS"};
    const int unitLefts[] = {1650, 2850};
    for (int i = 0; i < 2; ++i) {
        units_[i] = new QRadioButton(unitCaptions[i], this);
        units_[i]->setObjectName(arrayName("optdeg", i));
        units_[i]->setGeometry(twipsRect(unitLefts[i], 3780, 1150, 330));
        connect(units_[i], &QRadioButton::clicked, this, [this] { apply(calc_.chooseUnits()); });
    }
    units_[0]->setChecked(true);
}

void TrianglesWindow::buildButtons() {
    sine_ = makeButton(this, "cmd5sine", "5 in Sine");
    print_ = makeButton(this, "cmdprint", "&Print");
    clear_ = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Cl&ose");
    // The sine button is wider: it names its bar, "200 mm Sine" the longest.
    int left = 90;
    for (QPushButton* button : {sine_, print_, clear_, close}) {
        const int width = button == sine_ ? 1500 : 1200;
        button->setGeometry(twipsRect(left, 4230, width, 390));
        left += width + 120;
    }
    sine_->hide();
    // The bar the sine button works for, beside the angle options.
    sineBars_ = new QComboBox(this);
    sineBars_->setObjectName("cbosinebar");
    sineBars_->setGeometry(twipsRect(4150, 3750, 1500, 360));
    connect(sineBars_, &QComboBox::currentIndexChanged, this,
            [this](int index) { showReply(calc_.chooseSineBar(index)); });
    print_->setEnabled(false);
    connect(sine_, &QPushButton::clicked, this,
            [this] { showReply(calc_.sineBar(textOf(fields_[AngleC]))); });
    connect(print_, &QPushButton::clicked, this, &TrianglesWindow::print);
    connect(clear_, &QPushButton::clicked, this, [this] {
        calc_.useUnit(services().lengthUnit());
        showReply(calc_.clear());
    });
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
    // The strip's caption sits under it, out of sight with it.
    blockCaption_ = makeLabel(this, "Label2", "Jo Block Stack");
    blockCaption_->setGeometry(twipsRect(kNarrowTwips - 100, 3780, 1620, 330));
    blockCaption_->hide();
}

void TrianglesWindow::connectFields() {
    using Field = TrianglesCalculator::Field;
    const Slot next[] = {SideB, SideC, AngleB, AngleB, AngleC, AngleC};
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto field = static_cast<Field>(slot);
        auto* entry = new EntryField(fields_[slot], captions_[slot]);
        entry->afterEnter([this, field] { apply(calc_.enter(field)); });
        entry->onLeave(
            [this, field] { showReply(calc_.leave(field, texts(), units_[1]->isChecked())); });
        if (slot == AngleC)
            entry->enterFocuses(clear_);
        else if (slot == SideC)
            entry->onEnter([this] {
                fields_[static_cast<int>(calc_.afterSideC())]->setFocus(Qt::OtherFocusReason);
            });
        else
            entry->enterFocuses(fields_[next[slot]]);
    }
}

void TrianglesWindow::beforeShow(const QString& command) {
    showReply(calc_.prepare(triangleModeFor(command.toStdString())));
    layOut(calc_.mode() == TriangleMode::Oblique ? kOblique : kRightAngle);
}

void TrianglesWindow::layOut(const TriangleLayout& p) {
    if (p.centred)
        centreOnHost();
    drawSketch(p.apexX);
    setAngleAEditable(p.angleAEditable);
    for (int slot = 0; slot < kSlots; ++slot) {
        const QPointF place = p.labelPlaces[slot];
        sketchLabels_[slot]->move(qRound(place.x() / kSketchScaleWidth * sketch_->width()),
                                  qRound(place.y() / kSketchScaleHeight * sketch_->height()));
    }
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

TriangleFields TrianglesWindow::texts() const {
    return {textOf(fields_[SideA]),  textOf(fields_[SideB]),  textOf(fields_[SideC]),
            textOf(fields_[AngleA]), textOf(fields_[AngleB]), textOf(fields_[AngleC])};
}

void TrianglesWindow::showReply(const Reply& reply) {
    // The blocks sit in a strip beyond the narrow window; it widens while they show.
    if (const bool* blocks = reply.visibleOf("Frame3D3")) {
        setOuterWidthTwips(scaledTwips(*blocks ? kWideTwips : kNarrowTwips));
        blockCaption_->setVisible(*blocks);
    }
    apply(reply);
    if (const bool* blocks = reply.visibleOf("Frame3D3"); blocks && *blocks)
        host().cascade();
}

// An oblique triangle has no report: the question is asked, and nothing printed.
void TrianglesWindow::print() {
    if (!calc_.hasReport()) {
        confirmPrinterOn(services());
        return;
    }
    printWithConfirmation(services(), [this] { return calc_.report(texts()); });
}

} // namespace qm
