#pragma once

#include "machining/drills.h"
#include "machining/tapdrill.h"
#include "ui/calculatorwindow.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qm {

// frmtapdrill: the tap drill of a thread on one tab, the drill finder on the other.
// The menu command that shows it chooses the tab and the title.
class TapDrillWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TapDrillWindow(WindowContext context);

    // The focus is the menu command's to set.
    void activated() override {}
    void afterShow(const QString& command) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTapDrillTab(QWidget* page);
    void buildDrillFinderTab(QWidget* page);
    void wireTapDrillTab();
    void wireDrillFinderTab();
    void loadDrills();

    bool tapDrillTabShowing() const;
    int threadType() const;
    void threadTypeLeft();
    void showTableOnlyLayout(bool hideDiameter);
    void showCalculatedLayout();
    void placeTapDrillField(int fieldTop);
    void loadThreadTable(int type);
    void sizeChosen(int index);
    void pitchFieldLeft();
    void calculate();
    void showTapDrill(const TapDrillResult& result);
    void selectNearestDrill(double inches);
    void selectDrill(int index);
    void drillSelected(int index);
    void showPointDepth();
    void searchToggled(bool on);
    void searchOptionChosen(int option);
    void search();
    int searchOption() const;
    void clear();
    void tabChanged(int index);
    void print();

    QTabWidget* tabs_;
    // Tap drill tab
    QComboBox* typeList_;
    QComboBox* sizeList_;
    QLabel* typeCaption_;
    QLabel* sizeCaption_;
    QLabel* diaCaption_;
    QLineEdit* threadDia_;
    QLabel* pitchCaption_;
    QLineEdit* pitchField_;
    QLabel* pitchLabel_;
    QLabel* percentCaption_;
    QLineEdit* percent_;
    QLabel* tapDrillCaption_;
    QLineEdit* tapDrill_;
    QLabel* inchDrill_;
    QLabel* nearestCaption_;
    QLabel* nearestDrill_;
    // Drill finder tab
    QComboBox* drillList_;
    QLabel* drillNameCaption_;
    QLineEdit* drillName_;
    QLabel* angleCaption_;
    QLineEdit* pointAngle_;
    QLabel* pointDepth_;
    QCheckBox* searchBox_;
    QGroupBox* searchFrame_;
    QRadioButton* options_[3];
    QPushButton* searchButton_;
    QLabel* millimetreLine_;
    // Both tabs
    QPushButton* print_;
    QPushButton* clear_;

    std::vector<TapRecord> taps_;
    std::vector<DrillRecord> drills_;
    double tapDrillInch_ = 0;
    int bestDrill_ = 0; // the drill the last search chose, kept for an empty table
};

} // namespace qm
