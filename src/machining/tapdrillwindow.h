#pragma once

#include "machining/drillfinder.h"
#include "machining/tapdrill.h"
#include "ui/calculatorwindow.h"

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qm {

class Services;

// The drill-finder tab: a drill chosen from the table or found by a search, and the
// depth of its point.
class DrillFinderPage : public QWidget {
    Q_OBJECT
public:
    explicit DrillFinderPage(CalculatorWindow& window);

    // Lays out the controls in tab order and connects them.
    void build();
    void loadDrills(Services& services);

    DrillFinder& model() { return finder_; }
    // The point angle as the field holds it.
    std::string angle() const;

private:
    void wire();
    void show(const Reply& reply) { window_.apply(reply); }

    CalculatorWindow& window_;
    DrillFinder finder_;
    QComboBox* drillList_ = nullptr;
    QLabel* drillNameCaption_ = nullptr;
    QLineEdit* drillName_ = nullptr;
    QLabel* angleCaption_ = nullptr;
    QLineEdit* pointAngle_ = nullptr;
    QCheckBox* searchBox_ = nullptr;
    QRadioButton* options_[3] = {};
    QPushButton* searchButton_ = nullptr;
};

// The tap-drill tab: a thread type and size from the tables, and the tap drill for a
// percentage of thread with the nearest drill the finder's table has.
class TapDrillPage : public QWidget {
    Q_OBJECT
public:
    // `showing` says whether this tab is the one chosen.
    TapDrillPage(CalculatorWindow& window, Services& services, DrillFinderPage& finder,
                 std::function<bool()> showing);

    // Lays out the controls in tab order and connects them.
    void build();
    // Fills the type list, once the window's buttons are there.
    void start();
    void clear();
    void print();
    // The tab is shown again.
    void shown();
    // Chooses a thread type as a user choosing it and leaving the list does, which
    // fills the size list; a type no longer offered changes nothing.
    void chooseType(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire();
    void show(const Reply& reply) { window_.apply(reply); }
    TapDrillFields texts() const;
    void typeLeft();
    void calculate();
    void placeTapDrillField(bool raised);

    CalculatorWindow& window_;
    Services& services_;
    DrillFinderPage& finder_;
    std::function<bool()> showing_;
    TapDrillCalculator tap_;

    QComboBox* typeList_ = nullptr;
    QComboBox* sizeList_ = nullptr;
    QLabel* typeCaption_ = nullptr;
    QLabel* sizeCaption_ = nullptr;
    QLabel* diaCaption_ = nullptr;
    QLineEdit* threadDia_ = nullptr;
    QLabel* pitchCaption_ = nullptr;
    QLineEdit* pitchField_ = nullptr;
    QLabel* percentCaption_ = nullptr;
    QLineEdit* percent_ = nullptr;
    QLabel* tapDrillCaption_ = nullptr;
    QLineEdit* tapDrill_ = nullptr;
};

// frmtapdrill: the tap drill of a thread on one tab, the drill finder on the other.
// The menu command that shows it chooses the tab and the title.
class TapDrillWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit TapDrillWindow(WindowContext context);

    // The focus is the menu command's to set.
    void activated() override {}
    void afterShow(const QString& command) override;
    // The size list fills when the type list is left, so the kept type is chosen that
    // way before the sizes are looked for.
    void restoreEntries(const KeptEntries& entries) override;

private:
    void tabChanged(int index);

    QTabWidget* tabs_;
    DrillFinderPage* finder_;
    TapDrillPage* tapDrill_;
};

} // namespace qm
