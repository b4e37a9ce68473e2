#pragma once

#include "toolpath/nccode.h"
#include "ui/calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qm {

// frmnccode: the "NC Code" dialog of the bolt-hole window. It writes the holes as a
// drilling cycle, copies or saves the program, and saves the pattern as a drawing.
class NcCodeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit NcCodeWindow(WindowContext context);

    bool cascadesOnActivation() const override { return false; }

    // The holes of the bolt-hole form, as its grid shows them.
    void takePattern(const DrilledPattern& pattern);

private:
    NcCodeCalculator::Fields fields() const;
    // The program for the fields now; false (after the model's message) when there is none.
    bool makeProgram();
    void copyProgram();
    void saveProgram();
    void saveDrawing();

    QRadioButton* cycles_[3] = {};
    QLineEdit* depth_ = nullptr;
    QLineEdit* rPlane_ = nullptr;
    QLineEdit* feed_ = nullptr;
    QLineEdit* peck_ = nullptr;
    QLineEdit* drill_ = nullptr;
    QPlainTextEdit* program_ = nullptr;
    QPushButton* make_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* saveDxf_ = nullptr;
    QPushButton* close_ = nullptr;
    NcCodeCalculator calc_;
};

} // namespace qm
