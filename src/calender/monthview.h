#pragma once

#include <QDate>
#include <QTableView>

class QToolButton;

namespace qm {

class MonthModel;

// Two months side by side with one selected date, in a grid that scenarios address
// by cell: row 0 holds the month titles (columns 0 and 8), row 1 the weekday names,
// rows 2 to 7 the weeks; columns 0-6 are the first month, 8-14 the second.
class MonthView : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QDate value READ selectedDate WRITE setSelectedDate)
public:
    explicit MonthView(QWidget* parent = nullptr);

    QDate selectedDate() const;
    // Selects a date and turns the pages to it when neither month shows it.
    void setSelectedDate(const QDate& date);
    // The day marked as today.
    void setToday(const QDate& date);
    // The first of the two months shown.
    QDate firstMonth() const;
    void showMonths(const QDate& firstMonth);
    void turnPages(int months);

    static constexpr int kSecondMonthColumn = 8;

signals:
    // A date was clicked with the mouse.
    void dateClicked(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cellClicked(const QModelIndex& index);
    void moveSelection(int days, int months);
    void fitToCells();
    void placePageButtons();

    MonthModel* model_;
    QToolButton* previous_;
    QToolButton* next_;
};

} // namespace qm
