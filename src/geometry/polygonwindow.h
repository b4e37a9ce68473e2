#pragma once

#include "geometry/polygon.h"
#include "ui/calculatorwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

class PictureBox;

// frmPolygon: the round bar a regular polygon of N sides is cut from, and its side.
class PolygonWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit PolygonWindow(WindowContext context);

private:
    void connectField(int index);
    PolygonFields texts() const;
    // Shows the calculator's answer, then the drawing of the solution it now holds.
    void showReply(const Reply& reply);
    void draw(const PolygonSolution& solution);

    std::array<QLineEdit*, 4> fields_{};
    std::array<QLabel*, 4> captions_{};
    PictureBox* drawing_;
    QPushButton* clear_;
    QPushButton* close_;
    PolygonCalculator calc_;
};

} // namespace qm
