#include "toolpath/arccentrewindow.h"

#include "common/angles.h"
#include "toolpath/fieldtext.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace qm {

namespace {

constexpr int kYStart = 1;
constexpr int kYEnd = 3;
constexpr int kRadius = 4;
constexpr int kIDistance = 5;
constexpr int kJDistance = 6;

enum Command { kCalc, kClose, kClear, kPrint, kCopy };

// The sketch, in twips: an arc of a third of a turn about a fixed centre.
constexpr int kSketchWidth = 5400;
constexpr int kSketchHeight = 3400;
constexpr double kCentreX = 1800, kCentreY = 1600, kArcRadius = 1250;
constexpr double kArcEnd = 2.094;

QPointF onArc(double angle) {
    return {kCentreX + kArcRadius * std::cos(angle), kCentreY - kArcRadius * std::sin(angle)};
}

QLabel* pictureLabel(QWidget* picture, const QString& name, int xTwips, int yTwips) {
    QLabel* label = makeLabel(picture, name, "");
    label->move(twipsToPixels(xTwips), twipsToPixels(yTwips));
    label->resize(twipsToPixels(1600), twipsToPixels(540));
    return label;
}

} // namespace

ArcCentreWindow::ArcCentreWindow(WindowContext context)
    : CalculatorWindow(context, "frmIJ"),
      text_(this, {"X Start", "Y Start", "X End", "Y End", "Radius", "I Distance", "J Distance"}),
      modes_{new QRadioButton(arcModeCaption(ArcMode::G02), this),
             new QRadioButton(arcModeCaption(ArcMode::G03), this),
             new QRadioButton(arcModeCaption(ArcMode::FindRadius), this)},
      longArc_(new QCheckBox(QString::fromUtf8(kLongArcCaption), this)),
      buttons_{makeButton(this, arrayName("Command1", kCalc), "C&alc"),
               makeButton(this, arrayName("Command1", kClose), "C&lose"),
               makeButton(this, arrayName("Command1", kClear), "&Clear"),
               makeButton(this, arrayName("Command1", kPrint), "&Print"),
               makeButton(this, arrayName("Command1", kCopy), "Copy Results as NC Code")},
      picture_(new PictureBox(this)), upperLabel_(pictureLabel(picture_, "Label3", 60, 60)),
      rightLabel_(pictureLabel(picture_, "Label4", 3200, 1350)),
      resultLabel_(pictureLabel(picture_, "Label5", 1900, 1700)) {
    setWindowTitle("I & J Centres");
    setCloseKey(false);
    picture_->setObjectName("Picture1");
    picture_->setFixedSize(twipsToPixels(kSketchWidth), twipsToPixels(kSketchHeight));
    picture_->setScale(0, 0, kSketchWidth, kSketchHeight);
    for (int i = 0; i < 3; ++i)
        modes_[i]->setObjectName(arrayName("Option1", i));
    modes_[0]->setChecked(true);
    longArc_->setObjectName("chkLongArc");
    setForeColor(modes_[0], kRed);
    buttons_[kPrint]->setEnabled(false);
    buttons_[kCopy]->setEnabled(false);
    text_.reserveBoldCaptions();
    buildLayout();
    setUpFields();

    const ArcMode modes[] = {ArcMode::G02, ArcMode::G03, ArcMode::FindRadius};
    for (int i = 0; i < 3; ++i) {
        connect(modes_[i], &QRadioButton::toggled, this, [this, mode = modes[i]](bool on) {
            if (on)
                setMode(mode);
        });
    }
    connect(longArc_, &QCheckBox::toggled, this, &ArcCentreWindow::longArcToggled);
    connect(buttons_[kCalc], &QPushButton::clicked, this, &ArcCentreWindow::calc);
    connect(buttons_[kClose], &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(buttons_[kClear], &QPushButton::clicked, this, &ArcCentreWindow::clear);
    connect(buttons_[kPrint], &QPushButton::clicked, this, &ArcCentreWindow::print);
    connect(buttons_[kCopy], &QPushButton::clicked, this, &ArcCentreWindow::copyBlock);
    setFirstFocus(text_.field(0));
}

void ArcCentreWindow::buildLayout() {
    auto* fields = new QGridLayout;
    for (int i = 0; i < text_.size(); ++i) {
        text_.field(i)->setFixedWidth(twipsToPixels(1400));
        fields->addWidget(text_.caption(i), i, 0);
        fields->addWidget(text_.field(i), i, 1);
    }
    auto* modes = new QVBoxLayout;
    for (QRadioButton* mode : modes_)
        modes->addWidget(mode);
    modes->addWidget(longArc_);
    modes->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(modes);
    top->addWidget(picture_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : buttons_)
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void ArcCentreWindow::setUpFields() {
    for (int i = 0; i < text_.size(); ++i) {
        QLabel* caption = text_.caption(i);
        auto* entry = new EntryField(text_.field(i), caption);
        entry->afterEnter([caption] { setBold(caption, true); });
        // I and J stay as typed: in the "Find Radius" mode they are the entries.
        entry->onLeave([this, i] {
            if (i <= kRadius)
                text_.setText(i, entries_.leave(i, text_.text(i)));
        });
        entry->afterLeave([this, caption, i] {
            setBold(caption, false);
            if (i == kYStart || i == kYEnd)
                writePointLabel(i);
        });
        if (i > 0)
            setTabOrder(text_.field(i - 1), text_.field(i));
    }
    // From the fields on to Calc, then the other buttons and the modes.
    QWidget* previous = text_.field(kJDistance);
    for (QWidget* next : buttons_) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget* next : modes_) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, longArc_);
    // J is an entry only when the radius is looked for.
    text_.field(kJDistance)->setFocusPolicy(Qt::ClickFocus);
}

