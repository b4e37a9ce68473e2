#include "ui/gridmodel.h"

#include <algorithm>

namespace qm {

namespace {

constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

void GridModel::setRowCount(int rows) {
    rows = std::max(rows, 0);
    const int old = rowCount();
    if (rows > old) {
        beginInsertRows({}, old, rows - 1);
        rows_.resize(static_cast<std::size_t>(rows), Record(static_cast<std::size_t>(columns_)));
        endInsertRows();
    } else if (rows < old) {
        beginRemoveRows({}, rows, old - 1);
        rows_.resize(static_cast<std::size_t>(rows));
        endRemoveRows();
    }
}

void GridModel::setColumnCount(int columns) {
    columns = std::max(columns, 0);
    const int old = columns_;
    if (columns == old)
        return;
    if (columns > old)
        beginInsertColumns({}, old, columns - 1);
    else
        beginRemoveColumns({}, columns, old - 1);
    columns_ = columns;
    for (Record& row : rows_)
        row.resize(static_cast<std::size_t>(columns));
    alignments_.resize(static_cast<std::size_t>(columns), kDefaultAlignment);
    if (columns > old)
        endInsertColumns();
    else
        endRemoveColumns();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns_)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return alignments_[static_cast<std::size_t>(index.column())].toInt();
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Horizontal) {
        if (fixedRows_ == 0 || section >= columns_)
            return {};
        QStringList lines;
        for (int row = 0; row < fixedRows_; ++row)
            lines.append(text(row, section));
        return lines.join('\n');
    }
    if (!rowHeadings_.isEmpty())
        return rowHeadings_.value(section);
    if (fixedCols_ == 0 || section >= rowCount())
        return {};
    QStringList words;
    for (int col = 0; col < fixedCols_; ++col)
        words.append(text(section, col));
    return words.join(' ');
}

void GridModel::setFixedRows(int rows) {
    fixedRows_ = std::max(rows, 0);
    if (rowCount() < fixedRows_)
        setRowCount(fixedRows_);
    if (columns_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

void GridModel::setFixedCols(int cols) {
    fixedCols_ = std::max(cols, 0);
    if (columns_ < fixedCols_)
        setColumnCount(fixedCols_);
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void GridModel::setText(int row, int col, const QString& text) {
    if (row < 0 || col < 0)
        return;
    if (row >= rowCount())
        setRowCount(row + 1);
    if (col >= columns_)
        setColumnCount(col + 1);
    std::string& cell = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    std::string utf8 = text.toStdString();
    if (cell == utf8)
        return;
    cell = std::move(utf8);
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    announceHeadings(row, row, col, col);
}

QString GridModel::text(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columns_)
        return {};
    return QString::fromStdString(
        rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
}

void GridModel::setRows(int firstRow, std::vector<Record> rows) {
    firstRow = std::max(firstRow, 0);
    if (rowCount() < firstRow)
        setRowCount(firstRow);
    for (Record& row : rows)
        row.resize(static_cast<std::size_t>(columns_));
    const int old = rowCount();
    const int count = firstRow + static_cast<int>(rows.size());
    if (count < old) {
        beginRemoveRows({}, count, old - 1);
        rows_.resize(static_cast<std::size_t>(count));
        endRemoveRows();
    }
    const int kept = std::min(old, count);
    for (int r = firstRow; r < kept; ++r)
        rows_[static_cast<std::size_t>(r)] =
            std::move(rows[static_cast<std::size_t>(r - firstRow)]);
    if (kept > firstRow && columns_ > 0) {
        emit dataChanged(index(firstRow, 0), index(kept - 1, columns_ - 1),
                         {Qt::DisplayRole, Qt::EditRole});
        announceHeadings(firstRow, kept - 1, 0, columns_ - 1);
    }
    if (count > kept) {
        beginInsertRows({}, kept, count - 1);
        rows_.reserve(static_cast<std::size_t>(count));
        for (int r = kept; r < count; ++r)
            rows_.push_back(std::move(rows[static_cast<std::size_t>(r - firstRow)]));
        endInsertRows();
    }
}

void GridModel::setColumnAlignment(int col, Qt::Alignment alignment) {
    if (col < 0)
        return;
    if (col >= columns_)
        setColumnCount(col + 1);
    alignments_[static_cast<std::size_t>(col)] = alignment;
    if (rowCount() > 0)
        emit dataChanged(index(0, col), index(rowCount() - 1, col), {Qt::TextAlignmentRole});
}

void GridModel::setRowHeadings(const QStringList& headings) {
    rowHeadings_ = headings;
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

QStringList GridModel::longestTexts(int col, int count) const {
    if (col < 0 || col >= columns_ || count <= 0)
        return {};
    // Sizes are compared in bytes: near enough to pick the texts worth measuring.
    std::vector<const std::string*> longest;
    const auto longer = [](const std::string* a, const std::string* b) {
        return a->size() > b->size();
    };
    const auto limit = static_cast<std::size_t>(count);
    for (std::size_t row = static_cast<std::size_t>(fixedRows_); row < rows_.size(); ++row) {
        const std::string* text = &rows_[row][static_cast<std::size_t>(col)];
        if (longest.size() == limit && text->size() <= longest.back()->size())
            continue;
        longest.insert(std::upper_bound(longest.begin(), longest.end(), text, longer), text);
        if (longest.size() > limit)
            longest.pop_back();
    }
    QStringList texts;
    for (const std::string* text : longest)
        texts.append(QString::fromStdString(*text));
    return texts;
}

// A heading cell changed: the header showing it is told so.
void GridModel::announceHeadings(int firstRow, int lastRow, int firstCol, int lastCol) {
    if (firstRow < fixedRows_)
        emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    if (firstCol < fixedCols_ && rowHeadings_.isEmpty())
        emit headerDataChanged(Qt::Vertical, firstRow, lastRow);
}

} // namespace qm
