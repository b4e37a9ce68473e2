#pragma once

#include "toolpath/threepoint.h"
#include "ui/calculatorwindow.h"
#include "ui/fieldarray.h"

#include <array>

class QPushButton;

namespace qm {

class PictureBox;

// frm3pointcircle: the centre and radius of the circle through three points, for
// instance three points probed on a bore.
class ThreePointWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ThreePointWindow(WindowContext context);

    void activated() override;

private:
    void buildLayout();
    void setUpFields();
    void drawIllustration();
    void print();

    FieldArray text_;
    std::array<QPushButton*, 5> buttons_;
    PictureBox* picture_;
    ThreePointCalculator calc_;
};

} // namespace qm