// The short clockwise arc of the sketch starts at its upper end, the short
// counter-clockwise one at its right end; the long arcs start at the other end.
bool ArcCentreWindow::startsUpper() const {
    return (mode_ == ArcMode::G02) != longArc_->isChecked();
}

// The start point goes to the label at the start of the sketched move, the end point
// to the other.
void ArcCentreWindow::writePointLabel(int yField) {
    if (mode_ == ArcMode::FindRadius)
        return;
    const bool start = yField == kYStart;
    QLabel* label = (start == startsUpper()) ? upperLabel_ : rightLabel_;
    const std::string text =
        twoLineText("X = ", text_.text(yField - 1), "Y = ", text_.text(yField));
    label->setText(QString::fromStdString(text));
}

void ArcCentreWindow::setMode(ArcMode mode) {
    mode_ = mode;
    const bool points = mode != ArcMode::FindRadius;
    text_.setEnabled(0, kYEnd, points);
    longArc_->setEnabled(points);
    text_.field(kJDistance)->setFocusPolicy(points ? Qt::ClickFocus : Qt::StrongFocus);
    for (int i = 0; i < 3; ++i)
        setForeColor(modes_[i], modes_[i]->isChecked() ? kRed : kBlack);
    QLineEdit* first = text_.field(points ? 0 : kIDistance);
    setFirstFocus(first);
    first->setFocus(Qt::OtherFocusReason);
    drawSketch();
}

// I and J standing on the screen always belong to the arc the box asks for.
void ArcCentreWindow::longArcToggled() {
    const QString upper = upperLabel_->text();
    upperLabel_->setText(rightLabel_->text());
    rightLabel_->setText(upper);
    drawSketch();
    if (buttons_[kCopy]->isEnabled())
        calc();
}

void ArcCentreWindow::activated() {
    drawSketch();
    CalculatorWindow::activated();
}

void ArcCentreWindow::drawSketch() {
    picture_->cls();
    picture_->setDrawColor(kRed);
    // The same two ends either way, so the point labels stay put: the short arc of a
    // third of a turn, or the long one round the other side.
    const bool longArc = longArc_->isChecked() && mode_ != ArcMode::FindRadius;
    const double from = longArc ? kArcEnd : 0;
    const double sweep = longArc ? 2 * kPi - kArcEnd : kArcEnd;
    constexpr int kSteps = 60;
    for (int step = 0; step < kSteps; ++step) {
        const QPointF a = onArc(from + sweep * step / kSteps);
        const QPointF b = onArc(from + sweep * (step + 1) / kSteps);
        picture_->line(a.x(), a.y(), b.x(), b.y());
    }
    if (mode_ == ArcMode::FindRadius)
        return;
    // A radius to where the move starts.
    const double startAngle = startsUpper() ? kArcEnd : longArc ? -0.05 : 0.05;
    const QPointF start = onArc(startAngle);
    picture_->line(kCentreX, kCentreY, start.x(), start.y());
}

void ArcCentreWindow::calc() {
    if (mode_ == ArcMode::FindRadius) {
        text_.setText(kRadius, radiusFromCentre(text_.text(kIDistance), text_.text(kJDistance)));
        return;
    }
    const ArcCentre centre =
        arcCentre(mode_, entries_.exact(text_.texts<5>(0)), longArc_->isChecked());
    showCentre(centre);
    if (centre.refusal)
        services().message(centre.refusal, kArcMessageTitle, Services::Buttons::Ok,
                           Services::Icon::Warning);
}

// A refused arc leaves no I and J behind to be printed or copied.
void ArcCentreWindow::showCentre(const ArcCentre& centre) {
    const bool found = centre.refusal == nullptr;
    text_.setText(kIDistance, centre.i);
    text_.setText(kJDistance, centre.j);
    markResults(found);
    resultLabel_->setText(
        found ? QString::fromStdString(twoLineText("I = ", centre.i, "J = ", centre.j))
              : QString());
    buttons_[kPrint]->setEnabled(found);
    buttons_[kCopy]->setEnabled(found);
}

void ArcCentreWindow::markResults(bool on) {
    for (int i : {kIDistance, kJDistance}) {
        setBold(text_.caption(i), on);
        setForeColor(text_.caption(i), on ? kRed : kBlack);
    }
}

void ArcCentreWindow::copyBlock() {
    const std::string block = arcBlock(mode_, text_.text(2), text_.text(kYEnd),
                                       text_.text(kIDistance), text_.text(kJDistance));
    if (!block.empty())
        services().copyText(QString::fromStdString(block));
}

void ArcCentreWindow::clear() {
    text_.clear(0, kJDistance);
    markResults(false);
    upperLabel_->clear();
    rightLabel_->clear();
    resultLabel_->clear();
    buttons_[kPrint]->setEnabled(false);
    buttons_[kCopy]->setEnabled(false);
    QLineEdit* first = text_.field(0)->isEnabled() ? text_.field(0) : text_.field(kIDistance);
    first->setFocus(Qt::OtherFocusReason);
}

void ArcCentreWindow::print() {
    printWithConfirmation(services(), [this] {
        return arcCentreReport(mode_, longArc_->isChecked(), text_.texts<7>(0));
    });
}

} // namespace qm
