#include "machining/mateditwindow.h"

#include "ui/colors.h"
#include "ui/controlrow.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/focuswatch.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

MatEditWindow::MatEditWindow(WindowContext context) : CalculatorWindow(context, "frmmatedit") {
    setWindowTitle("Material Speed Feed Editor");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildFields());
    layout->addWidget(buildButtons());

    setTabOrder(list_, fields_[0]);
    for (int i = 0; i + 1 < static_cast<int>(fields_.size()); ++i)
        setTabOrder(fields_[i], fields_[i + 1]);
    setTabOrder(fields_.back(), notes_);
    connectControls();
    watchListAndNotes();
    load();
}

QWidget* MatEditWindow::buildFields() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    listCaption_ = makeLabel(box, arrayName("Label1", 6), "Material type");
    list_ = new QComboBox(box);
    list_->setObjectName("Combo1");
    list_->setEditable(true);
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->setMinimumWidth(twipsToPixels(3000));
    grid->addWidget(listCaption_, 0, 0);
    grid->addWidget(list_, 0, 1);

    QLabel* gradeCaption = makeLabel(box, arrayName("Label1", 0), "Grade");
    fields_[0] = makeField(box, arrayName("Text1", 0));
    grid->addWidget(gradeCaption, 1, 0);
    grid->addWidget(fields_[0], 1, 1);
    (new EntryField(fields_[0], gradeCaption))->onLeave([this] {
        apply(editor_.leaveField(0, textOf(fields_[0])));
    });

    const char* const frameNames[2] = {"Frame2", "Frame3"};
    const char* const frameTitles[2] = {" Profiling ", " Slotting / Pocketing "};
    const char* const chipCaptions[2] = {"IPT for 1\" ", "IPT for 1\""};
    auto* frames = new QHBoxLayout;
    for (int f = 0; f < 2; ++f) {
        auto* frame = new QGroupBox(frameTitles[f], box);
        frame->setObjectName(frameNames[f]);
        auto* inner = new QGridLayout(frame);
        for (int k = 0; k < 2; ++k) {
            const int index = 1 + 2 * f + k;
            QLabel* caption =
                makeLabel(frame, arrayName("Label1", index), k == 0 ? "SFM" : chipCaptions[f]);
            QLineEdit* field = makeField(frame, arrayName("Text1", index));
            field->setAlignment(Qt::AlignRight);
            fields_[index] = field;
            inner->addWidget(caption, k, 0);
            inner->addWidget(field, k, 1);
            (new EntryField(field, caption))->onLeave([this, field, index] {
                apply(editor_.leaveField(index, textOf(field)));
            });
        }
        frames->addWidget(frame);
    }

    auto* cutting = new QGroupBox(" Type of Cutting ", box);
    cutting->setObjectName("Frame1");
    auto* cuttingLayout = new QVBoxLayout(cutting);
    cuttingLayout->addLayout(frames);
    notesCaption_ = makeLabel(cutting, arrayName("Label1", 5), "Notes");
    notes_ = new QPlainTextEdit(cutting);
    notes_->setObjectName(arrayName("Text1", 5));
    notes_->setFixedHeight(twipsToPixels(1000));
    notes_->setTabChangesFocus(true);
    cuttingLayout->addWidget(notesCaption_);
    cuttingLayout->addWidget(notes_);
    grid->addWidget(cutting, 2, 0, 1, 2);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(makeLabel(box, "Label3", "Material Count"));
    countRow->addWidget(makeLabel(box, "Label2", QString()));
    countRow->addStretch();
    grid->addLayout(countRow, 3, 0, 1, 2);
    return box;
}

QWidget* MatEditWindow::buildButtons() {
    QPushButton* edit = makeButton(this, "cmdedit", "Edit...");
    QPushButton* addNew = makeButton(this, "cmdNew", "New...");
    QPushButton* save = makeButton(this, "cmdSave", "Save ...");
    QPushButton* remove = makeButton(this, "cmdDelete", "Delete ...");
    QPushButton* close = makeButton(this, "cmdclose", "C&lose");
    connect(edit, &QPushButton::clicked, this,
            [this] { showReply(editor_.edit(list_->currentIndex())); });
    connect(addNew, &QPushButton::clicked, this, [this] { showReply(editor_.addNew()); });
    connect(save, &QPushButton::clicked, this, &MatEditWindow::save);
    connect(remove, &QPushButton::clicked, this, &MatEditWindow::remove);
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    return controlRow(this, {edit, addNew, save, remove, close});
}

