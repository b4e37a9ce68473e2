#pragma once

#include "machining/material.h"
#include "machining/speeds.h"
#include "ui/calculatorwindow.h"

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qm {

class FlexGrid;
class UpDown;

// frmspeed: spindle speed, feed, surface speed and chip load of a cutter, typed in or
// taken from the material table.
class SpeedsWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit SpeedsWindow(WindowContext context);

    // Closes the material editor, which edits the table this window has read.
    void activated() override;

protected:
    bool windowKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFields();
    QWidget* buildOptions();
    QWidget* buildGrid();
    QWidget* buildOverride();
    QWidget* buildButtons();
    void connectControls();
    void loadMaterials();
    void fillRows();

    void fieldEntered(int index);
    void fieldLeft(int index);
    void moveFocus(SpeedsFocus target);
    void applyCurrentRow();
    void typeAhead(const QString& typed);
    void showNotes(int row);
    void stepOverride(int direction);
    void restore();
    void setModeEnabled(bool useMaterials);
    void toggleNotes();
    void copyToClipboard();
    void clear();
    void print();

    void readFields();
    void showCalc();
    bool useMaterials() const;

    SpeedsFeeds calc_;
    std::vector<MaterialRecord> rows_; // grid rows from row 1: the empty row, then by grade
    std::array<bool, SpeedsFeeds::kFields> entered_{};

    std::array<QLineEdit*, SpeedsFeeds::kFields> fields_{};
    std::array<QLabel*, SpeedsFeeds::kFields> captions_{};
    QPlainTextEdit* notes_ = nullptr;
    std::array<QRadioButton*, 2> mode_{};
    std::array<QRadioButton*, 2> cutter_{};
    std::array<QRadioButton*, 2> cut_{};
    std::array<QRadioButton*, 2> overrideWhat_{};
    std::array<QLabel*, 2> chosen_{};
    FlexGrid* grid_ = nullptr;
    QLabel* percentage_ = nullptr;
    UpDown* upDown_ = nullptr;
    QLabel* restore_ = nullptr;
    QPushButton* notesButton_ = nullptr;
    QPushButton* clipboard_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* close_ = nullptr;
};

// How many percentage points one click of the override arrows moves.
inline constexpr int kOverrideStep = 10;

} // namespace qm
