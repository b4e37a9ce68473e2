#pragma once

#include "toolpath/intersect.h"
#include "ui/calculatorwindow.h"
#include "ui/fieldarray.h"

class QLabel;
class QPushButton;

namespace qm {

class PictureBox;

// frmintersect: where two lines cross, drawn, and the cutter that touches both lines
// in each of their four corners, shown one corner at a time by the space bar.
class IntersectWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit IntersectWindow(WindowContext context);

    void beforeShow(const QString& command) override;

protected:
    bool windowKeyPress(QKeyEvent* event) override;

private:
    void buildLayout();
    void setUpFields();
    void enterPressed(int index);
    void intersect();
    void drawLines();
    void calcTangents();
    void showNextCorner();
    void drawCornerLines(int corner, unsigned color);
    void drawCutter(int corner, unsigned color);
    void setResultsEnabled(bool on);
    void resetFields();
    void clear();
    void print();

    FieldArray text_;
    PictureBox* picture_;
    QLabel* spaceBarHint_;
    QPushButton* print_;
    QPushButton* clear_;
    QPushButton* close_;
    QPushButton* calc_;    // never shown: Enter runs it
    QPushButton* tangent_; // never shown: Enter runs it
    Intersection at_;
    Tangents tangents_;
    bool hasTangents_ = false;
    bool sized_ = false;
    short corner_ = 2; // so that the first space bar shows corner 3
};

} // namespace qm