void MatEditWindow::connectControls() {
    connect(list_, &QComboBox::activated, this, [this](int position) {
        editor_.entryChosen(position);
        apply(editor_.choose(position));
    });
}

void MatEditWindow::beforeShow(const QString&) {
    if (editor_.firstShowing())
        centreOnHost();
}

void MatEditWindow::activated() {
    if (CalculatorWindow* speeds = host().findCalculator("frmspeed"))
        speeds->closeWindow();
}

// Reads the table afresh, lists it and shows the first entry, with the fields locked.
void MatEditWindow::load() {
    const DataTable table = loadTable(services(), kMaterialFile, kMaterialFields);
    showReply(editor_.loaded(toMaterials(table.records), table.path));
}

Services::Button MatEditWindow::showReply(const Reply& reply) {
    const Services::Button answer = apply(reply);
    for (QLineEdit* field : fields_)
        field->setReadOnly(editor_.browsing());
    notes_->setReadOnly(editor_.browsing());
    return answer;
}

MaterialRecord MatEditWindow::shown() const {
    Record record{list_->currentText().toStdString()};
    for (QLineEdit* field : fields_)
        record.push_back(textOf(field));
    record.push_back(notes_->toPlainText().toStdString());
    return toMaterial(record);
}

bool writeMaterialPlan(Services& services, const std::filesystem::path& readFrom,
                       const MaterialEditor::SavePlan& plan) {
    if (plan.kind == MaterialEditor::SavePlan::Kind::Refused) {
        const Message said = *MaterialEditor::refusal(plan).message;
        services.message(qs(said.text), qs(said.title));
        return false;
    }
    if (plan.kind == MaterialEditor::SavePlan::Kind::Rewrite) {
        DataTable table;
        table.path = readFrom;
        table.records = plan.table;
        return saveTable(services, table, kMaterialFile);
    }
    return appendRecord(services, readFrom, plan.record, kMaterialFile);
}

bool MatEditWindow::write(const MaterialEditor::SavePlan& plan) {
    return writeMaterialPlan(services(), editor_.source(), plan);
}

// True when the record is in the file; otherwise the editor keeps what it shows.
bool MatEditWindow::save() {
    if (!write(editor_.planSave(shown())))
        return false;
    editor_.finishEditing();
    load();
    return true;
}

void MatEditWindow::remove() {
    const int position = list_->currentIndex();
    const Reply question = editor_.askDelete(position);
    if (!question.message || apply(question) != Services::Button::Yes)
        return;
    MaterialEditor::SavePlan plan;
    plan.kind = MaterialEditor::SavePlan::Kind::Rewrite;
    plan.table = editor_.withoutRecord(position);
    if (write(plan))
        load();
}

void MatEditWindow::closeEvent(QCloseEvent* event) {
    const Reply question = editor_.closing(shown());
    if (question.message && apply(question) != Services::Button::No && !save()) {
        event->ignore(); // nothing is lost: the window stays with what it holds
        return;
    }
    CalculatorWindow::closeEvent(event);
}

// The list and the notes box behave as the entry fields do: caption red while in them,
// their text selected on entering, tidied on leaving, Enter moving on.
void MatEditWindow::watchListAndNotes() {
    (new FocusWatch(list_, listCaption_))
        ->onEntered([this] { list_->lineEdit()->selectAll(); })
        .onLeft([this] { apply(editor_.leaveList(list_->currentText().toStdString())); })
        .onEnterKey([this] { focusNextChild(); });
    (new FocusWatch(notes_, notesCaption_))
        ->onEntered([this] { notes_->selectAll(); })
        .onLeft([this] { apply(editor_.leaveField(5, notes_->toPlainText().toStdString())); })
        .onEnterKey([this] { focusNextChild(); });
}

} // namespace qm
