#pragma once

#include "ui/calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qm {

// Tpmatic: the down and up feeds of a thread-milling cycle.
class ThreadMillWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ThreadMillWindow(WindowContext context);

private:
    QWidget* buildMode();
    QWidget* buildFields();
    QWidget* buildButtons();
    void connectControls();

    void chooseMode(bool millimetre);
    void computeFeeds();
    void print();

    QRadioButton* inch_ = nullptr;
    QRadioButton* millimetre_ = nullptr;
    QLabel* threadCaption_ = nullptr;
    QLineEdit* thread_ = nullptr;
    QLineEdit* rpm_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* downFeed_ = nullptr;
    QLineEdit* upFeed_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace qm
