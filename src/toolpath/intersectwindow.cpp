#include "toolpath/intersectwindow.h"

#include "common/entrytext.h"
#include "toolpath/fieldtext.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

constexpr int kYEndL2 = 7;
constexpr int kCutterDia = 10;
constexpr int kFirstCorner = 11;
constexpr int kAngleL1 = 17;
constexpr int kLastField = 18;

} // namespace

IntersectWindow::IntersectWindow(WindowContext context)
    : CalculatorWindow(context, "frmintersect"),
      text_(this, {"X Start L1", "Y Start L1", "X End L1", "Y End L1", "X Start L2", "Y Start L2",
                   "X End L2", "Y End L2", "X Intercept", "Y Intercept", "Cutter Dia", "X Centre",
                   "Y Centre", "Tangent1 X", "Tangent1 Y", "Tangent2 X", "Tangent2 Y", "Angle L1",
                   "Angle L2"}),
      picture_(new PictureBox(this)),
      spaceBarHint_(makeLabel(this, "Label2", " Press The SpaceBar ")),
      print_(makeButton(this, "cmdprint", "&Print")),
      clear_(makeButton(this, "cmdclear", "&Clear")),
      close_(makeButton(this, "cmdclose", "Cl&ose")), calc_(makeButton(this, "Command1", "Calc")),
      tangent_(makeButton(this, "cmdtangent", "tancalc")) {
    setWindowTitle("Two Lines Intersect");
    picture_->setObjectName("Picture1");
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->setFixedSize(twipsToPixels(4200), twipsToPixels(4460));
    setForeColor(spaceBarHint_, kRed);
    setBackColor(spaceBarHint_, kWhite);
    calc_->hide();
    tangent_->hide();
    buildLayout();
    setUpFields();
    connect(calc_, &QPushButton::clicked, this, &IntersectWindow::intersect);
    connect(tangent_, &QPushButton::clicked, this, &IntersectWindow::calcTangents);
    connect(print_, &QPushButton::clicked, this, &IntersectWindow::print);
    connect(clear_, &QPushButton::clicked, this, &IntersectWindow::clear);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    setFirstFocus(text_.field(0));
    resetFields();
}

void IntersectWindow::beforeShow(const QString&) {
    if (sized_)
        return;
    sized_ = true;
    setOuterWidthTwips(8950);
}

void IntersectWindow::buildLayout() {
    // The fields in pairs, X beside Y; the cutter diameter on a row of its own.
    static const int kRows[][2] = {{0, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},
                                   {10, -1}, {11, 12}, {13, 14}, {15, 16}, {17, 18}};
    auto* fields = new QGridLayout;
    int row = 0;
    for (const auto& pair : kRows) {
        for (int side = 0; side < 2; ++side) {
            if (pair[side] < 0)
                continue;
            text_.field(pair[side])->setFixedWidth(twipsToPixels(1100));
            fields->addWidget(text_.caption(pair[side]), row, side * 2);
            fields->addWidget(text_.field(pair[side]), row, side * 2 + 1);
        }
        ++row;
    }
    fields->setRowStretch(row, 1);

    auto* drawing = new QVBoxLayout;
    drawing->addWidget(picture_);
    drawing->addWidget(spaceBarHint_, 0, Qt::AlignHCenter);
    drawing->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(drawing);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(clear_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void IntersectWindow::setUpFields() {
    for (int i = 0; i <= kLastField; ++i) {
        QLineEdit* field = text_.field(i);
        (new EntryField(field, text_.caption(i)))
            ->onLeave([this, field, i] {
                field->setAlignment(Qt::AlignCenter);
                text_.setText(i, trimmedPatternText(text_.text(i), kInterceptPattern));
            })
            .onEnter([this, i] { enterPressed(i); });
        if (i > 0)
            setTabOrder(text_.field(i - 1), field);
    }
    setTabOrder(text_.field(kLastField), picture_);
}

bool IntersectWindow::windowKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && picture_->hasFocus()) {
        showNextCorner();
        return true;
    }
    return false;
}

