#pragma once

#include "geometry/centres.h"
#include "ui/calculatorwindow.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace qm {

class PictureBox;

// frmcentrs: centre-drill depths, countersink depths with their gauge ball, and
// screw-head sizes, one tab each; the menu command chooses the tab.
class CentresWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit CentresWindow(WindowContext context);

    // Activation cascades the windows and leaves the focus where it is.
    void activated() override {}
    void afterShow(const QString& command) override;

protected:
    bool windowKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildCentreTab();
    QWidget* buildChamferTab();
    QWidget* buildScrewTab();
    void connectCentreTab();
    void connectChamferTab();

    CountersinkFields countersinkTexts() const;
    // Shows the calculator's answer (the fields it writes raise no change of their own),
    // then the sketches as it now holds them.
    void showReply(const Reply& reply);
    void drawCountersink(bool withBall);
    void copyValue(const QLabel* label);
    void print();

    QTabWidget* tabs_;
    QPushButton* print_;
    QPushButton* clear_;
    QPushButton* close_;
    QLineEdit* clipboardText_;

    QComboBox* centreSizes_;
    QLabel* bodyDia_;
    QLabel* drillDia_;
    QLabel* drillLength_;
    QLineEdit* chamferDia_;
    QLabel* chamferCaption_;
    QLineEdit* centreDepth_;
    QLabel* sketchChamfer_;
    QLabel* sketchDepth_;

    QLineEdit* holeDia_;
    QLineEdit* sinkDia_;
    QLineEdit* sinkAngle_;
    QLineEdit* sinkDepth_;
    QLineEdit* ballDia_;
    QLineEdit* ballHeight_;
    PictureBox* sinkSketch_;
    QLabel* sketchHole_;
    QLabel* sketchSink_;
    QLabel* sketchSinkDepth_;
    QLabel* sketchHeight_;

    QComboBox* screwSizes_;
    std::array<QLabel*, 5> screwValues_{};
    QLabel* flatHeadAngle_;
    CentresCalculator calc_;
};

} // namespace qm
