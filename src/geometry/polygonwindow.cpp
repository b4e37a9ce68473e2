#include "geometry/polygonwindow.h"

#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

PolygonWindow::PolygonWindow(WindowContext context)
    : CalculatorWindow(context, "frmPolygon"), calc_(context.services.lengthUnit()) {
    setWindowTitle("Bar Dia For N Sided Regular Polygon");
    setCloseKey(false);
    const char* captions[] = {"Number of Sides",
                              "                 Dist Over Flats   or Dia of Inscribed Circle ",
                              "Bar Dia Required", "Length of Side "};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        // The written captions pad with blanks for a fixed-width box; a wrapping label
        // would draw them as a ragged first line.
        captions_[i] = makeLabel(this, arrayName("Label1", i), QString(captions[i]).simplified());
        captions_[i]->setWordWrap(true);
        fields_[i] = makeField(this, arrayName("Text1", i));
        grid->addWidget(captions_[i], i, 0);
        grid->addWidget(fields_[i], i, 1);
    }
    drawing_ = new PictureBox(this);
    drawing_->setObjectName("pctPoly");
    drawing_->setFixedSize(240, 240);
    clear_ = makeButton(this, "cmdclear", "&Clear");
    close_ = makeButton(this, "cmdclose", "C&lose");

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addWidget(drawing_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clear_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    for (int i = 0; i < 4; ++i)
        connectField(i);
    connect(clear_, &QPushButton::clicked, this, [this] {
        calc_.useUnit(services().lengthUnit());
        showReply(calc_.clear());
    });
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    setFirstFocus(fields_[0]);
}

void PolygonWindow::connectField(int index) {
    using Field = PolygonCalculator::Field;
    const auto field = static_cast<Field>(index);
    (new EntryField(fields_[index], captions_[index]))
        ->afterEnter([this, field] { apply(calc_.enter(field)); })
        .onEnter([this] { apply(calc_.pressEnter(texts())); })
        .onLeave([this, field] { showReply(calc_.leave(field, texts())); });
}

PolygonFields PolygonWindow::texts() const {
    return {textOf(fields_[0]), textOf(fields_[1]), textOf(fields_[2]), textOf(fields_[3])};
}

void PolygonWindow::showReply(const Reply& reply) {
    draw(calc_.solution());
    apply(reply);
}

void PolygonWindow::draw(const PolygonSolution& s) {
    drawing_->cls();
    const double d = s.barDiameter;
    if (!s.ok || !(d > 0))
        return;
    const double size = 2.25 * d;
    drawing_->setScale(-size / 2, -size / 2, size, size);
    drawing_->circle(0, 0, d, kGreen);
    drawing_->circle(0, 0, s.flats, kBlue);
    drawing_->line(-d / 4, 0, d / 4, 0, kRed);
    drawing_->line(0, -d / 4, 0, d / 4, kRed);
    const auto path = polygonPath(s.barDiameter, s.sides);
    for (size_t i = 1; i < path.size(); ++i)
        drawing_->line(path[i - 1].x, path[i - 1].y, path[i].x, path[i].y, kBlack);
}

} // namespace qm
