#include "geometry/polygonwindow.h"

#include "geometry/polygon.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/services.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

constexpr int kSides = 0;
constexpr int kFlats = 1;
constexpr int kDiameter = 2;
constexpr int kSide = 3;

constexpr const char* kTooFewSides = "Polygon Must Have at Least Three(3) Sides";

} // namespace

PolygonWindow::PolygonWindow(WindowContext context) : CalculatorWindow(context, "frmPolygon") {
    setWindowTitle("Bar Dia For N Sided Regular Polygon");
    setCloseKey(false);
    const char* captions[] = {"Number of Sides",
                              "                 Dist Over Flats   or Dia of Inscribed Circle ",
                              "Bar Dia Required", "Length of Side "};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        captions_[i] = makeLabel(this, arrayName("Label1", i), captions[i]);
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
    connect(clear_, &QPushButton::clicked, this, &PolygonWindow::clear);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    setFirstFocus(fields_[kSides]);
}

void PolygonWindow::connectField(int index) {
    QLineEdit* field = fields_[index];
    QLabel* caption = captions_[index];
    auto& entry = (new EntryField(field, caption))->evaluated();
    entry.afterEnter([caption] { setBold(caption, true); }).onEnter([this, field] {
        enterPressed(field);
    });
    entry.afterLeave([this, index, field, caption] {
        setBold(caption, false);
        if (index == kSides)
            field->setText(QString::fromStdString(polygonSidesText(field->text().toStdString())));
        else if (index == kFlats)
            calc();
    });
}

void PolygonWindow::enterPressed(QLineEdit* field) {
    if (polygonHasSides(fields_[kSides]->text().toStdString())) {
        sendTab(field);
        return;
    }
    services().message(kTooFewSides, "Wait a Minute !");
    SelectAllText(fields_[kSides]);
}

void PolygonWindow::calc() {
    drawing_->cls();
    const PolygonSolution solution =
        solvePolygon(fields_[kSides]->text().toStdString(), fields_[kFlats]->text().toStdString());
    if (!solution.ok) {
        fields_[kDiameter]->clear();
        fields_[kSide]->clear();
        if (solution.tooFewSides)
            services().message(kTooFewSides, "Wait a Minute !");
        return;
    }
    fields_[kDiameter]->setText(QString::fromStdString(solution.diameter));
    fields_[kSide]->setText(QString::fromStdString(solution.side));
    draw(solution);
}

void PolygonWindow::draw(const PolygonSolution& s) {
    const double d = s.barDiameter;
    if (!(d > 0))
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

void PolygonWindow::clear() {
    for (QLineEdit* field : fields_)
        field->clear();
    drawing_->cls();
    fields_[kSides]->setFocus(Qt::OtherFocusReason);
}

} // namespace qm
