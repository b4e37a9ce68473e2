#include "toolpath/arccentrewindow.h"

#include "common/angles.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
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

constexpr int kJDistance = 6;

enum Command { kCalc, kClose, kClear, kPrint, kCopy };

// The sketch, in twips: an arc of a third of a turn about a fixed centre, low enough
// that the label of its upper end stays clear of it at a larger font.
constexpr int kSketchWidth = 5400;
constexpr int kSketchHeight = 3400;
constexpr double kCentreX = 1800, kCentreY = 2000, kArcRadius = 1250;
constexpr double kArcEnd = 2.094;

QPointF onArc(double angle) {
    return {kCentreX + kArcRadius * std::cos(angle), kCentreY - kArcRadius * std::sin(angle)};
}

void pictureLabel(QWidget* picture, const QString& name, int xTwips, int yTwips) {
    QLabel* label = makeLabel(picture, name, "");
    label->move(twipsToPixels(xTwips), twipsToPixels(yTwips));
    label->resize(twipsToPixels(1600), twipsToPixels(540));
}

} // namespace

ArcCentreWindow::ArcCentreWindow(WindowContext context)
    : CalculatorWindow(context, "frmIJ"),
      text_(this, {"X Start", "Y Start", "X End", "Y End", "Radius", "I Distance", "J Distance"}),
      modes_{new QRadioButton(arcModeCaption(ArcMode::G02), this),
             new QRadioButton(arcModeCaption(ArcMode::G03), this),
             new QRadioButton(arcModeCaption(ArcMode::FindRadius), this)},
      longArc_(new QCheckBox(QString::fromUtf8(kLongArcCaption), this)),
      rWord_(new QCheckBox(kRWordCaption, this)),
      buttons_{makeButton(this, arrayName("Command1", kCalc), "C&alc"),
               makeButton(this, arrayName("Command1", kClose), "C&lose"),
               makeButton(this, arrayName("Command1", kClear), "&Clear"),
               makeButton(this, arrayName("Command1", kPrint), "&Print"),
               makeButton(this, arrayName("Command1", kCopy), "Copy Results as NC Code")},
      picture_(new PictureBox(this)), calc_(context.services.lengthUnit()) {
    setWindowTitle("I & J Centres");
    setCloseKey(false);
    picture_->setObjectName("Picture1");
    picture_->setFixedSize(twipsToPixels(kSketchWidth), twipsToPixels(kSketchHeight));
    picture_->setScale(0, 0, kSketchWidth, kSketchHeight);
    // The start of a clockwise arc, the start of a counter-clockwise one, I and J.
    pictureLabel(picture_, "Label3", 60, 60);
    pictureLabel(picture_, "Label4", 3200, 1750);
    pictureLabel(picture_, "Label5", 1900, 2100);
    for (int i = 0; i < 3; ++i)
        modes_[i]->setObjectName(arrayName("Option1", i));
    modes_[0]->setChecked(true);
    longArc_->setObjectName("chkLongArc");
    rWord_->setObjectName("chkRWord");
    setForeColor(modes_[0], kRed);
    buttons_[kPrint]->setEnabled(false);
    buttons_[kCopy]->setEnabled(false);
    text_.reserveBoldCaptions();
    buildLayout();
    setUpFields();

    const ArcMode modes[] = {ArcMode::G02, ArcMode::G03, ArcMode::FindRadius};
    for (int i = 0; i < 3; ++i) {
        connect(modes_[i], &QRadioButton::toggled, this, [this, mode = modes[i]](bool on) {
            if (on) {
                showReply(calc_.chooseMode(mode));
                drawSketch();
            }
        });
    }
    connect(longArc_, &QCheckBox::toggled, this, [this](bool on) {
        showReply(calc_.chooseLongArc(on, text_.texts<7>(0)));
        drawSketch();
    });
    connect(rWord_, &QCheckBox::toggled, this, [this](bool on) { calc_.chooseRWord(on); });
    connect(buttons_[kCalc], &QPushButton::clicked, this,
            [this] { showReply(calc_.calculate(text_.texts<7>(0))); });
    connect(buttons_[kClose], &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(buttons_[kClear], &QPushButton::clicked, this, [this] {
        calc_.useUnit(services().lengthUnit());
        showReply(calc_.clear());
    });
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
    modes->addWidget(rWord_);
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
        (new EntryField(text_.field(i), text_.caption(i)))
            ->afterEnter([this, i] { apply(calc_.enter(i)); })
            .onLeave([this, i] { apply(calc_.leave(i, text_.texts<7>(0))); });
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
    setTabOrder(longArc_, rWord_);
    // J is an entry only when the radius is looked for.
    text_.field(kJDistance)->setFocusPolicy(Qt::ClickFocus);
}

void ArcCentreWindow::showReply(const Reply& reply) {
    apply(reply);
    // J is an entry only when the radius is looked for.
    const bool findRadius = calc_.mode() == ArcMode::FindRadius;
    text_.field(kJDistance)->setFocusPolicy(findRadius ? Qt::StrongFocus : Qt::ClickFocus);
    setFirstFocus(findChild<QWidget*>(qs(calc_.firstField())));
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
    const ArcMode mode = calc_.mode();
    const bool longArc = calc_.longArc() && mode != ArcMode::FindRadius;
    const double from = longArc ? kArcEnd : 0;
    const double sweep = longArc ? 2 * kPi - kArcEnd : kArcEnd;
    constexpr int kSteps = 60;
    for (int step = 0; step < kSteps; ++step) {
        const QPointF a = onArc(from + sweep * step / kSteps);
        const QPointF b = onArc(from + sweep * (step + 1) / kSteps);
        picture_->line(a.x(), a.y(), b.x(), b.y());
    }
    if (mode == ArcMode::FindRadius)
        return;
    // A radius to where the move starts.
    const double startAngle = calc_.startsUpper() ? kArcEnd : longArc ? -0.05 : 0.05;
    const QPointF start = onArc(startAngle);
    picture_->line(kCentreX, kCentreY, start.x(), start.y());
}

void ArcCentreWindow::copyBlock() {
    const std::string block = calc_.block(text_.texts<7>(0));
    if (!block.empty())
        services().copyText(QString::fromStdString(block));
}

void ArcCentreWindow::print() {
    printWithConfirmation(services(), [this] { return calc_.report(text_.texts<7>(0)); });
}

} // namespace qm
