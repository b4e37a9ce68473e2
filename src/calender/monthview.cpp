#include "calender/monthview.h"

#include "calender/datefinder.h"
#include "calender/datetext.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

namespace qm {

namespace {

constexpr int kTitleRow = 0;
constexpr int kWeekdayRow = 1;
constexpr int kFirstWeekRow = 2;
constexpr int kRows = kFirstWeekRow + 6;
constexpr int kColumns = MonthView::kSecondMonthColumn + 7;

// 0 = Sunday, as the date arithmetic counts weekdays.
int firstWeekdayOfLocale() {
    return static_cast<int>(QLocale().firstDayOfWeek()) % 7;
}

} // namespace

// The texts and marks of the two month pages.
class MonthModel : public QAbstractTableModel {
public:
    explicit MonthModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        switch (role) {
        case Qt::DisplayRole:
            return text(index);
        case Qt::TextAlignmentRole:
            return Qt::AlignCenter;
        case Qt::FontRole:
            return font(index);
        case Qt::ForegroundRole:
            return foreground(index);
        case Qt::BackgroundRole:
            return dateAt(index) == selected_ && selected_.isValid() ? QVariant(highlight_)
                                                                     : QVariant();
        default:
            return {};
        }
    }

    // The date of a day cell, or an invalid date for any other cell.
    QDate dateAt(const QModelIndex& index) const {
        const QDate month = monthOfColumn(index.column());
        if (!month.isValid() || index.row() < kFirstWeekRow)
            return {};
        const std::optional<int> day =
            dayInMonthCell(month.year(), month.month(), firstWeekdayOfLocale(),
                           index.row() - kFirstWeekRow, dayColumn(index.column()));
        return day ? QDate(month.year(), month.month(), *day) : QDate();
    }

    QModelIndex indexOf(const QDate& date) const {
        for (const int first : {0, MonthView::kSecondMonthColumn}) {
            const QDate month = monthOfColumn(first);
            if (month.year() == date.year() && month.month() == date.month()) {
                const auto [row, column] =
                    monthCellOfDay(toCivilDate(date), firstWeekdayOfLocale());
                return index(kFirstWeekRow + row, first + column);
            }
        }
        return {};
    }

    QDate firstMonth() const { return first_; }
    QDate selected() const { return selected_; }

    void setFirstMonth(const QDate& month) {
        change(first_, QDate(month.year(), month.month(), 1));
    }
    void setSelected(const QDate& date) { change(selected_, date); }
    void setToday(const QDate& date) { change(today_, date); }
    void setHighlight(const QColor& back, const QColor& text) {
        highlight_ = back;
        highlightText_ = text;
    }

private:
    void change(QDate& field, const QDate& value) {
        if (field == value)
            return;
        field = value;
        emit dataChanged(index(0, 0), index(kRows - 1, kColumns - 1));
    }

    // The month a column belongs to; invalid for the gap between the months.
    QDate monthOfColumn(int column) const {
        if (column < 7)
            return first_;
        if (column >= MonthView::kSecondMonthColumn)
            return first_.addMonths(1);
        return {};
    }

    static int dayColumn(int column) {
        return column < 7 ? column : column - MonthView::kSecondMonthColumn;
    }

    QVariant text(const QModelIndex& index) const {
        const QDate month = monthOfColumn(index.column());
        if (!month.isValid())
            return {};
        const QLocale locale;
        if (index.row() == kTitleRow)
            return dayColumn(index.column()) == 0 ? locale.toString(month, "MMMM yyyy") : QString();
        if (index.row() == kWeekdayRow) {
            const int weekday = (firstWeekdayOfLocale() + dayColumn(index.column())) % 7;
            return locale.dayName(weekday == 0 ? 7 : weekday, QLocale::ShortFormat);
        }
        const QDate date = dateAt(index);
        return date.isValid() ? QString::number(date.day()) : QString();
    }

    QVariant font(const QModelIndex& index) const {
        QFont bold;
        bold.setBold(true);
        if (index.row() == kTitleRow || (today_.isValid() && dateAt(index) == today_))
            return bold;
        return {};
    }

