#include "toolpath/boltholewindow.h"

#include "common/entrytext.h"
#include "toolpath/drillslug.h"
#include "toolpath/nccodewindow.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/flexgrid.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/twips.h"
#include "ui/waitcursor.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace qm {

namespace {

constexpr int kGridWidth = 420;
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 253; // the drawing's proportions, 1.267 to 1

QPoint outerPosition(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return frame->pos();
    return window->pos();
}

} // namespace

BoltHoleWindow::BoltHoleWindow(WindowContext context)
    : CalculatorWindow(context, "frmbolthole"), calc_(context.services.lengthUnit()) {
    setWindowTitle("Bolt Holes");
    buildForm();
    setUpFields();
    setUpGrid();
    setFirstFocus(xCentre_);

    connect(clear_, &QPushButton::clicked, this, &BoltHoleWindow::clear);
    connect(slugOut_, &QPushButton::clicked, this, &BoltHoleWindow::drillOutCentre);
    connect(print_, &QPushButton::clicked, this, &BoltHoleWindow::print);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(clipboard_, &QPushButton::clicked, this, &BoltHoleWindow::copySelection);
    connect(ncCode_, &QPushButton::clicked, this, &BoltHoleWindow::openNcCode);
}

// The controls are made in tab order: the entries top to bottom, then the buttons.
void BoltHoleWindow::buildForm() {
    auto* form = new QGridLayout;
    QLineEdit** fields[] = {&xCentre_, &yCentre_, &radius_, &holes_,
                            &start_,   &end_,     &angle_,  &span_};
    const char* names[] = {"xcentre", "ycentre", "radius", "numholes",
                           "start",   "end",     "angle",  "span"};
    const char* captions[] = {
        "X Centre :",      "Y Centre : ",   "Radius : ",        "Number of Holes",
        "Start Degree : ", "End Degree : ", "Angle Between : ", "Length of Arc : "};
    for (int i = 0; i < 8; ++i) {
        QLabel* caption = makeLabel(this, QString("lbl") + names[i], captions[i]);
        *fields[i] = makeField(this, QString("txt") + names[i]);
        caption->setBuddy(*fields[i]);
        form->addWidget(caption, i, 0);
        form->addWidget(*fields[i], i, 1);
    }
    radius_->setToolTip(" A ' D' Suffix Will Cause Division by 2 ");
    span_->setReadOnly(true);
    slugSize_ = makeLabel(this, "lblslugsize", "Label1");
    slugSize_->hide();
    form->addWidget(slugSize_, 8, 0, 1, 2);
    form->setRowStretch(9, 1);

    clear_ = makeButton(this, "cmdclear", "&Clear");
    slugOut_ = makeButton(this, "cmdslugout", "Drill Out Centre");
    print_ = makeButton(this, "cmdprint", "&Print");
    ncCode_ = makeButton(this, "cmdnccode", "NC Code ...");
    close_ = makeButton(this, "cmdclose", "C&lose");
    clipboard_ = makeButton(this, "Command1", "Clipboard");
    clipboard_->hide();
    print_->setEnabled(false);
    ncCode_->setEnabled(false);

    grid_ = new FlexGrid(this, "MSFlexGrid1");
    grid_->setFixedWidth(kGridWidth);
    picture_ = new PictureBox(this);
    picture_->setObjectName("pctpoints");
    picture_->setFixedSize(kPictureWidth, kPictureHeight);

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addWidget(picture_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {clear_, slugOut_, print_, ncCode_, close_})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
}

void BoltHoleWindow::setUpFields() {
    using Field = BoltHoleCalculator::Field;
    QLineEdit* fields[] = {xCentre_, yCentre_, radius_, holes_, start_, end_, angle_, span_};
    EntryField* entries[8] = {};
    for (int i = 0; i < 8; ++i) {
        QLineEdit* edit = fields[i];
        auto* caption = findChild<QLabel*>("lbl" + edit->objectName().mid(3));
        entries[i] = new EntryField(edit, caption);
        entries[i]->onLeave(
            [this, i] { showReply(calc_.leave(static_cast<Field>(i), texts(), textOf(angle_))); });
    }
    // Enter moves down the form; in the end angle it calculates.
    entries[0]->enterFocuses(yCentre_);
    entries[2]->enterFocuses(holes_);
    entries[3]->enterFocuses(start_);
    entries[4]->enterFocuses(end_);
    entries[5]->onEnter([this] { Calc(); });
}

void BoltHoleWindow::setUpGrid() {
    grid_->setColumnCount(3);
    grid_->setFixedRows(1);
    const char* headings[] = {"X Coord", "Y Coord", "Degree"};
    for (int col = 0; col < 3; ++col) {
        grid_->setText(0, col, headings[col]);
        grid_->setColumnAlignment(col, Qt::AlignCenter);
    }
    // The three columns share the grid's width beside the hole numbers.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fillGrid({});
    grid_->viewport()->installEventFilter(this);
}

