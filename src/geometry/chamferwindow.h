#pragma once

#include "ui/calculatorwindow.h"

namespace qm {

// frmChamfer: the place kept for a chamfer-offset calculator; it has no fields yet.
class ChamferWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ChamferWindow(WindowContext context);
};

} // namespace qm
