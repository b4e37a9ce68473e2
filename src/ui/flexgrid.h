#pragma once

#include <QTableWidget>

namespace qm {

// A results grid whose first rows (and columns) are fixed headings, addressed like
// the rest: row 0 is the heading row, so cell (2, 1) is the second data row's second
// column. Cells are read-only text unless a window makes them editable.
class FlexGrid : public QTableWidget {
public:
    explicit FlexGrid(QWidget* parent = nullptr, const QString& name = {});

    void setFixedRows(int rows);
    void setFixedCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    // Sets the text of a cell, making the cell if needed.
    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    void setColumnAlignment(int col, Qt::Alignment alignment);
    // Shows a heading beside each row, row 0 first; rows past the list get none.
    void setRowHeadings(const QStringList& headings);
    // Removes every data row; the fixed rows stay.
    void clearRows();

private:
    void styleFixedCell(int row, int col);

    int fixedRows_ = 0;
    int fixedCols_ = 0;
};

} // namespace qm
