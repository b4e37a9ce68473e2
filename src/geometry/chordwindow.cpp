#include "geometry/chordwindow.h"

#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace qm {

namespace {

// Sketch coordinates: a shaft of radius 1 about the origin, a chord above it, room on
// the right for the radius written beside the end of its line.
constexpr double kSketchChordY = -0.55;
constexpr double kSketchLeft = -1.3;
constexpr double kSketchTop = -1.4;
constexpr double kSketchWidth = 3.6;
constexpr double kSketchHeight = 2.8;

void placeLabel(QLabel* label, QWidget* box, double x, double y) {
    label->adjustSize();
    label->move(static_cast<int>((x - kSketchLeft) / kSketchWidth * box->width()),
                static_cast<int>((y - kSketchTop) / kSketchHeight * box->height()));
}

} // namespace

ChordWindow::ChordWindow(WindowContext context)
    : CalculatorWindow(context, "frmchord"), calc_(context.services.lengthUnit()) {
    setWindowTitle("Chords");
    buildFields();
    buildSketch();
    connectFields();
    setFirstFocus(radius_);
}

void ChordWindow::buildFields() {
    radius_ = makeField(this, "txtradius");
    length_ = makeField(this, "txtlength");
    height_ = makeField(this, "txtheight");
    angle_ = makeField(this, "txtangle");
    arcLength_ = makeField(this, "txtarclength");
    radiusCaption_ = makeLabel(this, "lblradius", "Shaft Radius : ");
    lengthCaption_ = makeLabel(this, "lbllength", "Chord Length : ");
    heightCaption_ = makeLabel(this, "lblheight", "Chord Height : ");
    angleCaption_ = makeLabel(this, "lblangle", "Angle of Chord : ");
    arcCaption_ = makeLabel(this, "lblarclength", "Length of Arc : ");
    centreCaption_ = makeLabel(this, "Label2", "Centre 2 Chord :");
    centreToChord_ = makeLabel(this, "Label1", "");
    radius_->setToolTip(" A ' D' Suffix Will Cause Division by 2 ");
    print_ = makeButton(this, "cmdprint", "&Print");
    clear_ = makeButton(this, "cmdclear", "&Clear");
    close_ = makeButton(this, "cmdclose", "Cl&ose");
    print_->setEnabled(false);

    auto* grid = new QGridLayout;
    const std::pair<QLabel*, QWidget*> rows[] = {
        {radiusCaption_, radius_}, {lengthCaption_, length_}, {heightCaption_, height_},
        {angleCaption_, angle_},   {arcCaption_, arcLength_}, {centreCaption_, centreToChord_},
    };
    int row = 0;
    for (const auto& [caption, field] : rows) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row++, 1);
    }
    sketch_ = new PictureBox(this);
    sketch_->setObjectName("pctchord");
    sketch_->setFixedSize(310, 240);

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(sketch_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {print_, clear_, close_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void ChordWindow::buildSketch() {
    sketch_->setScale(kSketchLeft, kSketchTop, kSketchWidth, kSketchHeight);
    const double half = std::sqrt(1 - kSketchChordY * kSketchChordY);
    sketch_->circle(0, 0, 1);
    sketch_->line(-half, kSketchChordY, half, kSketchChordY);
    sketch_->line(0, -1, 0, kSketchChordY);
    sketch_->line(0, 0, -half, kSketchChordY);
    sketch_->line(0, 0, half, kSketchChordY);
    sketch_->line(0, 0, 1, 0);
    sketchRadius_ = makeLabel(sketch_, "pctlblradius", " Radius ");
    sketchLength_ = makeLabel(sketch_, "pctlbllength", " Length ");
    sketchHeight_ = makeLabel(sketch_, "pctlblheight", " Height ");
    sketchAngle_ = makeLabel(sketch_, "pctlblangle", " Chord Angle ");
    // Each label beside its line, none crossing one: the height above the shaft, the
    // length under the chord, the angle below and left of the centre where no line
    // runs, the radius beyond the end of its line.
    placeLabel(sketchHeight_, sketch_, 0.05, -1.3);
    placeLabel(sketchLength_, sketch_, -0.5, -0.5);
    placeLabel(sketchAngle_, sketch_, -0.95, 0.05);
    placeLabel(sketchRadius_, sketch_, 1.05, -0.09);
}

void ChordWindow::connectFields() {
    using Field = ChordCalculator::Field;
    const auto leave = [this](Field field) {
        return [this, field] { showReply(calc_.leave(field, fields())); };
    };
    (new EntryField(radius_, radiusCaption_))->onLeave(leave(Field::Radius));
    (new EntryField(length_, lengthCaption_))->onLeave(leave(Field::Length));
    (new EntryField(height_, heightCaption_))->onLeave(leave(Field::Height));
    (new EntryField(angle_, angleCaption_))->enterFocuses(clear_).onLeave([this] {
        showReply(calc_.leave(Field::Angle, fields()));
        showReply(calc_.calculate(fields()));
    });
    (new EntryField(arcLength_))->onLeave([] {});
    connect(print_, &QPushButton::clicked, this, &ChordWindow::print);
    connect(clear_, &QPushButton::clicked, this, [this] {
        calc_.useUnit(services().lengthUnit());
        showReply(calc_.clear());
    });
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

ChordFields ChordWindow::fields() const {
    return {textOf(radius_), textOf(length_), textOf(height_), textOf(angle_)};
}

void ChordWindow::showReply(const Reply& reply) {
    apply(reply);
    for (QLabel* label : {sketchHeight_, sketchLength_, sketchRadius_, sketchAngle_})
        label->adjustSize();
}

void ChordWindow::print() {
    printWithConfirmation(services(),
                          [this] { return calc_.report(fields(), textOf(arcLength_)); });
}

} // namespace qm
