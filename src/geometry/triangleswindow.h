#pragma once

#include "ui/calculatorwindow.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace qm {

class EntryField;
class PictureBox;
struct SineBar;
struct TrianglePreparation;
struct TriangleTexts;

// frmtriangles: solves a right-angle triangle, with the sine bar and gauge blocks
// for its Angle C, or an oblique one. The menu command that shows it sets the mode,
// which is nothing but the window title.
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

    bool rightAngleMode() const;
    void prepare(const TrianglePreparation& preparation);
    void drawSketch(double apexX);
    void setAngleAEditable(bool on);

    void leaveField(Slot slot);
    void leaveSideC();
    void leaveAngleC();
    QWidget* afterSideC() const;

    TriangleTexts texts() const;
    void showTexts(const TriangleTexts& texts);
    void calc();
    void workOutSineBar();
    void showSineBar(const SineBar& bar);
    SineBar shownSineBar() const;
    void clear();
    void print();

    std::array<QLineEdit*, kSlots> fields_{};
    std::array<QLabel*, kSlots> captions_{};
    std::array<QLabel*, kSlots> sketchLabels_{};
    std::array<EntryField*, kSlots> entries_{};
    std::array<QRadioButton*, 2> units_{};
    PictureBox* sketch_ = nullptr;
    QFrame* blockFrame_ = nullptr;
    QListWidget* blocks_ = nullptr;
    QLabel* height_ = nullptr;
    QLabel* riser_ = nullptr;
    QPushButton* sine_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* clear_ = nullptr;
};

} // namespace qm
