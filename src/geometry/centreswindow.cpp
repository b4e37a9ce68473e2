#include "geometry/centreswindow.h"

#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// Every sketch is drawn on a 4 by 3 scale, a unit as many pixels as the font needs
// for a value to fit the narrowest gap one is written into (0.85 of a unit, between
// the countersink wall and its depth line).
constexpr double kSketchWidth = 4;
constexpr double kSketchHeight = 3;
constexpr double kNarrowestGap = 0.85;

double sketchUnit(const QWidget* parent, double least) {
    const int widest = QFontMetrics(parent->font()).horizontalAdvance("- 88.8888 ");
    return std::max(least, std::ceil(widest / kNarrowestGap));
}

// `roomRight` more units beyond the drawing for a value written right of it.
PictureBox* makeSketch(QWidget* parent, const QString& name, double least = 60,
                       double roomRight = 0) {
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    const double unit = sketchUnit(parent, least);
    const double width = kSketchWidth + roomRight;
    box->setFixedSize(static_cast<int>(std::ceil(width * unit)),
                      static_cast<int>(std::ceil(kSketchHeight * unit)));
    box->setScale(0, 0, width, kSketchHeight);
    box->setProperty("unit", unit);
    return box;
}

// Sized to its text and kept inside the sketch, starting where it was placed.
void fitSketchLabel(QLabel* label) {
    label->adjustSize();
    const QWidget* box = label->parentWidget();
    const int x = label->property("anchorX").toInt(), y = label->property("anchorY").toInt();
    label->move(std::max(0, std::min(x, box->width() - label->width())),
                std::max(0, std::min(y, box->height() - label->height())));
}

QLabel* sketchLabel(PictureBox* box, const QString& name, const QString& caption, double x,
                    double y) {
    QLabel* label = makeLabel(box, name, caption);
    const double unit = box->property("unit").toDouble();
    label->setProperty("anchorX", static_cast<int>(x * unit));
    label->setProperty("anchorY", static_cast<int>(y * unit));
    fitSketchLabel(label);
    return label;
}

// A caption beside its field, in the next row of a grid.
void addRow(QGridLayout* grid, QWidget* field, QLabel* caption, bool captionFirst) {
    const int row = grid->rowCount();
    grid->addWidget(field, row, captionFirst ? 1 : 0);
    grid->addWidget(caption, row, captionFirst ? 0 : 1);
}

void drawCentreDrill(PictureBox* box) {
    box->line(0.2, 1.0, 3.8, 1.0);
    box->line(1.2, 1.0, 1.8, 1.9);
    box->line(2.8, 1.0, 2.2, 1.9);
    box->line(1.8, 1.9, 1.8, 2.6);
    box->line(2.2, 1.9, 2.2, 2.6);
    box->line(1.8, 2.6, 2.2, 2.6);
    box->line(1.2, 0.7, 2.8, 0.7);
    box->line(3.3, 1.0, 3.3, 2.6);
    box->line(2.2, 2.6, 3.4, 2.6);
}

void drawScrewHeads(PictureBox* box) {
    // A flat head on the left, a socket cap head on the right, both over their shank.
    box->line(0.3, 0.6, 1.7, 0.6);
    box->line(0.3, 0.6, 0.75, 1.1);
    box->line(1.7, 0.6, 1.25, 1.1);
    box->line(0.75, 1.1, 0.75, 2.3);
    box->line(1.25, 1.1, 1.25, 2.3);
    box->line(2.2, 0.6, 3.4, 0.6);
    box->line(2.2, 0.6, 2.2, 1.3);
    box->line(3.4, 0.6, 3.4, 1.3);
    box->line(2.2, 1.3, 3.4, 1.3);
    box->line(2.55, 1.3, 2.55, 2.3);
    box->line(3.05, 1.3, 3.05, 2.3);
}

} // namespace

CentresWindow::CentresWindow(WindowContext context)
    : CalculatorWindow(context, "frmcentrs"), calc_(context.services.lengthUnit()) {
    setWindowTitle("Centres");
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("SSIndxCentre");
    tabs_->addTab(buildCentreTab(), "Cen&tre Drills");
    tabs_->addTab(buildChamferTab(), "C&hamfers");
    tabs_->addTab(buildScrewTab(), "Scre&w Heads");

    print_ = makeButton(this, "cmdPrint", "&Print");
    clear_ = makeButton(this, "cmdclear", "&Clear");
    close_ = makeButton(this, "cmdclose", "Cl&ose");
    clipboardText_ = makeField(this, "Text1");
    clipboardText_->setText("Text1");
    clipboardText_->hide();
    print_->hide();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {print_, clear_, close_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);

    connectCentreTab();
    connectChamferTab();
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            showReply(calc_.showTab(static_cast<CentresTab>(index)));
    });
    connect(print_, &QPushButton::clicked, this, &CentresWindow::print);
    connect(clear_, &QPushButton::clicked, this, [this] {
        showReply(calc_.useUnit(services().lengthUnit()));
        showReply(calc_.clear());
    });
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);

    showReply(calc_.start(loadTable(services(), "Scru_Hd.Dat", 6).records));
}

