#include "ui/flexgrid.h"

#include <QHeaderView>

namespace qm {

FlexGrid::FlexGrid(QWidget* parent, const QString& name) : QTableWidget(parent) {
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void FlexGrid::setFixedRows(int rows) {
    fixedRows_ = rows;
    if (rowCount() < rows)
        setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columnCount(); ++c)
            styleFixedCell(r, c);
}

void FlexGrid::setFixedCols(int cols) {
    fixedCols_ = cols;
    if (columnCount() < cols)
        setColumnCount(cols);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < cols; ++c)
            styleFixedCell(r, c);
}

void FlexGrid::setText(int row, int col, const QString& text) {
    if (row >= rowCount())
        setRowCount(row + 1);
    if (col >= columnCount())
        setColumnCount(col + 1);
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        const auto alignment = horizontalHeaderItem(col)
                                   ? Qt::Alignment(horizontalHeaderItem(col)->textAlignment())
                                   : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
        cell->setTextAlignment(alignment);
        setItem(row, col, cell);
        if (row < fixedRows_ || col < fixedCols_)
            styleFixedCell(row, col);
    }
    cell->setText(text);
}

QString FlexGrid::text(int row, int col) const {
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->text() : QString();
}

// The alignment is kept on a hidden header item so cells made later take it too.
void FlexGrid::setColumnAlignment(int col, Qt::Alignment alignment) {
    if (col >= columnCount())
        setColumnCount(col + 1);
    if (!horizontalHeaderItem(col))
        setHorizontalHeaderItem(col, new QTableWidgetItem);
    horizontalHeaderItem(col)->setTextAlignment(alignment);
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* cell = item(r, col))
            cell->setTextAlignment(alignment);
}

void FlexGrid::clearRows() {
    setRowCount(fixedRows_);
}

void FlexGrid::styleFixedCell(int row, int col) {
    QTableWidgetItem* cell = item(row, col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, col, cell);
    }
    cell->setBackground(palette().button());
    cell->setFlags(Qt::ItemIsEnabled);
}

void FlexGrid::setRowHeadings(const QStringList& headings) {
    QStringList labels = headings;
    while (labels.size() < rowCount())
        labels.append(QString());
    setVerticalHeaderLabels(labels);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->show();
}

} // namespace qm