// Once the last co-ordinate is in, Enter anywhere works the crossing out again;
// before that it works out the field's expression and moves on.
void IntersectWindow::enterPressed(int index) {
    if (!text_.field(kYEndL2)->text().isEmpty()) {
        calc_->click();
    } else {
        text_.setText(index, evaluatedText(text_.text(index)));
        sendTab(text_.field(index));
    }
    if (fieldValue(text_.field(kCutterDia)) > 0)
        tangent_->click();
}

void IntersectWindow::intersect() {
    at_ = intersectLines(text_.texts<8>(0));
    hasTangents_ = false; // corners of other lines are no use
    if (at_.refusal) {
        services().message(at_.refusal, "The Quenmark");
        clear();
        return;
    }
    for (int i : {8, 9}) {
        text_.field(i)->setAlignment(Qt::AlignCenter);
        text_.setText(i, i == 8 ? at_.xText : at_.yText);
    }
    drawLines();
    setResultsEnabled(true);
    text_.field(kCutterDia)->setFocus(Qt::OtherFocusReason);
}

// Y points up: every point (x, y) is plotted at (x, -y).
void IntersectWindow::drawLines() {
    const View view = drawingView(at_);
    const double width = view.width, height = view.height;
    picture_->cls();
    picture_->setScale(view.left, view.top, width, height);
    picture_->setDrawWidth(1);
    picture_->setDashDot(true);
    picture_->setDrawColor(kRed);
    picture_->line(-width, 0, width, 0);
    picture_->line(0, height, 0, -height);
    picture_->setDashDot(false);
    const TwoLines& l = at_.lines;
    picture_->line(l.x1, -l.y1, l.x2, -l.y2, kGreen);
    picture_->line(l.x3, -l.y3, l.x4, -l.y4, kBlue);
}

void IntersectWindow::calcTangents() {
    tangents_ = tangentPoints(at_, text_.text(kCutterDia));
    hasTangents_ = true;
    print_->setEnabled(true);
    spaceBarHint_->show();
    text_.setText(kAngleL1, tangents_.angle1);
    text_.setText(kAngleL1 + 1, tangents_.angle2);
    picture_->setFocus(Qt::OtherFocusReason);
}

void IntersectWindow::drawCornerLines(int corner, unsigned color) {
    const CornerPoints p =
        cornerPoints(tangents_.corners[corner - 1], tangents_.radius, {at_.xi, at_.yi});
    picture_->line(p.centre.x, -p.centre.y, p.onLine2.x, -p.onLine2.y, color);
    picture_->line(p.centre.x, -p.centre.y, p.onLine1.x, -p.onLine1.y, color);
}

void IntersectWindow::showNextCorner() {
    // Every press counts, also before there are corners to show.
    const int previous = corner_;
    corner_ = static_cast<short>(nextCorner(corner_));
    if (!hasTangents_)
        return;
    const CornerPoints shown =
        cornerPoints(tangents_.corners[corner_ - 1], tangents_.radius, {at_.xi, at_.yi});
    const auto texts = cornerTexts(shown);
    for (int i = 0; i < 6; ++i)
        text_.setText(kFirstCorner + i, texts[i]);

    // White over the other corners first, so that nothing wipes out the current one.
    drawCornerLines(previous, kWhite);
    for (int corner = 1; corner <= 4; ++corner) {
        if (corner != corner_)
            drawCutter(corner, kWhite);
    }
    drawCutter(corner_, kBlack);
    drawCornerLines(corner_, kRed);
}

void IntersectWindow::drawCutter(int corner, unsigned color) {
    const CornerPoints p =
        cornerPoints(tangents_.corners[corner - 1], tangents_.radius, {at_.xi, at_.yi});
    picture_->circle(p.centre.x, -p.centre.y, tangents_.radius, color);
}

void IntersectWindow::setResultsEnabled(bool on) {
    text_.setEnabled(kCutterDia, kLastField, on);
}

// The corner counter carries on where it was.
void IntersectWindow::resetFields() {
    text_.clear(0, kLastField);
    picture_->cls();
    print_->setEnabled(false);
    setResultsEnabled(false);
    spaceBarHint_->hide();
    hasTangents_ = false;
}

void IntersectWindow::clear() {
    resetFields();
    text_.field(0)->setFocus(Qt::OtherFocusReason);
}

void IntersectWindow::print() {
    printWithConfirmation(
        services(), [this] { return intersectionReport(text_.texts<19>(0), tangents_, corner_); });
}

} // namespace qm
