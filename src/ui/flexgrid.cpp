#include "ui/flexgrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <algorithm>

namespace qm {

namespace {

// A long grid is sized by this many of each column's longest texts, not by all of them.
constexpr int kMeasuredTexts = 8;

} // namespace

FlexGrid::FlexGrid(QWidget* parent, const QString& name)
    : QTableView(parent), model_(new GridModel(this)) {
    setObjectName(name);
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setCornerButtonEnabled(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    showHeaders();

    // The corner shows the heading of the row names; the toolkit's own draws nothing.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_)
        corner_->installEventFilter(this);

    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        emit cellDoubleClicked(index.row(), index.column());
    });
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int row) { emit cellDoubleClicked(row, fixedCols()); });
    connect(model_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation, int first, int last) {
                if (orientation == Qt::Horizontal)
                    keepHeadingsWhole(first, last);
                keepWhole();
            });
    // A hidden heading column shrinks to nothing; any other keeps room for its heading.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        const int least = horizontalHeader()->sectionSizeHint(col);
        if (size > 0 && size < least)
            horizontalHeader()->resizeSection(col, least);
        else
            keepWhole();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &FlexGrid::keepWhole);
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &FlexGrid::keepWhole);
    connect(horizontalHeader(), &QHeaderView::sectionCountChanged, this, &FlexGrid::keepWhole);
}

void FlexGrid::setFixedRows(int rows) {
    model_->setFixedRows(rows);
    hideFixedCells();
    showHeaders();
}

void FlexGrid::setFixedCols(int cols) {
    model_->setFixedCols(cols);
    hideFixedCells();
    showHeaders();
    keepHeadingsWhole(0, columnCount() - 1);
}

int FlexGrid::fixedRows() const {
    return model_->fixedRows();
}

int FlexGrid::fixedCols() const {
    return model_->fixedCols();
}

int FlexGrid::rowCount() const {
    return model_->rowCount();
}

int FlexGrid::columnCount() const {
    return model_->columnCount();
}

void FlexGrid::setRowCount(int rows) {
    model_->setRowCount(rows);
    hideFixedCells();
}

void FlexGrid::setColumnCount(int cols) {
    model_->setColumnCount(cols);
    hideFixedCells();
}

void FlexGrid::setText(int row, int col, const QString& text) {
    const bool grows = row >= rowCount() || col >= columnCount();
    model_->setText(row, col, text);
    if (grows)
        hideFixedCells();
}

QString FlexGrid::text(int row, int col) const {
    return model_->text(row, col);
}

void FlexGrid::setRows(int firstRow, std::vector<Record> rows) {
    model_->setRows(firstRow, std::move(rows));
    hideFixedCells();
}

void FlexGrid::setSourcedRows(int firstRow, int count, GridModel::RowSource source) {
    model_->setSourcedRows(firstRow, count, std::move(source));
    hideFixedCells();
}

void FlexGrid::setColumnAlignment(int col, Qt::Alignment alignment) {
    model_->setColumnAlignment(col, alignment);
}

void FlexGrid::setRowHeadings(const QStringList& headings) {
    model_->setRowHeadings(headings);
    rowHeadings_ = true;
    showHeaders();
}

void FlexGrid::clearRows() {
    setRowCount(fixedRows());
}

int FlexGrid::currentRow() const {
    return currentIndex().row();
}

int FlexGrid::currentColumn() const {
    return currentIndex().column();
}

void FlexGrid::setCurrentCell(int row, int col) {
    setCurrentIndex(model_->index(row, col));
}

void FlexGrid::scrollToCell(int row, int col, ScrollHint hint) {
    scrollTo(model_->index(row, col), hint);
}

