#pragma once

#include "toolpath/arccentre.h"
#include "ui/calculatorwindow.h"
#include "ui/fieldarray.h"

#include <array>

class QCheckBox;
class QLabel;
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
    bool startsUpper() const;
    void writePointLabel(int yField);
    void setMode(ArcMode mode);
    void longArcToggled();
    void drawSketch();
    void calc();
    void showCentre(const ArcCentre& centre);
    void markResults(bool on);
    void copyBlock();
    void clear();
    void print();

    FieldArray text_;
    std::array<QRadioButton*, 3> modes_;
    QCheckBox* longArc_; // the other centre: the arc over half a turn
    std::array<QPushButton*, 5> buttons_;
    PictureBox* picture_;
    QLabel* upperLabel_;  // the start of a clockwise arc
    QLabel* rightLabel_;  // the start of a counter-clockwise arc
    QLabel* resultLabel_; // I and J
    ArcMode mode_ = ArcMode::G02;
    ArcEntries entries_;
};

} // namespace qm
