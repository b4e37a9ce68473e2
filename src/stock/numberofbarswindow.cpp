#include "stock/numberofbarswindow.h"

#include "ui/celleditor.h"
#include "ui/flexgrid.h"
#include "ui/reportframe.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

// Column widths in twips: row numbers, material, then the eight number columns.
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
    calc_ = makeButton(this, "cmdcalc", "Ca&lc");
    totalLength_ = makeButton(this, "cmdtotallength", kTotalLengthHeader);
    print_ = makeButton(this, "cmdprint", "&Print");
    QPushButton* clear = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Clo&se");
    totalLength_->setEnabled(false);
    print_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(metric_);
    buttons->addStretch();
    for (QPushButton* button : {calc_, totalLength_, print_, clear, close})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(label);
    layout->addLayout(buttons);

    connect(calc_, &QPushButton::clicked, this, &NumberOfBarsWindow::calc);
    connect(totalLength_, &QPushButton::clicked, this, &NumberOfBarsWindow::toggleTotalLength);
    connect(print_, &QPushButton::clicked, this, &NumberOfBarsWindow::print);
    connect(clear, &QPushButton::clicked, this, &NumberOfBarsWindow::clear);
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void NumberOfBarsWindow::buildGrid() {
    grid_->setRowCount(kBarGridRows);
    grid_->setColumnCount(kBarGridColumns);
    grid_->setFixedRows(1);
    grid_->setFixedCols(1);
    const BarRow& headings = barHeadings();
    int width = 0;
    for (int column = 0; column < kBarGridColumns; ++column) {
        grid_->setText(0, column, QString::fromStdString(headings[column]));
        grid_->setColumnWidth(column, twipsToPixels(kColumnTwips[column]));
        width += twipsToPixels(kColumnTwips[column]);
    }
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        grid_->setText(row, 0, QString::number(row));
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        for (int column = 1; column < kBarGridColumns; ++column)
            grid_->setText(row, column, QString());
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setMinimumSize(width + 2 * grid_->frameWidth(),
                          kBarGridRows * grid_->verticalHeader()->defaultSectionSize() +
                              2 * grid_->frameWidth());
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

BarRow NumberOfBarsWindow::rowAt(int row) const {
    BarRow cells;
    for (int column = 0; column < kBarGridColumns; ++column)
        cells[column] = grid_->text(row, column).toStdString();
    return cells;
}

void NumberOfBarsWindow::showRow(int row, const BarRow& cells) {
    for (int column = kMaterialColumn; column < kBarGridColumns; ++column)
        grid_->setText(row, column, QString::fromStdString(cells[column]));
}

void NumberOfBarsWindow::setColumn6Header(const QString& header) {
    grid_->setText(0, kBarsColumn, header);
    totalLength_->setText(header == kBarsHeader ? kTotalLengthHeader : kBarsHeader);
}

void NumberOfBarsWindow::calc() {
    // The counts go back under their own heading, whatever column 6 showed before.
    setColumn6Header(kBarsHeader);
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row) {
        const auto calculated = calcBarRow(rowAt(row));
        if (!calculated)
            continue;
        showRow(row, *calculated);
        keptBars_[row] = (*calculated)[kBarsColumn];
    }
    print_->setEnabled(true);
    totalLength_->setEnabled(true);
}

void NumberOfBarsWindow::toggleTotalLength() {
    const bool showTotals = totalLength_->text() == kTotalLengthHeader;
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row) {
        const auto total = totalLengthText(rowAt(row));
        if (!total)
            continue;
        const std::string& text = showTotals ? *total : keptBars_[row];
        grid_->setText(row, kBarsColumn, QString::fromStdString(text));
    }
    setColumn6Header(showTotals ? kTotalLengthHeader : kBarsHeader);
}

void NumberOfBarsWindow::clear() {
    print_->setEnabled(false);
    totalLength_->setEnabled(false);
    setColumn6Header(kBarsHeader);
    keptBars_ = {};
    for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
        showRow(row, BarRow{});
    grid_->setFocus(Qt::OtherFocusReason);
    grid_->setCurrentCell(kFirstJobRow, kMaterialColumn);
}

void NumberOfBarsWindow::print() {
    printWithConfirmation(services(), [this] {
        std::vector<BarRow> rows;
        for (int row = kFirstJobRow; row <= kLastJobRow; ++row)
            rows.push_back(rowAt(row));
        return barsReport(rows, grid_->text(0, kBarsColumn).toStdString(), metric_->isChecked());
    });
}

} // namespace qm