void FlexGrid::fitColumnsToContents() {
    const QFontMetrics metrics(font());
    // The item delegate's margins either side of the text, and the grid line.
    const int margin =
        2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 1;
    const std::vector<QStringList> longest = model_->longestTexts(kMeasuredTexts);
    for (int col = fixedCols(); col < columnCount(); ++col) {
        int width = horizontalHeader()->sectionSizeHint(col);
        for (const QString& text : longest[static_cast<std::size_t>(col)])
            width = std::max(width, metrics.horizontalAdvance(text) + margin);
        setColumnWidth(col, width);
    }
    if (fixedCols() == 0)
        return;
    int names = 0;
    for (int col = 0; col < fixedCols(); ++col) {
        int width = 0;
        for (const QString& text : longest[static_cast<std::size_t>(col)])
            width = std::max(width, headingWidth(text));
        names += width;
    }
    // Told the size, the header need not lay out the names of its rows to learn it.
    const int width = std::max(names, headingWidth(cornerText()));
    verticalHeader()->setMinimumWidth(width);
    model_->setRowHeadingSize(QSize(width, verticalHeader()->defaultSectionSize()));
}

void FlexGrid::showWhole() {
    whole_ = true;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepWhole();
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    emit currentCellChanged(current.row(), current.column(), previous.row(), previous.column());
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint && fixedCols() > 0) {
        paintCorner();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// The heading rows and columns live in the headers; as cells they are never shown.
void FlexGrid::hideFixedCells() {
    for (int row = 0; row < std::min(fixedRows(), rowCount()); ++row)
        setRowHidden(row, true);
    for (int col = 0; col < std::min(fixedCols(), columnCount()); ++col)
        setColumnHidden(col, true);
}

void FlexGrid::showHeaders() {
    horizontalHeader()->setVisible(fixedRows() > 0);
    verticalHeader()->setVisible(fixedCols() > 0 || rowHeadings_);
}

QString FlexGrid::cornerText() const {
    QStringList words;
    for (int col = 0; col < fixedCols(); ++col)
        words.append(model_->headerData(col, Qt::Horizontal).toString());
    return words.join(' ');
}

// The room a header section needs for `text`, in the bold a highlighted section takes.
int FlexGrid::headingWidth(const QString& text) const {
    const QHeaderView* header = verticalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = text;
    option.section = 0;
    QFont bold = header->font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    return header->style()
        ->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header)
        .width();
}

// Widens the columns `first` to `last` that are narrower than their headings, and the
// row headings to their corner's heading.
void FlexGrid::keepHeadingsWhole(int first, int last) {
    for (int col = std::max(first, 0); col <= std::min(last, columnCount() - 1); ++col) {
        if (isColumnHidden(col))
            continue;
        const int least = horizontalHeader()->sectionSizeHint(col);
        if (columnWidth(col) < least)
            setColumnWidth(col, least);
    }
    if (fixedCols() > 0 && first < fixedCols()) {
        const int corner = headingWidth(cornerText());
        if (verticalHeader()->minimumWidth() < corner)
            verticalHeader()->setMinimumWidth(corner);
    }
}

void FlexGrid::keepWhole() {
    if (!whole_)
        return;
    const auto across = [](const QHeaderView* header) {
        if (header->isHidden())
            return 0;
        const QSize hint = header->sizeHint();
        return header->orientation() == Qt::Vertical
                   ? std::max(header->minimumWidth(), hint.width())
                   : std::max(header->minimumHeight(), hint.height());
    };
    const int frame = 2 * frameWidth();
    setMinimumSize(frame + across(verticalHeader()) + horizontalHeader()->length(),
                   frame + across(horizontalHeader()) + verticalHeader()->length());
}

void FlexGrid::paintCorner() {
    QStylePainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    // The corner is never pressed, but it is a heading of the grid, drawn as enabled
    // as the grid is, in the grid's colours rather than the idle button's.
    option.palette = palette();
    option.state |= QStyle::State_Raised;
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    option.rect = corner_->rect();
    option.text = cornerText();
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.orientation = Qt::Horizontal;
    painter.drawControl(QStyle::CE_Header, option);
}

} // namespace qm
