#pragma once

#include "stock/materialweight.h"
#include "ui/calculatorwindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qm {

// frmMaterialwait: the volume, weight and cost of one bar of a chosen material and
// section, the densities read from "Mat_Weight.Dat".
class MaterialWeightWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit MaterialWeightWindow(WindowContext context);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool windowKeyPress(QKeyEvent* event) override;

private:
    void buildFields();
    void fillLists();
    WeightFields texts() const;

    BarWeightCalculator calc_;
    QComboBox* materials_;
    QComboBox* shapes_;
    std::array<QLineEdit*, 5> fields_{};
    std::array<QLabel*, 5> captions_{};
};

} // namespace qm
