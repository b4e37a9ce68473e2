#pragma once

#include "machining/cuttingdata.h"
#include "ui/calculatorwindow.h"

#include <array>

class QComboBox;
class QRadioButton;
class QTabWidget;

namespace qm {

// frmcuttingdata: speeds, feeds, metal removal and power for milling, turning, drilling
// and thread milling, under machine limits that are kept from one session to the next.
class CuttingDataWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit CuttingDataWindow(WindowContext context);

private:
    QWidget* buildShared();
    QWidget* buildTab(const CuttingTabControls& controls, int index);
    void connectControls();

    CuttingData::Texts texts() const;
    CuttingData::Tab currentTab() const;
    void show(const Reply& reply);
    void fieldLeft(const QString& name);
    void chooseMaterial();
    void copyLine(CuttingData::Tab tab);
    void print(CuttingData::Tab tab);

    QTabWidget* tabs_ = nullptr;
    QComboBox* materials_ = nullptr;
    QComboBox* groups_ = nullptr;
    std::array<QRadioButton*, 2> units_{};
    std::array<QRadioButton*, 2> cutter_{};
    std::array<QRadioButton*, 2> cut_{};
    std::array<QRadioButton*, 2> threadKind_{};

    CuttingData calc_;
};

} // namespace qm
