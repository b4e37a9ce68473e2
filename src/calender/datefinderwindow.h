#pragma once

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qm {

class Services;

// frmdatefinder: the interval between two dates, or a new date some intervals before
// or after a beginning date, which the calendar then shows.
class DateFinderWindow : public QWidget {
    Q_OBJECT
public:
    DateFinderWindow(Services& services, std::function<void(const QDate&)> showDate,
                     QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool newDateMode() const;
    void modeChosen();
    void showMode();
    void fillToday(int field);
    void calculate();
    void clear();

    Services& services_;
    std::function<void(const QDate&)> showDate_;
    QComboBox* intervals_;
    std::array<QRadioButton*, 2> modes_{};
    std::array<QLabel*, 3> captions_{};
    std::array<QLineEdit*, 3> fields_{};
};

} // namespace qm
