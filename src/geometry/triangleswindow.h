#pragma once

#include "geometry/triangles.h"
#include "ui/calculatorwindow.h"

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qm {

class PictureBox;
struct TriangleLayout;

// frmtriangles: solves a right-angle triangle, with the sine bar and gauge blocks
// for its Angle C, or an oblique one. The menu command that shows it sets the mode.
class TrianglesWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TrianglesWindow(WindowContext context);

    void beforeShow(const QString& command) override;
    QSize sizeHint() const override;

private:
    // Fields and sketch labels share one order.
    enum Slot { SideA, SideB, SideC, AngleA, AngleB, AngleC, kSlots };

    void buildFields();
    void buildSketch();
    void buildBlockFrame();
    void buildButtons();
    void connectFields();
    // A rectangle given in the written twips, spread out by the font's scale.
    QRect twipsRect(int left, int top, int width, int height) const;
    int scaledTwips(int twips) const;

    void layOut(const TriangleLayout& layout);
    void drawSketch(double apexX);
    void setAngleAEditable(bool on);

    TriangleFields texts() const;
    // Shows the calculator's answer; the window is widened while the blocks show.
    void showReply(const Reply& reply);
    void print();

    std::array<QLineEdit*, kSlots> fields_{};
    std::array<QLabel*, kSlots> captions_{};
    std::array<QLabel*, kSlots> sketchLabels_{};
    std::array<QRadioButton*, 2> units_{};
    PictureBox* sketch_ = nullptr;
    QFrame* blockFrame_ = nullptr;
    QListWidget* blocks_ = nullptr;
    QLabel* height_ = nullptr;
    QLabel* riser_ = nullptr;
    QPushButton* sine_ = nullptr;
    QComboBox* sineBars_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* clear_ = nullptr;
    QLabel* blockCaption_ = nullptr;
    double scale_ = 1; // how much more room the font needs than the written positions
    TrianglesCalculator calc_;
};

} // namespace qm
