#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace qm {

class DateFinderWindow;
class MonthView;
class Services;

// frmcalender: two months, a running clock, a button that starts the main program
// and the "Find Date" box that opens the date finder beside the calendar.
class CalenderWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalenderWindow(Services& services, QWidget* parent = nullptr);
    ~CalenderWindow() override;

    // Selects a date in the calendar, turning the pages to it.
    void showDate(const QDate& date);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showToday();
    void tick();
    void copyDate(const QDate& date);
    void startQuenmark();
    void findDateClicked(bool checked);
    void placeAtTopRight();
    void placeFinder();

    Services& services_;
    MonthView* monthView_;
    QLabel* clock_;
    QPushButton* quenmark_;
    QCheckBox* findDate_;
    QTimer* timer_;
    QPointer<DateFinderWindow> finder_;
    bool placed_ = false;
};

// The calendar program's window, for the program and for the scenario driver.
QWidget* createCalenderWindow(Services& services);

} // namespace qm
