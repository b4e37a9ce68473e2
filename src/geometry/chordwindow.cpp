#include "geometry/chordwindow.h"

#include "ui/strings.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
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

// Sketch coordinates: a shaft of radius 1 about the origin, a chord above it.
constexpr double kSketchChordY = -0.55;

void placeLabel(QLabel* label, QWidget* box, double x, double y) {
    label->adjustSize();
    label->move(static_cast<int>((x + 1.5) / 3.0 * box->width()),
                static_cast<int>((y + 1.4) / 2.8 * box->height()));
}

} // namespace

ChordWindow::ChordWindow(WindowContext context) : CalculatorWindow(context, "frmchord") {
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
    sketch_->setFixedSize(260, 240);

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
    sketch_->setScale(-1.5, -1.4, 3.0, 2.8);
    const double half = std::sqrt(1 - kSketchChordY * kSketchChordY);
    sketch_->circle(0, 0, 1);
    sketch_->line(-half, kSketchChordY, half, kSketchChordY);
    sketch_->line(0, -1, 0, kSketchChordY);
    sketch_->line(0, 0, -half, kSketchChordY);
    sketch_->line(0, 0, half, kSketchChordY);
    sketch_->line(0, 0, 1, 0);
    sketchRadius_ = makeLabel(sketch_, "pctlblradius", "");
    sketchLength_ = makeLabel(sketch_, "pctlbllength", "");
    sketchHeight_ = makeLabel(sketch_, "pctlblheight", "");
    sketchAngle_ = makeLabel(sketch_, "pctlblangle", "");
    resetSketchLabels();
}

void ChordWindow::resetSketchLabels() {
    sketchHeight_->setText(" Height ");
    sketchLength_->setText(" Length ");
    sketchAngle_->setText(" Chord Angle ");
    sketchRadius_->setText(" Radius ");
    placeLabel(sketchHeight_, sketch_, 0.05, -1.3);
    placeLabel(sketchLength_, sketch_, -0.5, -0.5);
    placeLabel(sketchAngle_, sketch_, -0.6, -0.2);
    placeLabel(sketchRadius_, sketch_, 0.2, 0.05);
}

void ChordWindow::connectFields() {
    (new EntryField(radius_, radiusCaption_))->onLeave([this] { leaveRadius(); });
    (new EntryField(length_, lengthCaption_))->evaluated().afterLeave([this] {
        show(solveAfterLength(fields()));
    });
    (new EntryField(height_, heightCaption_))->evaluated().afterLeave([this] {
        show(solveAfterHeight(fields()));
    });
    (new EntryField(angle_, angleCaption_))->evaluated().enterFocuses(clear_).afterLeave([this] {
        leaveAngle();
    });
    (new EntryField(arcLength_))->onLeave([] {});
    connect(print_, &QPushButton::clicked, this, &ChordWindow::print);
    connect(clear_, &QPushButton::clicked, this, &ChordWindow::clear);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

ChordFields ChordWindow::fields() const {
    return {textOf(radius_), textOf(length_), textOf(height_), textOf(angle_)};
}

void ChordWindow::leaveRadius() {
    radius_->setText(qs(chordRadiusText(textOf(radius_))));
}

void ChordWindow::leaveAngle() {
    if (chordNeedsRadius(fields())) {
        services().message("Must Have a Shaft Radius", "Wait a Minute");
        radius_->setFocus(Qt::OtherFocusReason);
    }
    runCalc();
}

void ChordWindow::runCalc() {
    show({true, solveChord(fields())});
}

void ChordWindow::show(const ChordOutcome& outcome) {
    if (!outcome.ran)
        return;
    const ChordSolution& s = outcome.solution;
    if (s.failed) {
        services().message(" You Have Entered Insufficent or Incorrect Infomation",
                           "Wait a Minute !");
        clear();
        return;
    }
    // The focus moves on first, so that no field's leave rule rewrites the results.
    clear_->setFocus(Qt::OtherFocusReason);
    radius_->setText(qs(s.radius));
    length_->setText(qs(s.length));
    height_->setText(qs(s.height));
    angle_->setText(qs(s.angle));
    arcLength_->setText(qs(s.arcLength));
    centreToChord_->setText(qs(s.centreToChord));
    sketchHeight_->setText(height_->text());
    sketchLength_->setText(length_->text());
    sketchRadius_->setText(radius_->text() + " R");
    sketchAngle_->setText(angle_->text() + " Deg");
    for (QLabel* label : {sketchHeight_, sketchLength_, sketchRadius_, sketchAngle_})
        label->adjustSize();
    print_->setEnabled(true);
}

void ChordWindow::clear() {
    for (QLineEdit* field : {radius_, length_, height_, angle_, arcLength_})
        field->clear();
    resetSketchLabels();
    print_->setEnabled(false);
    radius_->setFocus(Qt::OtherFocusReason);
}

void ChordWindow::print() {
    const ChordTexts texts{textOf(radius_),    textOf(length_),
                           textOf(height_),    textOf(angle_),
                           textOf(arcLength_), centreToChord_->text().toStdString()};
    printWithConfirmation(services(), [&] { return chordReport(texts); });
}

} // namespace qm
