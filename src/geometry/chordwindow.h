#pragma once

#include "geometry/chord.h"
#include "ui/calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

class PictureBox;

// frmchord: a chord of a round shaft from its radius and one of length, height or
// angle, or from length and height together.
class ChordWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ChordWindow(WindowContext context);

private:
    void buildFields();
    void buildSketch();
    void connectFields();
    ChordFields fields() const;
    // Shows the calculator's answer; the sketch labels fit their new texts.
    void showReply(const Reply& reply);
    void print();

    QLineEdit* radius_;
    QLineEdit* length_;
    QLineEdit* height_;
    QLineEdit* angle_;
    QLineEdit* arcLength_;
    QLabel* radiusCaption_;
    QLabel* lengthCaption_;
    QLabel* heightCaption_;
    QLabel* angleCaption_;
    QLabel* arcCaption_;
    QLabel* centreToChord_;
    QLabel* centreCaption_;
    PictureBox* sketch_;
    QLabel* sketchRadius_;
    QLabel* sketchLength_;
    QLabel* sketchHeight_;
    QLabel* sketchAngle_;
    QPushButton* print_;
    QPushButton* clear_;
    QPushButton* close_;
    ChordCalculator calc_;
};

} // namespace qm
