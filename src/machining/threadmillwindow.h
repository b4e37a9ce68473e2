#pragma once

#include "machining/threadmill.h"
#include "ui/calculatorwindow.h"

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

    ThreadMillFields texts() const;
    void print();

    ThreadMillCalculator calc_;
    QRadioButton* inch_ = nullptr;
    QRadioButton* millimetre_ = nullptr;
    QLineEdit* thread_ = nullptr;
    QLineEdit* rpm_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* downFeed_ = nullptr;
    QLineEdit* upFeed_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace qm