bool BoltHoleWindow::windowKeyPress(QKeyEvent* event) {
    if (QApplication::focusWidget() != end_)
        return false;
    const Reply reply = calc_.keyInEnd(event->text().toStdString(), textOf(end_));
    if (reply.texts.empty())
        return false;
    apply(reply);
    return true;
}

bool BoltHoleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (grid_ && watched == grid_->viewport() &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonRelease)) {
        const int y = static_cast<QMouseEvent*>(event)->position().toPoint().y();
        int row = grid_->rowAt(y);
        if (row < 0)
            row = y < 0 ? grid_->rowAt(0) : grid_->rowCount() - 1;
        if (event->type() == QEvent::MouseButtonPress) {
            pressRow_ = row;
        } else {
            releaseRow_ = row;
            clipboard_->click();
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

BoltHoleFields BoltHoleWindow::texts() const {
    return {textOf(xCentre_), textOf(yCentre_), textOf(radius_),
            textOf(holes_),   textOf(start_),   textOf(end_)};
}

void BoltHoleWindow::Calc() {
    showReply(calc_.calculate(texts()));
}

void BoltHoleWindow::showReply(const Reply& reply) {
    {
        const WaitCursor wait;
        drawPattern(calc_.pattern());
        fillGrid(calc_.holes());
    }
    apply(reply);
}

void BoltHoleWindow::drawPattern(const BoltHolePattern& pattern) {
    picture_->cls();
    if (!pattern.ok)
        return;
    const double r = std::abs(pattern.radius);
    picture_->setScale(-pattern.drawingWidth / 2, -pattern.drawingHeight / 2, pattern.drawingWidth,
                       pattern.drawingHeight);
    picture_->setDrawWidth(1);
    picture_->setDashDot(true);
    picture_->circle(0, 0, r, kGreen);
    picture_->line(-1.25 * r, 0, 1.25 * r, 0, kBlack);
    picture_->line(0, 1.25 * r, 0, -1.25 * r, kBlack);
    picture_->setDashDot(false);
    for (const BoltHole& hole : pattern.holes)
        picture_->circle(hole.markX, hole.markY, std::abs(pattern.markRadius), kRed);
}

// The grid is filled in one go; the blank row always ends it.
void BoltHoleWindow::fillGrid(const std::vector<BoltHole>& holes) {
    std::vector<Record> rows;
    rows.reserve(holes.size() + 1);
    // The holes are numbered as the NC code and the drawing take them.
    QStringList numbers{QString()};
    for (const BoltHole& hole : holes) {
        rows.push_back({hole.xText, hole.yText, hole.angleText});
        numbers.append(QString::number(rows.size()));
    }
    rows.push_back({" ", " ", " "});
    grid_->setRows(1, std::move(rows));
    grid_->setRowHeadings(numbers);
}

void BoltHoleWindow::clear() {
    calc_.useUnit(services().lengthUnit());
    showReply(calc_.clear());
}

void BoltHoleWindow::drillOutCentre() {
    clear();
    CalculatorWindow* dialog = nullptr;
    // The focus leaves the emptied form for the dialog; the form stays empty.
    withLeaveRulesHushed(
        [&] { dialog = host().showCalculator("frmdrillslug", slugOut_->objectName()); });
    if (dialog) {
        const QPoint at = outerPosition(this) + QPoint(twipsToPixels(250), twipsToPixels(250));
        dialog->moveOuter(at.x(), at.y());
    }
    calc_.calculateOnLeavingYCentre();
}

void BoltHoleWindow::takeSlugRing(const SlugRing& ring) {
    apply(calc_.takeSlugRing(ring));
}

// Every hole row the mouse went over, as X and Y words of a part program.
void BoltHoleWindow::copySelection() {
    const RowRange rows =
        coveredHoleRows(pressRow_ < 0 ? releaseRow_ : pressRow_, releaseRow_, grid_->rowCount());
    pressRow_ = -1;
    if (rows.empty())
        return;
    std::vector<std::string> lines;
    for (int row = rows.first; row <= rows.last; ++row)
        lines.push_back(
            programLine(grid_->text(row, 0).toStdString(), grid_->text(row, 1).toStdString()));
    services().copyText(QString::fromStdString(joinLines(lines)));
    host().enablePaste();
}

// The dialog takes the holes the grid shows now; opened again, it takes them anew.
void BoltHoleWindow::openNcCode() {
    auto* dialog =
        qobject_cast<NcCodeWindow*>(host().showCalculator("frmnccode", ncCode_->objectName()));
    if (!dialog)
        return;
    dialog->takePattern(drilledPattern(calc_.pattern(), texts()));
    const QPoint at = outerPosition(this) + QPoint(twipsToPixels(250), twipsToPixels(250));
    dialog->moveOuter(at.x(), at.y());
}

void BoltHoleWindow::print() {
    if (calc_.warnsSeveralPages())
        warnSeveralPages(services());
    printWithConfirmation(services(),
                          [this] { return calc_.report(texts(), textOf(angle_), textOf(span_)); });
}

} // namespace qm
