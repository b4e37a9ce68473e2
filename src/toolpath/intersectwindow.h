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
    // Shows the calculator's answer and draws what it asks for.
    void showReply(const Reply& reply);
    void drawLines();
    void drawCorner();
    void drawCornerLines(int corner, unsigned color);
    void drawCutter(int corner, unsigned color);
    void print();

    FieldArray text_;
    PictureBox* picture_;
    QLabel* spaceBarHint_;
    QPushButton* print_;
    QPushButton* clear_;
    QPushButton* close_;
    IntersectCalculator calc_;
};

} // namespace qm
