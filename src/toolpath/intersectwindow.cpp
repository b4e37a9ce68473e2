#include "toolpath/intersectwindow.h"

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
      close_(makeButton(this, "cmdclose", "Cl&ose")), calc_(context.services.lengthUnit()) {
    setWindowTitle("Two Lines Intersect");
    picture_->setObjectName("Picture1");
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->setFixedSize(twipsToPixels(4200), twipsToPixels(4460));
    setForeColor(spaceBarHint_, kRed);
    setBackColor(spaceBarHint_, kWhite);
    buildLayout();
    setUpFields();
    connect(print_, &QPushButton::clicked, this, &IntersectWindow::print);
    connect(clear_, &QPushButton::clicked, this, [this] {
        calc_.useUnit(services().lengthUnit());
        showReply(calc_.clear());
    });
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    setFirstFocus(text_.field(0));
    showReply(calc_.reset());
}

void IntersectWindow::beforeShow(const QString&) {
    if (calc_.sizesOnShowing())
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
    for (int i = 0; i < IntersectCalculator::kFields; ++i) {
        QLineEdit* field = text_.field(i);
        (new EntryField(field, text_.caption(i)))
            ->onLeave([this, i] { showReply(calc_.leave(i, text_.text(i))); })
            .onEnter([this, i] { showReply(calc_.enter(i, text_.texts<19>(0))); });
        if (i > 0)
            setTabOrder(text_.field(i - 1), field);
    }
    setTabOrder(text_.field(IntersectCalculator::kFields - 1), picture_);
}

bool IntersectWindow::windowKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && picture_->hasFocus()) {
        showReply(calc_.nextCorner());
        return true;
    }
    return false;
}

void IntersectWindow::showReply(const Reply& reply) {
    apply(reply);
    // A field once left shows centred, as does the crossing.
    for (int field : calc_.centred())
        text_.field(field)->setAlignment(Qt::AlignCenter);
    switch (calc_.drawing()) {
    case IntersectCalculator::Drawing::Clear:
        picture_->cls();
        break;
    case IntersectCalculator::Drawing::Lines:
        drawLines();
        break;
    case IntersectCalculator::Drawing::Corner:
        drawCorner();
        break;
    case IntersectCalculator::Drawing::Keep:
        break;
    }
}

// Y points up: every point (x, y) is plotted at (x, -y).
void IntersectWindow::drawLines() {
    const View view = drawingView(calc_.crossing());
    const double width = view.width, height = view.height;
    picture_->cls();
    picture_->setScale(view.left, view.top, width, height);
    picture_->setDrawWidth(1);
    picture_->setDashDot(true);
    picture_->setDrawColor(kRed);
    picture_->line(-width, 0, width, 0);
    picture_->line(0, height, 0, -height);
    picture_->setDashDot(false);
    const TwoLines& l = calc_.crossing().lines;
    picture_->line(l.x1, -l.y1, l.x2, -l.y2, kGreen);
    picture_->line(l.x3, -l.y3, l.x4, -l.y4, kBlue);
}

void IntersectWindow::drawCornerLines(int corner, unsigned color) {
    const Tangents& tangents = calc_.tangents();
    const Intersection& at = calc_.crossing();
    const CornerPoints p =
        cornerPoints(tangents.corners[corner - 1], tangents.radius, {at.xi, at.yi});
    picture_->line(p.centre.x, -p.centre.y, p.onLine2.x, -p.onLine2.y, color);
    picture_->line(p.centre.x, -p.centre.y, p.onLine1.x, -p.onLine1.y, color);
}

void IntersectWindow::drawCorner() {
    // White over the other corners first, so that nothing wipes out the current one.
    const int shown = calc_.corner();
    drawCornerLines(calc_.previousCorner(), kWhite);
    for (int corner = 1; corner <= 4; ++corner) {
        if (corner != shown)
            drawCutter(corner, kWhite);
    }
    drawCutter(shown, kBlack);
    drawCornerLines(shown, kRed);
}

void IntersectWindow::drawCutter(int corner, unsigned color) {
    const Tangents& tangents = calc_.tangents();
    const Intersection& at = calc_.crossing();
    const CornerPoints p =
        cornerPoints(tangents.corners[corner - 1], tangents.radius, {at.xi, at.yi});
    picture_->circle(p.centre.x, -p.centre.y, tangents.radius, color);
}

void IntersectWindow::print() {
    printWithConfirmation(services(), [this] { return calc_.report(text_.texts<19>(0)); });
}

} // namespace qm
