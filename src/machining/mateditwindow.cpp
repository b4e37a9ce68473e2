#include "machining/mateditwindow.h"

#include "ui/colors.h"
#include "ui/controlrow.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/focuswatch.h"
#include "ui/services.h"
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

namespace {

constexpr const char* kWaitTitle = "Wait a Minute !";
constexpr const char* kAskTitle = "Wait Just a Minute !";

} // namespace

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
        fields_[0]->setText(
            QString::fromStdString(editorFieldText(0, fields_[0]->text().toStdString())));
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
            (new EntryField(field, caption))->onLeave([field, index] {
                field->setText(
                    QString::fromStdString(editorFieldText(index, field->text().toStdString())));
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
    count_ = makeLabel(box, "Label2", QString());
    countRow->addWidget(count_);
    countRow->addStretch();
    grid->addLayout(countRow, 3, 0, 1, 2);
    return box;
}

QWidget* MatEditWindow::buildButtons() {
    edit_ = makeButton(this, "cmdedit", "Edit...");
    new_ = makeButton(this, "cmdNew", "New...");
    save_ = makeButton(this, "cmdSave", "Save ...");
    delete_ = makeButton(this, "cmdDelete", "Delete ...");
    close_ = makeButton(this, "cmdclose", "C&lose");
    return controlRow(this, {edit_, new_, save_, delete_, close_});
}

void MatEditWindow::connectControls() {
    connect(list_, &QComboBox::activated, this, [this](int position) {
        editor_.entryChosen(position);
        choose(position);
    });
    connect(edit_, &QPushButton::clicked, this, &MatEditWindow::edit);
    connect(new_, &QPushButton::clicked, this, &MatEditWindow::addNew);
    connect(save_, &QPushButton::clicked, this, &MatEditWindow::save);
    connect(delete_, &QPushButton::clicked, this, &MatEditWindow::remove);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void MatEditWindow::beforeShow(const QString&) {
    if (placed_)
        return;
    placed_ = true;
    centreOnHost();
}

void MatEditWindow::activated() {
    if (CalculatorWindow* speeds = host().findCalculator("frmspeed"))
        speeds->closeWindow();
}

// Reads the table afresh, lists it and shows the first entry, with the fields locked.
void MatEditWindow::load() {
    const DataTable table = loadTable(services(), kMaterialFile, kMaterialFields);
    path_ = table.path;
    editor_.load(toMaterials(table.records));
    list_->clear();
    QStringList types;
    types.reserve(editor_.count());
    for (const MaterialRecord& material : editor_.records())
        types.append(QString::fromStdString(material.MaterialType));
    list_->addItems(types);
    count_->setText(QString::fromStdString(editor_.countText()));
    if (editor_.count() > 0) {
        list_->setCurrentIndex(0);
        choose(0);
    }
    setBrowsing(true);
}

void MatEditWindow::choose(int position) {
    if (position < 0 || position >= editor_.count())
        return;
    const Record record = toRecord(editor_.records()[position]);
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i)
        fields_[i]->setText(QString::fromStdString(record[i + 1]));
    notes_->setPlainText(QString::fromStdString(record[6]));
    count_->setText(QString::fromStdString(editor_.countText()));
}

void MatEditWindow::setBrowsing(bool browsing) {
    for (QLineEdit* field : fields_)
        field->setReadOnly(browsing);
    notes_->setReadOnly(browsing);
    edit_->setEnabled(browsing && editor_.count() > 0);
    new_->setEnabled(browsing);
    delete_->setEnabled(browsing && editor_.count() > 0);
    save_->setEnabled(!browsing);
}

void MatEditWindow::edit() {
    editor_.beginEdit(list_->currentIndex());
    setBrowsing(false);
    list_->setFocus(Qt::OtherFocusReason);
}

void MatEditWindow::addNew() {
    editor_.beginNew();
    setBrowsing(false);
    list_->setEditText(QString());
    for (QLineEdit* field : fields_)
        field->clear();
    notes_->clear();
    list_->setFocus(Qt::OtherFocusReason);
}

MaterialRecord MatEditWindow::shown() const {
    Record record{list_->currentText().toStdString()};
    for (QLineEdit* field : fields_)
        record.push_back(field->text().toStdString());
    record.push_back(notes_->toPlainText().toStdString());
    return toMaterial(record);
}

bool writeMaterialPlan(Services& services, const std::filesystem::path& readFrom,
                       const MaterialEditor::SavePlan& plan) {
    if (plan.kind == MaterialEditor::SavePlan::Kind::Refused) {
        services.message(QString::fromStdString(plan.message), kWaitTitle);
        return false;
    }
    if (plan.kind == MaterialEditor::SavePlan::Kind::Rewrite) {
        DataTable table;
        table.path = readFrom;
        table.records = plan.table;
        return saveTable(services, table, kMaterialFile);
    }
    const std::filesystem::path path = saveTarget(services, readFrom, kMaterialFile);
    if (path.empty())
        return false;
    const WriteResult result = appendDataRecord(path, plan.record);
    if (!result.ok)
        services.message(" " + QString::fromStdString(result.error) + " ", "The Quenmark",
                         Services::Buttons::Ok, Services::Icon::Warning);
    return result.ok;
}

bool MatEditWindow::write(const MaterialEditor::SavePlan& plan) {
    return writeMaterialPlan(services(), path_, plan);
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
    if (position < 0 || position >= editor_.count())
        return;
    const QString question =
        QString::fromStdString(MaterialEditor::deleteQuestion(editor_.records()[position]));
    if (services().message(question, kAskTitle, Services::Buttons::YesNo,
                           Services::Icon::Question) != Services::Button::Yes)
        return;
    MaterialEditor::SavePlan plan;
    plan.kind = MaterialEditor::SavePlan::Kind::Rewrite;
    plan.table = editor_.withoutRecord(position);
    if (write(plan))
        load();
}

void MatEditWindow::closeEvent(QCloseEvent* event) {
    if (editor_.changed(shown())) {
        const auto answer = services().message(kDataChanged, kAskTitle, Services::Buttons::YesNo,
                                               Services::Icon::Question);
        if (answer != Services::Button::No) {
            save_->setEnabled(true);
            if (!save()) {
                event->ignore(); // nothing is lost: the window stays with what it holds
                return;
            }
        }
    }
    CalculatorWindow::closeEvent(event);
}

// The list and the notes box behave as the entry fields do: caption red while in them,
// their text selected on entering, tidied on leaving, Enter moving on.
void MatEditWindow::watchListAndNotes() {
    (new FocusWatch(list_, listCaption_))
        ->onEntered([this] { list_->lineEdit()->selectAll(); })
        .onLeft([this] {
            list_->setEditText(
                QString::fromStdString(recordFieldText(0, list_->currentText().toStdString())));
        })
        .onEnterKey([this] { focusNextChild(); });
    (new FocusWatch(notes_, notesCaption_))
        ->onEntered([this] { notes_->selectAll(); })
        .onLeft([this] {
            const QString text =
                QString::fromStdString(editorFieldText(5, notes_->toPlainText().toStdString()));
            if (text != notes_->toPlainText())
                notes_->setPlainText(text);
            save_->setEnabled(true);
        })
        .onEnterKey([this] { focusNextChild(); });
}

} // namespace qm
