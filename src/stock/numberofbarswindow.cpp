#include "stock/numberofbarswindow.h"

#include "ui/celleditor.h"
#include "ui/flexgrid.h"
#include "ui/reportframe.h"
#include "ui/strings.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

// Column widths in twips: row numbers (shown beside the rows, as wide as they need),
// material, then the eight number columns.
constexpr int kColumnTwips[kBarGridColumns] = {450, 2400, 1300, 1000, 1100, 1200, 1300, 1100, 1100};

} // namespace

NumberOfBarsWindow::NumberOfBarsWindow(WindowContext context)
    : CalculatorWindow(context, "frmgridMaterial"), grid_(new FlexGrid(this, "fgMaterial")) {
    setWindowTitle("Number of Bars?");
    buildGrid();

    auto* label = makeLabel(this, "Label1",
                            " Enter Stock Length in Inches or Millimetres   12 ft = 144 or  "
                            "6m = 6,000");
    metric_ = new QCheckBox("Metric", this);
    metric_->setObjectName("Check1");
    // The window's own unit choice starts at the one the user works in.
    metric_->setChecked(services().lengthUnit() == LengthUnit::Millimetre);
    QPushButton* calc = makeButton(this, "cmdcalc", "Ca&lc");
    QPushButton* totalLength = makeButton(this, "cmdtotallength", kTotalLengthHeader);
    QPushButton* print = makeButton(this, "cmdprint", "&Print");
    QPushButton* clear = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Clo&se");
    totalLength->setEnabled(false);
    print->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(metric_);
    buttons->addStretch();
    for (QPushButton* button : {calc, totalLength, print, clear, close})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(label);
    layout->addLayout(buttons);

    connect(calc, &QPushButton::clicked, this, [this] { showReply(calc_.calculate(jobs())); });
    connect(totalLength, &QPushButton::clicked, this,
            [this] { showReply(calc_.toggleColumn6(jobs())); });
    connect(print, &QPushButton::clicked, this, [this] {
        printWithConfirmation(services(),
                              [this] { return calc_.report(jobs(), metric_->isChecked()); });
    });
    connect(clear, &QPushButton::clicked, this, [this] {
        showReply(calc_.clear());
        grid_->setCurrentCell(kFirstJobRow, kMaterialColumn);
    });
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void NumberOfBarsWindow::buildGrid() {
    grid_->setRowCount(kBarGridRows);
    grid_->setColumnCount(kBarGridColumns);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    const BarRow& headings = barHeadings();
    for (int column = 0; column < kBarGridColumns; ++column) {
        grid_->setText(0, column, QString::fromStdString(headings[column]));
        grid_->setColumnWidth(column, twipsToPixels(kColumnTwips[column]));
    }
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        grid_->setText(row, 0, QString::number(row));
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        for (int column = 1; column < kBarGridColumns; ++column)
            grid_->setText(row, column, QString());
    grid_->showWhole();
    grid_->setCurrentCell(kFirstJobRow, kMaterialColumn);

    editor_ = new CellEditor(grid_, "txtedit");
    editor_->setCommitText([](int column, const QString& text) {
        return QString::fromStdString(committedCellText(column, text.toStdString()));
    });
    editor_->setNextCell([](int row, int column) {
        const GridCell next = cellAfterEdit({row, column});
        return std::pair{next.row, next.column};
    });
}

namespace {

std::string cellName(int row, int column) {
    return "fgMaterial(" + std::to_string(row) + "," + std::to_string(column) + ")";
}

} // namespace

KeptEntries NumberOfBarsWindow::keptEntries() const {
    KeptEntries entries = CalculatorWindow::keptEntries();
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        for (int column = kMaterialColumn; column < kBarsColumn; ++column)
            if (const QString text = grid_->text(row, column); !text.isEmpty())
                entries.push_back({cellName(row, column), text.toStdString()});
    return entries;
}

void NumberOfBarsWindow::restoreEntries(const KeptEntries& entries) {
    CalculatorWindow::restoreEntries(entries);
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        for (int column = kMaterialColumn; column < kBarsColumn; ++column)
            if (const std::string* text = keptValue(entries, cellName(row, column)))
                grid_->setText(row, column, qs(*text));
}

BarJobs NumberOfBarsWindow::jobs() const {
    BarJobs jobs;
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        for (int column = 0; column < kBarGridColumns; ++column)
            jobs[static_cast<std::size_t>(row - kFirstJobRow)][static_cast<std::size_t>(column)] =
                grid_->text(row, column).toStdString();
    return jobs;
}

void NumberOfBarsWindow::showReply(const Reply& reply) {
    grid_->setText(0, kBarsColumn, calc_.column6Header());
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row) {
        const BarRow& cells = calc_.jobs()[static_cast<std::size_t>(row - kFirstJobRow)];
        for (int column = kMaterialColumn; column < kBarGridColumns; ++column)
            grid_->setText(row, column, qs(cells[static_cast<std::size_t>(column)]));
    }
    apply(reply);
}

} // namespace qm
