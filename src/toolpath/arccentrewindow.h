#pragma once

#include "toolpath/arccentre.h"
#include "ui/calculatorwindow.h"
#include "ui/fieldarray.h"

#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace qm {

class PictureBox;

// frmIJ: the I and J words of a circular move from its end points and radius, or the
// radius from I and J; the block can be copied into a part program.
class ArcCentreWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ArcCentreWindow(WindowContext context);

    void activated() override;

private:
    void buildLayout();
    void setUpFields();
    // Shows the calculator's answer; the first focus and J's place in the tab order
    // follow its mode.
    void showReply(const Reply& reply);
    void drawSketch();
    void copyBlock();
    void print();

    FieldArray text_;
    std::array<QRadioButton*, 3> modes_;
    QCheckBox* longArc_; // the other centre: the arc over half a turn
    QCheckBox* rWord_;   // the copied block gives R instead of I and J
    std::array<QPushButton*, 5> buttons_;
    PictureBox* picture_;
    ArcCentreCalculator calc_;
};

} // namespace qm
