#pragma once

#include "stock/convert.h"
#include "ui/calculatorwindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qm {

// frmconvert: one number between two units, rewritten in place as a sentence.
class ConvertWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit ConvertWindow(WindowContext context);

    // Activation cascades the windows but leaves the focus where it is.
    void activated() override {}

protected:
    bool windowKeyPress(QKeyEvent* event) override;

private:
    QComboBox* list_;
    QLineEdit* field_;
    ConvertCalculator calc_;
};

} // namespace qm
