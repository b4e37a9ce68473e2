#pragma once

#include "ui/calculatorwindow.h"
#include "ui/fieldarray.h"

#include <array>

class QLabel;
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
    void pointLeft(int yField);
    void calc();
    void clearPictureLabels();
    void drawIllustration();
    void clear();
    void print();

    FieldArray text_;
    std::array<QPushButton*, 4> buttons_;
    PictureBox* picture_;
    std::array<QLabel*, 4> pictureLabels_; // the three points, then the result
};

} // namespace qm
