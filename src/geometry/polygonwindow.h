#pragma once

#include "ui/calculatorwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

class PictureBox;
struct PolygonSolution;

// frmPolygon: the round bar a regular polygon of N sides is cut from, and its side.
class PolygonWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit PolygonWindow(WindowContext context);

private:
    void connectField(int index);
    void enterPressed(QLineEdit* field);
    void calc();
    void draw(const PolygonSolution& solution);
    void clear();

    std::array<QLineEdit*, 4> fields_{};
    std::array<QLabel*, 4> captions_{};
    PictureBox* drawing_;
    QPushButton* clear_;
    QPushButton* close_;
};

} // namespace qm
