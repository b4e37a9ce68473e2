#pragma once

#include "machining/speeds.h"
#include "ui/calculatorwindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qm {

class FlexGrid;
class UpDown;

// frmspeed: spindle speed, feed, surface speed and chip load of a cutter, typed in or
// taken from the material table.
class SpeedsWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit SpeedsWindow(WindowContext context);

    // Closes the material editor, which edits the table this window has read.
    void activated() override;

protected:
    bool windowKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFields();
    QWidget* buildOptions();
    QWidget* buildGrid();
    QWidget* buildOverride();
    QWidget* buildButtons();
    void connectControls();
    void loadMaterials();
    void fillRows();

    // Shows the calculator's answer: the grid row it chooses, the reply, and the fields
    // locked while a result stands.
    void showReply(const Reply& reply);
    SpeedsFeeds::Texts texts() const;
    void typeAhead(const QString& typed);
    void copyToClipboard();

    SpeedsFeeds calc_;

    std::array<QLineEdit*, SpeedsFeeds::kFields> fields_{};
    std::array<QLabel*, SpeedsFeeds::kFields> captions_{};
    QPlainTextEdit* notes_ = nullptr;
    std::array<QRadioButton*, 2> mode_{};
    std::array<QRadioButton*, 2> cutter_{};
    std::array<QRadioButton*, 2> cut_{};
    std::array<QRadioButton*, 2> overrideWhat_{};
    FlexGrid* grid_ = nullptr;
    QLabel* percentage_ = nullptr;
    UpDown* upDown_ = nullptr;
    QLabel* restore_ = nullptr;
    QPushButton* notesButton_ = nullptr;
    QPushButton* clipboard_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace qm
