#pragma once

#include "machining/drills.h"
#include "ui/calculatorwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

// frmDrilledit: changes the designation of a drill in "Drills.Dat" or adds a drill.
class DrillEditWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit DrillEditWindow(WindowContext context);

    bool cascadesOnActivation() const override { return false; }
    // A half-typed table record is no entry to bring back.
    bool keepsEntries() const override { return false; }

private:
    void save();

    QComboBox* list_;
    QLineEdit* name_;
    QLabel* count_;
    QPushButton* edit_;
    QPushButton* add_;
    QPushButton* save_;

    DrillTableEditor editor_;
};

} // namespace qm
