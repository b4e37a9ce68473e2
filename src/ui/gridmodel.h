#pragma once

#include "common/datafile.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

namespace qm {

// The texts of a results grid, addressed as the windows address them: the first
// `fixedRows` rows are headings and the first `fixedCols` columns name their rows. The
// headings are offered as header data too, so a view can show them in its headers:
// the heading rows stacked above each column, the naming columns beside each row, or
// an explicit list of row headings when one is given. The texts are kept as the
// calculators make them, in UTF-8, and become Qt strings only when asked for: a long
// table is filled without a string object made per cell.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(QObject* parent = nullptr);

    // The grid's size, headings included; cells past either end are dropped, new
    // cells are empty.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // A cell's text (empty outside the grid), and its alignment as TextAlignmentRole.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Horizontal: the heading rows of the column, one line each. Vertical: the row's
    // heading from the list when one was given, else its naming columns.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void setFixedRows(int rows);
    void setFixedCols(int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }

    // Sets the text of a cell, growing the grid to hold it.
    void setText(int row, int col, const QString& text);
    QString text(int row, int col) const;
    // Replaces every row from `firstRow` on with `rows`, each row's texts from column 0,
    // in one change; the grid then has firstRow + rows.size() rows.
    void setRows(int firstRow, std::vector<Record> rows);
    // The alignment of every cell of the column, those made later too.
    void setColumnAlignment(int col, Qt::Alignment alignment);
    // Headings beside the rows, row 0 first; rows past the list get none.
    void setRowHeadings(const QStringList& headings);
    // Up to `count` of the column's texts with the most characters, longest first: the
    // ones to measure when the column is sized to its contents.
    QStringList longestTexts(int col, int count) const;

private:
    void announceHeadings(int firstRow, int lastRow, int firstCol, int lastCol);

    std::vector<Record> rows_; // each row holds columns_ texts
    int columns_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<Qt::Alignment> alignments_;
    QStringList rowHeadings_;
};

} // namespace qm
