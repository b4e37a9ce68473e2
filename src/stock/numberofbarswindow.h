#pragma once

#include "stock/numberofbars.h"
#include "ui/calculatorwindow.h"

#include <array>
#include <string>

class QCheckBox;
class QPushButton;

namespace qm {

class CellEditor;
class FlexGrid;

// frmgridMaterial: how many parts a bar gives and how many bars each of up to ten
// jobs needs, typed into a grid through a floating cell editor.
class NumberOfBarsWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit NumberOfBarsWindow(WindowContext context);

private:
    void buildGrid();
    void calc();
    void toggleTotalLength();
    void clear();
    void print();

    BarRow rowAt(int row) const;
    void showRow(int row, const BarRow& cells);
    void setColumn6Header(const QString& header);

    FlexGrid* grid_;
    CellEditor* editor_;
    QPushButton* calc_;
    QPushButton* totalLength_;
    QPushButton* print_;
    QCheckBox* metric_;
    // Column 6 as the last Calc left it, for the way back from Total Length.
    std::array<std::string, kBarGridRows> keptBars_{};
};

} // namespace qm
