#pragma once

#include "toolpath/bolthole.h"
#include "ui/calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

class EntryField;
class FlexGrid;
class PictureBox;
struct SlugRing;

// frmbolthole: holes spaced evenly on a circle or an arc, listed, drawn, copied as
// part-program words and printed.
class BoltHoleWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit BoltHoleWindow(WindowContext context);

    // Lists and draws the pattern the fields describe, or says the entries are wrong
    // and clears the form.
    void Calc();

    // Takes the ring of holes the drill-out dialog laid out; the centre is still to come.
    void takeSlugRing(const SlugRing& ring);

protected:
    bool windowKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void setUpFields();
    void setUpGrid();

    BoltHoleFields texts() const;
    // Shows the calculator's answer, then the holes and the drawing it now holds.
    void showReply(const Reply& reply);
    void drawPattern(const BoltHolePattern& pattern);
    void fillGrid(const std::vector<BoltHole>& holes);
    void clear();
    void drillOutCentre();
    void copySelection();
    void openNcCode();
    void print();

    QLineEdit* xCentre_ = nullptr;
    QLineEdit* yCentre_ = nullptr;
    QLineEdit* radius_ = nullptr;
    QLineEdit* holes_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLineEdit* angle_ = nullptr;
    QLineEdit* span_ = nullptr;
    QLabel* slugSize_ = nullptr;
    FlexGrid* grid_ = nullptr;
    PictureBox* picture_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* slugOut_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* clipboard_ = nullptr;
    QPushButton* ncCode_ = nullptr;

    BoltHoleCalculator calc_;
    int pressRow_ = -1;
    int releaseRow_ = -1;
};

} // namespace qm