QWidget* CentresWindow::buildCentreTab() {
    auto* page = new QWidget;
    centreSizes_ = new QComboBox(page);
    centreSizes_->setObjectName("cbocentre");
    bodyDia_ = makeLabel(page, "lblbody_dia", "");
    drillDia_ = makeLabel(page, "lbldrill_dia", "");
    drillLength_ = makeLabel(page, "lbldrill_length", "");
    chamferDia_ = makeField(page, "txtchamferdia");
    chamferCaption_ = makeLabel(page, "lblchamferdia", ": Chamfer Dia");
    centreDepth_ = makeField(page, "lblcentre_depth");

    auto* grid = new QGridLayout;
    grid->addWidget(centreSizes_, 0, 0, 1, 2);
    addRow(grid, bodyDia_, makeLabel(page, "lblbodydia", ": Body Dia"), false);
    addRow(grid, drillDia_, makeLabel(page, "lbldrilldia", ": Drill Dia"), false);
    addRow(grid, drillLength_, makeLabel(page, "lbldrilllength", ": Drill Length"), false);
    addRow(grid, chamferDia_, chamferCaption_, false);
    addRow(grid, centreDepth_, makeLabel(page, "lbldepth", ": Total Depth"), false);

    // The depth is written right of its dimension line, beyond the drawing.
    PictureBox* sketch = makeSketch(page, "pctcentre", 60, 0.5);
    drawCentreDrill(sketch);
    sketchChamfer_ = sketchLabel(sketch, "lblcdchamdia", " Chamfer Dia ", 1.3, 0.25);
    sketchDepth_ = sketchLabel(sketch, "lblcdrilldepth", " Depth ", 3.35, 1.6);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(sketch);
    return page;
}

QWidget* CentresWindow::buildChamferTab() {
    auto* page = new QWidget;
    holeDia_ = makeField(page, "txtcsinkholedia");
    sinkDia_ = makeField(page, "txtcsinkdia");
    sinkAngle_ = makeField(page, "txtcsinkangle");
    sinkDepth_ = makeField(page, "txtcsinkdepth");
    ballDia_ = makeField(page, "txtBallDia");
    ballHeight_ = makeField(page, "txtheight");

    auto* grid = new QGridLayout;
    const std::pair<QLineEdit*, QLabel*> rows[] = {
        {holeDia_, makeLabel(page, "lblcsinkholedia", " Hole Dia : ")},
        {sinkDia_, makeLabel(page, "lblcsinkdia", "C'Sink Dia : ")},
        {sinkAngle_, makeLabel(page, "lblcsinkangle", "C'Sink Angle : ")},
        {sinkDepth_, makeLabel(page, "lblcsinkdepth", "C'Sink Depth : ")},
        {ballDia_, makeLabel(page, "Label2", "Ball Dia : ")},
        {ballHeight_, makeLabel(page, "Label3", "Height : ")},
    };
    for (const auto& [field, caption] : rows) {
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        addRow(grid, field, caption, true);
    }

    sinkSketch_ = makeSketch(page, "pctchamfer");
    sketchSink_ = sketchLabel(sinkSketch_, "lblcsink_dia", " C'Sink Dia ", 1.45, 0.1);
    sketchHole_ = sketchLabel(sinkSketch_, "lblhole_dia", " Hole Dia ", 1.5, 2.65);
    sketchSinkDepth_ = sketchLabel(sinkSketch_, "lblcsink_depth", " Depth ", 3.05, 1.4);
    sketchHeight_ = sketchLabel(sinkSketch_, "pctHeight", "", 3.1, 0.72);
    sketchHeight_->hide();
    drawCountersink(false);

    auto* layout = new QHBoxLayout(page);
    layout->addLayout(grid);
    layout->addWidget(sinkSketch_);
    return page;
}

