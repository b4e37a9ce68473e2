#pragma once

#include "common/datafile.h"
#include "machining/drills.h"
#include "ui/calculatorwindow.h"

#include <vector>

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

private:
    void showTable(int position);
    void diameterChosen(int index);
    void startEditing(DrillEditMode mode);
    void save();

    QComboBox* list_;
    QLineEdit* name_;
    QLabel* count_;
    QPushButton* edit_;
    QPushButton* add_;
    QPushButton* save_;

    DataTable table_;
    std::vector<DrillRecord> drills_;
    DrillEditMode mode_ = DrillEditMode::None;
};

} // namespace qm
