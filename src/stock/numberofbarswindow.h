#pragma once

#include "stock/numberofbars.h"
#include "ui/calculatorwindow.h"

class QCheckBox;

namespace qm {

class CellEditor;
class FlexGrid;

// frmgridMaterial: how many parts a bar gives and how many bars each of up to ten
// jobs needs, typed into a grid through a floating cell editor.
class NumberOfBarsWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit NumberOfBarsWindow(WindowContext context);

    // The typed cells of the job rows are entries too, named "fgMaterial(ROW,COLUMN)".
    KeptEntries keptEntries() const override;
    void restoreEntries(const KeptEntries& entries) override;

private:
    void buildGrid();
    // Shows the calculator's answer, then the job rows and heading it now holds.
    void showReply(const Reply& reply);

    BarJobs jobs() const;

    BarsCalculator calc_;
    FlexGrid* grid_;
    CellEditor* editor_;
    QCheckBox* metric_;
};

} // namespace qm