QWidget* CentresWindow::buildScrewTab() {
    auto* page = new QWidget;
    screwSizes_ = new QComboBox(page);
    screwSizes_->setObjectName("cboscrew");
    PictureBox* sketch = makeSketch(page, "pctscrewhd", 80);
    drawScrewHeads(sketch);
    sketchLabel(sketch, "Label1", " Bolt Dia ", 1.5, 1.65);
    const char* names[] = {"lblscrewdia", "lblfhdia", "lblfhhite", "lblhddia", "lblhdhite"};
    // The flat head's height sits low beside its slanted side, clear of the cap head.
    const double places[][2] = {{1.5, 1.9}, {0.7, 0.25}, {1.62, 0.8}, {2.55, 0.25}, {3.45, 0.8}};
    for (size_t i = 0; i < screwValues_.size(); ++i) {
        screwValues_[i] = sketchLabel(sketch, names[i], "", places[i][0], places[i][1]);
        screwValues_[i]->setCursor(Qt::PointingHandCursor);
        screwValues_[i]->setToolTip("Click to copy");
    }
    flatHeadAngle_ = sketchLabel(sketch, "lblscruheadangle", "", 0.1, 2.45);
    connect(screwSizes_, &QComboBox::currentIndexChanged, this,
            [this](int index) { showReply(calc_.chooseScrew(index)); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(screwSizes_);
    layout->addWidget(sketch);
    return page;
}

void CentresWindow::connectCentreTab() {
    using Field = CentresCalculator::Field;
    connect(centreSizes_, &QComboBox::currentIndexChanged, this,
            [this](int index) { showReply(calc_.chooseCentre(index)); });
    (new EntryField(chamferDia_, chamferCaption_))->enterFocuses(clear_).onLeave([this] {
        showReply(calc_.leave(Field::Chamfer, centreSizes_->currentIndex(), countersinkTexts(),
                              textOf(chamferDia_)));
    });
    connect(chamferDia_, &QLineEdit::textChanged, this, [this] {
        showReply(calc_.chamferChanged(centreSizes_->currentIndex(), textOf(chamferDia_)));
    });
    (new EntryField(centreDepth_))->onLeave([] {});
}

void CentresWindow::connectChamferTab() {
    using Field = CentresCalculator::Field;
    const auto caption = [this](const char* name) { return findChild<QLabel*>(name); };
    const auto leave = [this](Field field) {
        return [this, field] {
            showReply(calc_.leave(field, centreSizes_->currentIndex(), countersinkTexts(),
                                  textOf(chamferDia_)));
        };
    };
    (new EntryField(holeDia_, caption("lblcsinkholedia")))
        ->enterFocuses(sinkDia_)
        .onLeave(leave(Field::Hole));
    (new EntryField(sinkDia_, caption("lblcsinkdia")))
        ->enterFocuses(sinkAngle_)
        .onLeave(leave(Field::Sink));
    (new EntryField(sinkAngle_, caption("lblcsinkangle")))->enterFocuses(ballDia_).onLeave([] {});
    (new EntryField(ballDia_, caption("Label2")))
        ->onEnter([this] { showReply(calc_.typedBall(countersinkTexts())); })
        .onLeave([] {});
    (new EntryField(sinkDepth_))->onLeave([] {});
    connect(sinkDia_, &QLineEdit::textChanged, this,
            [this] { showReply(calc_.sinkChanged(countersinkTexts())); });
    connect(sinkAngle_, &QLineEdit::textChanged, this,
            [this] { showReply(calc_.angleChanged(countersinkTexts())); });
}

void CentresWindow::afterShow(const QString& command) {
    const CentresTab tab = centresTabFor(command.toStdString());
    tabs_->setCurrentIndex(static_cast<int>(tab));
    showReply(calc_.showTab(tab));
}

bool CentresWindow::windowKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && centreSizes_->hasFocus()) {
        chamferDia_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

bool CentresWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (QLabel* label : screwValues_)
            if (watched == label)
                copyValue(label);
    }
    return CalculatorWindow::eventFilter(watched, event);
}

CountersinkFields CentresWindow::countersinkTexts() const {
    return {textOf(holeDia_),   textOf(sinkDia_), textOf(sinkAngle_),
            textOf(sinkDepth_), textOf(ballDia_), textOf(ballHeight_)};
}

void CentresWindow::showReply(const Reply& reply) {
    {
        const QSignalBlocker quietChamfer(chamferDia_);
        const QSignalBlocker quietSink(sinkDia_);
        const QSignalBlocker quietAngle(sinkAngle_);
        apply(reply);
    }
    drawCountersink(calc_.ballShown());
    for (QLabel* label : screwValues_)
        fitSketchLabel(label);
    for (QLabel* label : {flatHeadAngle_, sketchHeight_, sketchChamfer_, sketchDepth_, sketchHole_,
                          sketchSink_, sketchSinkDepth_})
        fitSketchLabel(label);
}

// The countersink in section; with a ball, the ball sitting in it and its height.
void CentresWindow::drawCountersink(bool withBall) {
    PictureBox* box = sinkSketch_;
    box->cls();
    box->line(0.2, 1.0, 0.6, 1.0);
    box->line(3.4, 1.0, 3.8, 1.0);
    box->line(0.6, 1.0, 1.6, 2.0);
    box->line(3.4, 1.0, 2.4, 2.0);
    box->line(1.6, 2.0, 1.6, 2.6);
    box->line(2.4, 2.0, 2.4, 2.6);
    box->line(0.6, 0.45, 3.4, 0.45);
    box->line(3.9, 1.0, 3.9, 2.0);
    if (!withBall)
        return;
    // A ball of radius 0.7 touching both 45 degree walls.
    const double radius = 0.7, centreY = 2.4 - radius * 1.41421356, top = centreY - radius;
    box->circle(2.0, centreY, radius);
    box->line(2.0, top, 3.1, top);
    box->line(3.0, top, 3.0, 1.0);
}

void CentresWindow::copyValue(const QLabel* label) {
    clipboardText_->setText(label->text());
    services().copyText(clipboardText_->text());
    host().enablePaste();
}

void CentresWindow::print() {
    printWithConfirmation(services(), [this] { return calc_.report(countersinkTexts()); });
}

} // namespace qm
