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
    void calc();
    void showOffsets(CutterSide side);
    void cancelOffsets();
    void showHints(bool on);
    void resetFields();
    void clear();
    void print();

    FieldArray text_;
    QGroupBox* offsetStart_ = nullptr;
    QGroupBox* offsetEnd_ = nullptr;
    QGroupBox* cutterFrame_ = nullptr;
    QLabel* angle_;
    std::array<QLabel*, 3> hints_;
    QPushButton* clear_;
    QPushButton* close_;
    QPushButton* print_;
    HeldLine held_;
};

} // namespace qm
