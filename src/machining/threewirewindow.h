#pragma once

#include "machining/threewire.h"
#include "ui/calculatorwindow.h"

#include <array>

class QComboBox;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

class PictureBox;

// frm3wire: the dimensions of a screw thread and its measurement over three wires,
// for Unified threads from the limits table "ThreadData.Dat" or from a diameter and
// a thread count, and for metric, Whitworth and Acme threads from their formulas.
class ThreeWireWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ThreeWireWindow(WindowContext context);

    void activated() override;

private:
    void buildTop(QGridLayout* grid);
    void buildRows(QGridLayout* grid, int firstRow);
    void buildButtons(QGridLayout* grid, int row);
    void buildSearch();
    void buildPicture(QGridLayout* grid);
    void reserveBoldCaptionWidth(QGridLayout* grid);

    ThreadFamily family() const;
    ThreadFields fieldTexts() const;
    // Applies a reply as the window's own rearranging: fields the focus passes through
    // are not left by the user.
    void arrange(const Reply& reply);

    void threadListLeft();
    void sizeChosen(int index);
    void countChanged();
    void search();
    void print();
    void drawProfile();

    ThreeWireCalculator calc_;

    QComboBox* threads_;
    QLabel* threadsCaption_;
    QComboBox* sizes_;
    std::array<QLineEdit*, kThreadFieldCount> fields_{};
    std::array<QLabel*, kThreadCaptionCount> captions_{};
    QPushButton* search_;
    QGroupBox* searchFrame_;
    QLineEdit* searchText_;
    PictureBox* picture_;
    QLabel* pictureCaption_;
};

} // namespace qm
