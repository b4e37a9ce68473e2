#pragma once

#include "common/datafile.h"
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
    void setFields(const FieldTexts& texts);
    void setCaptions(const CaptionTexts& captions);
    void showRow(int caption, bool on);
    void showAllCaptions();
    void showAllFields();
    void showSizeList(bool on);
    void moveFocus(QWidget* target);

    void threadListLeft();
    void chooseUnified();
    void chooseComputedFamily(ThreadFamily chosen);
    void fieldLeft(int index);
    void calc();
    void wireStep();
    void sizeChosen(int index);
    void countChanged();
    void updateTableOverWires();
    void calculateBasic();
    void toggleSearch();
    void search();
    void clear();
    void clearFields();
    void print();
    void drawProfile(const ThreadProfile& profile);

    DataTable table_;
    ThreadBasics basics_;    // the last basic-dimension calculation
    bool basicMode_ = false; // dimensions are computed, not read from the table
    bool sizeListShowing_ = false;
    bool arranging_ = false; // focus moves while the form is rearranged leave fields alone
    bool activating_ = false;
    bool listByActivation_ = false; // the thread list has the focus from an activation

    QComboBox* threads_;
    QLabel* threadsCaption_;
    QComboBox* sizes_;
    std::array<QLineEdit*, kThreadFieldCount> fields_{};
    std::array<QLabel*, kThreadCaptionCount> captions_{};
    QLabel* pitchLabel_;
    QLabel* angle_;
    QPushButton* calc_;
    QPushButton* search_;
    QPushButton* print_;
    QGroupBox* searchFrame_;
    QLineEdit* searchText_;
    PictureBox* picture_;
    QLabel* pictureCaption_;
};

} // namespace qm
