#pragma once

#include "machining/matedit.h"
#include "ui/calculatorwindow.h"

#include <array>
#include <filesystem>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qm {

class Services;

// Writes what a save plan of the editor says into the material table read from
// `readFrom` (empty: the table was missing; it is made in the first data folder). A
// refusal or a failure is said in a message and the file stays whole.
bool writeMaterialPlan(Services& services, const std::filesystem::path& readFrom,
                       const MaterialEditor::SavePlan& plan);

// frmmatedit: browses, changes, adds and deletes the records of the material table.
class MatEditWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit MatEditWindow(WindowContext context);

    // Placed once, when first shown: centred across the main window, a quarter down.
    void beforeShow(const QString& command) override;
    // Closes the speeds window, which works from the table this window edits.
    void activated() override;
    bool cascadesOnActivation() const override { return false; }
    // A half-typed table record is no entry to bring back.
    bool keepsEntries() const override { return false; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildFields();
    QWidget* buildButtons();
    void connectControls();
    void watchListAndNotes();

    void load();
    bool save();
    void remove();

    // Shows the editor's answer, then locks the fields while it browses.
    Services::Button showReply(const Reply& reply);
    bool write(const MaterialEditor::SavePlan& plan);
    MaterialRecord shown() const;

    MaterialEditor editor_;

    QComboBox* list_ = nullptr;
    QLabel* listCaption_ = nullptr;
    std::array<QLineEdit*, 5> fields_{};
    QPlainTextEdit* notes_ = nullptr;
    QLabel* notesCaption_ = nullptr;
};

} // namespace qm
