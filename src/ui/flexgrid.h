#pragma once

#include "ui/gridmodel.h"

#include <QStringList>
#include <QTableView>

#include <vector>

class QAbstractButton;

namespace qm {

// A results grid whose first rows (and columns) are fixed headings, addressed like
// the rest: row 0 is the heading row, so cell (2, 1) is the second data row's second
// column; the model and the view's indexes use the same numbers. The heading rows
// are shown in the view's header, staying in place while the rows scroll; a fixed
// first column names its rows beside them, staying in view while the columns scroll,
// with its heading in the corner. A column is never narrower than its heading. Cells
// are read-only text unless a window makes them editable.
class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // An empty grid, named `name` (its object name), selecting whole rows.
    explicit FlexGrid(QWidget* parent = nullptr, const QString& name = {});

    // The first `rows` rows are headings, stacked in the header; the grid grows to hold
    // them.
    void setFixedRows(int rows);
    // The first `cols` columns name their rows, beside them; the grid grows to hold them.
    void setFixedCols(int cols);
    // How many heading rows and row-naming columns the grid has.
    int fixedRows() const;
    int fixedCols() const;

    // The grid's size, heading rows and columns included.
    int rowCount() const;
    int columnCount() const;
    void setRowCount(int rows);
    void setColumnCount(int cols);

    // Sets the text of a cell, making the cell if needed.
    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    // Replaces every row from `firstRow` on with `rows` in one change: the way to fill
    // a long grid.
    void setRows(int firstRow, std::vector<Record> rows);
    // Replaces every row from `firstRow` on with `count` rows read through `source`
    // whenever shown, not copied: the way to show a long table its owner holds. The
    // source must answer until the grid's rows next change.
    void setSourcedRows(int firstRow, int count, GridModel::RowSource source);
    // Aligns every cell of the column, those made later too.
    void setColumnAlignment(int col, Qt::Alignment alignment);
    // Shows a heading beside each row, row 0 first; rows past the list get none.
    void setRowHeadings(const QStringList& headings);
    // Removes every data row; the fixed rows stay.
    void clearRows();

    // The current cell, -1 when there is none.
    int currentRow() const;
    int currentColumn() const;
    // Makes the cell current, selecting it (or its row) as the selection mode says.
    void setCurrentCell(int row, int col);
    // Scrolls so that the cell is shown, where `hint` says.
    void scrollToCell(int row, int col, ScrollHint hint = EnsureVisible);

    // Sizes every data column, and the row headings beside them, to their widest text
    // (the heading included); a long grid is measured by its longest texts.
    void fitColumnsToContents();
    // Shows every cell without scroll bars: from now on the grid is never smaller than
    // its rows, columns and headings.
    void showWhole();

signals:
    // The current cell moved (row and column -1 when none is current).
    void currentCellChanged(int row, int column, int previousRow, int previousColumn);
    // A cell was double clicked; a double click on a row's heading is one on the row's
    // first data cell.
    void cellDoubleClicked(int row, int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideFixedCells();
    void showHeaders();
    QString cornerText() const;
    int headingWidth(const QString& text) const;
    void keepHeadingsWhole(int first, int last);
    void keepWhole();
    void paintCorner();

    GridModel* model_;
    QAbstractButton* corner_ = nullptr;
    bool whole_ = false;
    bool rowHeadings_ = false;
};

} // namespace qm
