#pragma once

#include "toolpath/linextend.h"
#include "ui/calculatorwindow.h"
#include "ui/fieldarray.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qm {

// frmlinextend: a line carried on beyond its end, and the tool centre beside it for
// cutter compensation, offered by the keys + (G41), - (G42) and * (cancel).
class LineExtendWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit LineExtendWindow(WindowContext context);

protected:
    bool windowKeyPress(QKeyEvent* event) override;

private:
    QGroupBox* frame(const QString& name, const QString& caption,
                     std::initializer_list<int> fields);
    void buildLayout();
    void setUpFields();
    // Shows the calculator's answer; the offset labels take the look of their enabling.
    void showReply(const Reply& reply);
    void print();

    FieldArray text_;
    QLabel* angle_;
    std::array<QLabel*, 3> hints_;
    QPushButton* clear_;
    QPushButton* close_;
    QPushButton* print_;
    QPushButton* copy_;
    LineExtendCalculator calc_;
};

} // namespace qm