    QVariant foreground(const QModelIndex& index) const {
        const QDate date = dateAt(index);
        if (date.isValid() && date == selected_)
            return highlightText_;
        if (date.isValid() && date == today_)
            return QColor(Qt::red);
        return {};
    }

    QDate first_;
    QDate selected_;
    QDate today_;
    QColor highlight_;
    QColor highlightText_;
};

MonthView::MonthView(QWidget* parent)
    : QTableView(parent), model_(new MonthModel(this)), previous_(new QToolButton(viewport())),
      next_(new QToolButton(viewport())) {
    setModel(model_);
    model_->setHighlight(palette().color(QPalette::Highlight),
                         palette().color(QPalette::HighlightedText));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The narrow gap between the months is narrower than a header allows by default.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpan(kTitleRow, 0, 1, 7);
    setSpan(kTitleRow, kSecondMonthColumn, 1, 7);

    previous_->setArrowType(Qt::LeftArrow);
    next_->setArrowType(Qt::RightArrow);
    for (QToolButton* button : {previous_, next_}) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    connect(previous_, &QToolButton::clicked, this, [this] { turnPages(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { turnPages(1); });
    connect(this, &QTableView::clicked, this, &MonthView::cellClicked);
    fitToCells();
}

QDate MonthView::selectedDate() const {
    return model_->selected();
}

void MonthView::setSelectedDate(const QDate& date) {
    if (!date.isValid())
        return;
    model_->setSelected(date);
    if (!model_->indexOf(date).isValid())
        showMonths(date);
}

void MonthView::setToday(const QDate& date) {
    model_->setToday(date);
}

QDate MonthView::firstMonth() const {
    return model_->firstMonth();
}

void MonthView::showMonths(const QDate& firstMonth) {
    model_->setFirstMonth(firstMonth);
}

void MonthView::turnPages(int months) {
    showMonths(firstMonth().addMonths(months));
}

void MonthView::cellClicked(const QModelIndex& index) {
    const QDate date = model_->dateAt(index);
    if (!date.isValid())
        return;
    model_->setSelected(date);
    emit dateClicked(date);
}

void MonthView::moveSelection(int days, int months) {
    if (!selectedDate().isValid())
        return;
    const auto moved = moveDate(months != 0 ? IntervalType::Month : IntervalType::Day,
                                months != 0 ? months : days, toCivilDate(selectedDate()));
    if (moved)
        setSelectedDate(toQDate(*moved));
}

void MonthView::keyPressEvent(QKeyEvent* event) {
    struct Step {
        Qt::Key key;
        int days;
        int months;
    };
    static constexpr Step kSteps[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0},   {Qt::Key_Up, -7, 0},
        {Qt::Key_Down, 7, 0},  {Qt::Key_PageUp, 0, -1}, {Qt::Key_PageDown, 0, 1},
    };
    for (const Step& step : kSteps) {
        if (event->key() == step.key) {
            moveSelection(step.days, step.months);
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void MonthView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placePageButtons();
}

// Every cell wide enough for the longest weekday name; the view is exactly its cells.
void MonthView::fitToCells() {
    const QFontMetrics metrics = fontMetrics();
    const QLocale locale;
    int cell = metrics.horizontalAdvance("00");
    for (int day = 1; day <= 7; ++day)
        cell = std::max(cell, metrics.horizontalAdvance(locale.dayName(day, QLocale::ShortFormat)));
    cell += 10;
    const int gap = 12;
    const int row = metrics.height() + 6;
    for (int column = 0; column < kColumns; ++column)
        setColumnWidth(column, column == 7 ? gap : cell);
    for (int r = 0; r < kRows; ++r)
        setRowHeight(r, r == kTitleRow ? row + 6 : row);
    setFixedSize(14 * cell + gap + 2 * frameWidth(), 6 * row + 2 * (row + 3) + 2 * frameWidth());
}

void MonthView::placePageButtons() {
    const int height = rowHeight(kTitleRow);
    previous_->setGeometry(0, 0, height, height);
    next_->setGeometry(viewport()->width() - height, 0, height, height);
}

} // namespace qm
