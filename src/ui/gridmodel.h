#pragma once

#include "common/datafile.h"

#include <QAbstractTableModel>
#include <QSize>
#include <QStringList>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The texts of a results grid, addressed as the windows address them: the first
// `fixedRows` rows are headings and the first `fixedCols` columns name their rows. The
// headings are offered as header data too, so a view can show them in its headers:
// the heading rows stacked above each column, the naming columns beside each row, or
// an explicit list of row headings when one is given. The texts are kept as the
// calculators make them, in UTF-8, and become Qt strings only when asked for: a long
// table is filled without a Qt string made per cell, or, read through a source,
// without a copy at all.
class GridModel : public QAbstractTableModel {
public:
    // An empty grid: no rows, no columns, no headings.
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

    // The first `rows` rows are headings, the first `cols` columns name their rows; the
    // grid grows to hold them.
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
    // Puts the texts of grid row `row` into `texts`, one a column, from wherever its
    // owner keeps them.
    using RowSource = std::function<void(int row, std::span<std::string_view> texts)>;
    // Like setRows, but the `count` rows are read through `source` whenever they are
    // needed, not copied: a long table its owner already holds is shown at once. The
    // source must answer until the grid's rows next change; a text set in one of its
    // rows, or any other change of the grid's shape, makes the grid copy them first.
    void setSourcedRows(int firstRow, int count, RowSource source);
    // The alignment of every cell of the column, those made later too.
    void setColumnAlignment(int col, Qt::Alignment alignment);
    // Headings beside the rows, row 0 first; rows past the list get none.
    void setRowHeadings(const QStringList& headings);
    // The size every row heading needs, offered as their SizeHintRole (none when empty).
    void setRowHeadingSize(QSize size);
    // For every column, up to `count` of its texts below the heading rows with the most
    // characters, longest first: the ones to measure when it is sized to its contents.
    std::vector<QStringList> longestTexts(int count) const;

private:
    void announceHeadings(int firstRow, int lastRow, int firstCol, int lastCol);
    std::string_view cell(int row, int col) const;
    // Puts the texts of row `row` (one of the grid's) into `texts`, one a column.
    void readRow(int row, std::span<std::string_view> texts) const;
    void keepSourcedRows();
    // Rows from `firstRow` on become `count` rows that `store` puts in place, in one
    // change the views hear of.
    void replaceRows(int firstRow, int count, const std::function<void()>& store);

    std::vector<Record> rows_; // the rows kept here, each of columns_ texts
    RowSource source_;         // the rows after them, read from their owner
    int sourced_ = 0;
    mutable int sourcedRow_ = -1; // the sourced row last read, its texts kept here
    mutable std::vector<std::string_view> sourcedTexts_;
    int columns_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    std::vector<Qt::Alignment> alignments_;
    QStringList rowHeadings_;
    QSize rowHeadingSize_;
};

} // namespace qm
