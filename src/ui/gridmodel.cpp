#include "ui/gridmodel.h"

#include <algorithm>
#include <iterator>

namespace qm {

namespace {

constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size()) + sourced_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

void GridModel::setRowCount(int rows) {
    rows = std::max(rows, 0);
    if (rows != rowCount())
        keepSourcedRows();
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
    keepSourcedRows();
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
    if (role == Qt::SizeHintRole && orientation == Qt::Vertical && rowHeadingSize_.isValid())
        return rowHeadingSize_;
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
    if (row >= static_cast<int>(rows_.size()))
        keepSourcedRows();
    std::string& stored = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    std::string utf8 = text.toStdString();
    if (stored == utf8)
        return;
    stored = std::move(utf8);
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    announceHeadings(row, row, col, col);
}

QString GridModel::text(int row, int col) const {
    const std::string_view text = cell(row, col);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view GridModel::cell(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= columns_)
        return {};
    if (row < static_cast<int>(rows_.size()))
        return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (row != sourcedRow_) {
        sourcedTexts_.resize(static_cast<std::size_t>(columns_));
        source_(row, sourcedTexts_);
        sourcedRow_ = row;
    }
    return sourcedTexts_[static_cast<std::size_t>(col)];
}

void GridModel::readRow(int row, std::span<std::string_view> texts) const {
    if (row < static_cast<int>(rows_.size())) {
        const Record& kept = rows_[static_cast<std::size_t>(row)];
        std::copy(kept.begin(), kept.end(), texts.begin());
    } else {
        source_(row, texts);
    }
}

void GridModel::setRows(int firstRow, std::vector<Record> rows) {
    for (Record& row : rows)
        row.resize(static_cast<std::size_t>(columns_));
    const int count = static_cast<int>(rows.size());
    replaceRows(firstRow, count, [this, firstRow, &rows] {
        rows_.resize(static_cast<std::size_t>(firstRow));
        rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                     std::make_move_iterator(rows.end()));
    });
}

void GridModel::setSourcedRows(int firstRow, int count, RowSource source) {
    replaceRows(firstRow, std::max(count, 0), [this, firstRow, count, &source] {
        rows_.resize(static_cast<std::size_t>(firstRow));
        source_ = std::move(source);
        sourced_ = std::max(count, 0);
    });
}

void GridModel::replaceRows(int firstRow, int count, const std::function<void()>& store) {
    firstRow = std::max(firstRow, 0);
    if (rowCount() < firstRow)
        setRowCount(firstRow);
    // Rows before `firstRow` stay; when some of them are read from their owner, the
    // grid keeps its own copy of them before the owner's rows change.
    if (firstRow > static_cast<int>(rows_.size()))
        keepSourcedRows();
    const int old = rowCount();
    const int total = firstRow + count;
    if (total < old)
        beginRemoveRows({}, total, old - 1);
    else if (total > old)
        beginInsertRows({}, old, total - 1);
    sourced_ = 0;
    source_ = nullptr;
    sourcedRow_ = -1;
    store();
    if (total < old)
        endRemoveRows();
    else if (total > old)
        endInsertRows();
    const int kept = std::min(old, total);
    if (kept > firstRow && columns_ > 0) {
        emit dataChanged(index(firstRow, 0), index(kept - 1, columns_ - 1),
                         {Qt::DisplayRole, Qt::EditRole});
        announceHeadings(firstRow, kept - 1, 0, columns_ - 1);
    }
}

// The rows read from their owner become the grid's own, unchanged to the views.
void GridModel::keepSourcedRows() {
    if (sourced_ == 0)
        return;
    const auto first = static_cast<int>(rows_.size());
    std::vector<std::string_view> texts(static_cast<std::size_t>(columns_));
    rows_.reserve(rows_.size() + static_cast<std::size_t>(sourced_));
    for (int row = first; row < first + sourced_; ++row) {
        source_(row, texts);
        rows_.emplace_back(texts.begin(), texts.end());
    }
    sourced_ = 0;
    source_ = nullptr;
    sourcedRow_ = -1;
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

void GridModel::setRowHeadingSize(QSize size) {
    rowHeadingSize_ = size;
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void GridModel::setRowHeadings(const QStringList& headings) {
    rowHeadings_ = headings;
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

std::vector<QStringList> GridModel::longestTexts(int count) const {
    const auto columns = static_cast<std::size_t>(columns_);
    const auto limit = static_cast<std::size_t>(std::max(count, 0));
    // Sizes are compared in bytes: near enough to pick the texts worth measuring. The
    // rows are read once each, in order.
    std::vector<std::vector<std::string_view>> longest(columns);
    const auto longer = [](std::string_view a, std::string_view b) { return a.size() > b.size(); };
    std::vector<std::string_view> texts(columns);
    for (int row = fixedRows_; row < rowCount() && limit > 0; ++row) {
        readRow(row, texts);
        for (std::size_t col = 0; col < columns; ++col) {
            std::vector<std::string_view>& kept = longest[col];
            if (kept.size() == limit && texts[col].size() <= kept.back().size())
                continue;
            kept.insert(std::upper_bound(kept.begin(), kept.end(), texts[col], longer), texts[col]);
            if (kept.size() > limit)
                kept.pop_back();
        }
    }
    std::vector<QStringList> found(columns);
    for (std::size_t col = 0; col < columns; ++col)
        for (std::string_view text : longest[col])
            found[col].append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return found;
}

// A heading cell changed: the header showing it is told so.
void GridModel::announceHeadings(int firstRow, int lastRow, int firstCol, int lastCol) {
    if (firstRow < fixedRows_)
        emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    if (firstCol < fixedCols_ && rowHeadings_.isEmpty())
        emit headerDataChanged(Qt::Vertical, firstRow, lastRow);
}

} // namespace qm
