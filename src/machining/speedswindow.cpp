#include "machining/speedswindow.h"

#include "ui/colors.h"
#include "ui/controlrow.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/flexgrid.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/updown.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm {

namespace {

const char* const kCaptions[SpeedsFeeds::kFields] = {
    "Cutter Dia", "Number Of Teeth", "R.P.M", "Inches/Min", "S.F.M", "Inches/Tooth",
};

QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& title,
                       std::array<QRadioButton*, 2>& options, const QString& optionName,
                       const QString& first, const QString& second, int checked) {
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    const QString captions[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        options[i] = new QRadioButton(captions[i], frame);
        options[i]->setObjectName(arrayName(optionName, i));
        layout->addWidget(options[i]);
    }
    options[checked]->setChecked(true);
    return frame;
}

} // namespace

SpeedsWindow::SpeedsWindow(WindowContext context) : CalculatorWindow(context, "frmspeed") {
    setWindowTitle("Speeds & Feeds");
    setCloseKey(false);

    auto* left = new QVBoxLayout;
    left->addWidget(buildFields());
    left->addWidget(buildOverride());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(buildOptions());
    right->addWidget(buildGrid());
    right->addWidget(notes_);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buildButtons());

    for (int i = 0; i + 1 < SpeedsFeeds::kFields; ++i)
        setTabOrder(fields_[i], fields_[i + 1]);
    connectControls();
    loadMaterials();
}

QWidget* SpeedsWindow::buildFields() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < SpeedsFeeds::kFields; ++i) {
        captions_[i] = makeLabel(box, arrayName("Label1", i), kCaptions[i]);
        fields_[i] = makeField(box, arrayName("Text1", i));
        fields_[i]->setFixedWidth(twipsToPixels(1800));
        grid->addWidget(captions_[i], i, 0);
        grid->addWidget(fields_[i], i, 1);
    }
    // The notes box has no caption; its highlight label stays out of sight.
    QLabel* notesCaption = makeLabel(box, arrayName("Label1", 6), "Inches/Tooth");
    notesCaption->hide();
    grid->addWidget(notesCaption, SpeedsFeeds::kFields, 0);
    chosen_[0] = makeLabel(box, arrayName("Label2", 0), QString());
    chosen_[1] = makeLabel(box, arrayName("Label2", 1), QString());
    for (QLabel* label : chosen_) {
        setForeColor(label, kBlue);
        label->hide();
    }
    grid->addWidget(chosen_[0], SpeedsFeeds::kFields + 1, 0, 1, 2);
    grid->addWidget(chosen_[1], SpeedsFeeds::kFields + 2, 0, 1, 2);

    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(arrayName("Text1", 6));
    notes_->setReadOnly(true);
    notes_->setTabChangesFocus(true);
    notes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes_->setFixedHeight(twipsToPixels(1100));
    return box;
}

QWidget* SpeedsWindow::buildOptions() {
    return controlRow(this, {optionFrame(this, "Frame1", " Function ", mode_, "Option1",
                                         "Calcs Only", "Use Materials DB", 1),
                             optionFrame(this, "Frame2", " Cutter Material ", cutter_, "Option2",
                                         "HSS", "Carbide", 0),
                             optionFrame(this, "Frame4", " Type of Cut ", cut_, "Option4",
                                         "Pocketing/Slotting", "Profiling", 1)});
}

QWidget* SpeedsWindow::buildGrid() {
    grid_ = new FlexGrid(this, "gdmat");
    grid_->setColumnCount(kMaterialFields);
    grid_->setFixedRows(1);
    grid_->setFixedSize(twipsToPixels(6600), twipsToPixels(3000));
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->hide();
    return grid_;
}

QWidget* SpeedsWindow::buildOverride() {
    auto* frame = new QGroupBox(" Over Ride ", this);
    frame->setObjectName("Frame5");
    overrideWhat_[0] = new QRadioButton("R.P.M", frame);
    overrideWhat_[1] = new QRadioButton("I.P.M", frame);
    overrideWhat_[0]->setChecked(true);
    percentage_ = makeLabel(frame, "lblovride", "100");
    percentage_->setAlignment(Qt::AlignCenter);
    percentage_->setMinimumWidth(twipsToPixels(600));
    upDown_ = new UpDown(frame, "UpDown1");
    restore_ = makeLabel(frame, "lblrestore", "Restore");
    restore_->setCursor(Qt::PointingHandCursor);
    auto* layout = new QHBoxLayout(frame);
    for (int i = 0; i < 2; ++i) {
        overrideWhat_[i]->setObjectName(arrayName("optovride", i));
        layout->addWidget(overrideWhat_[i]);
    }
    layout->addWidget(percentage_);
    layout->addWidget(upDown_);
    layout->addWidget(restore_);
    return frame;
}

QWidget* SpeedsWindow::buildButtons() {
    notesButton_ = makeButton(this, "cmdNotes", "Close Notes");
    clipboard_ = makeButton(this, "cmdClipboard", "Copy Speed/Feed to Clipboard");
    print_ = makeButton(this, "cmdprint", "&Print");
    clear_ = makeButton(this, "cmdclear", "&Clear");
    close_ = makeButton(this, "cmdclose", "C&lose");
    print_->setEnabled(false);
    notesButton_->hide();
    return controlRow(this, {notesButton_, clipboard_, print_, clear_, close_});
}

void SpeedsWindow::connectControls() {
    for (int i = 0; i < SpeedsFeeds::kFields; ++i) {
        (new EntryField(fields_[i], captions_[i]))
            ->onLeave([this, i] { fieldLeft(i); })
            .afterEnter([this, i] { fieldEntered(i); });
    }
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { applyCurrentRow(); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { showNotes(row); });
    for (QRadioButton* option : mode_)
        connect(option, &QRadioButton::clicked, this, [this] {
            setModeEnabled(useMaterials());
            fields_[SpeedsFeeds::kDia]->setFocus(Qt::OtherFocusReason);
        });
    for (QRadioButton* option : {cutter_[0], cutter_[1], cut_[0], cut_[1]})
        connect(option, &QRadioButton::clicked, this,
                [this] { fields_[SpeedsFeeds::kDia]->setFocus(Qt::OtherFocusReason); });
    for (QRadioButton* option : overrideWhat_)
        connect(option, &QRadioButton::clicked, this, [this] {
            calc_.resetPercentage();
            showCalc();
        });
    connect(upDown_, &UpDown::stepped, this, &SpeedsWindow::stepOverride);
    connect(notesButton_, &QPushButton::clicked, this, &SpeedsWindow::toggleNotes);
    connect(clipboard_, &QPushButton::clicked, this, &SpeedsWindow::copyToClipboard);
    connect(print_, &QPushButton::clicked, this, &SpeedsWindow::print);
    connect(clear_, &QPushButton::clicked, this, &SpeedsWindow::clear);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

// The whole table goes in at once: rows made up front, sorted beforehand, painted once.
void SpeedsWindow::loadMaterials() {
    std::vector<MaterialRecord> materials =
        toMaterials(loadTable(services(), kMaterialFile, kMaterialFields).records);
    rows_.clear();
    rows_.reserve(materials.size() + 1);
    rows_.emplace_back(); // the empty row, always at the top
    for (std::size_t index : gradeOrder(materials))
        rows_.push_back(std::move(materials[index]));

    grid_->setUpdatesEnabled(false);
    grid_->setColumnAlignment(1, Qt::AlignCenter);
    grid_->setRowCount(1 + static_cast<int>(rows_.size()));
    fillRows();
    const int half = grid_->width() / 2;
    grid_->setColumnWidth(0, half);
    grid_->setColumnWidth(1, half);
    grid_->setText(0, 0, "Material Type");
    grid_->setText(0, 1, "Grade");
    grid_->item(0, 0)->setTextAlignment(Qt::AlignCenter);
    grid_->item(0, 1)->setTextAlignment(Qt::AlignCenter);
    grid_->setUpdatesEnabled(true);
    grid_->show();
    notesButton_->show();
}

// The view learns of the new cells once, when it next paints, not cell by cell.
void SpeedsWindow::fillRows() {
    const QSignalBlocker quiet(grid_->model());
    for (std::size_t r = 1; r < rows_.size(); ++r) {
        const Record fields = toRecord(rows_[r]);
        for (int c = 0; c < kMaterialFields; ++c) {
            auto* cell = new QTableWidgetItem(QString::fromStdString(fields[c]));
            if (c == 1)
                cell->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(static_cast<int>(r) + 1, c, cell);
        }
    }
}

bool SpeedsWindow::useMaterials() const {
    return mode_[1]->isChecked();
}

void SpeedsWindow::readFields() {
    for (int i = 0; i < SpeedsFeeds::kFields; ++i)
        calc_.setText(i, fields_[i]->text().toStdString());
}

void SpeedsWindow::showCalc() {
    for (int i = 0; i < SpeedsFeeds::kFields; ++i) {
        const QString text = QString::fromStdString(calc_.text(i));
        if (fields_[i]->text() != text)
            fields_[i]->setText(text);
        fields_[i]->setReadOnly(calc_.locked());
    }
    percentage_->setText(QString::fromStdString(calc_.percentage()));
    setForeColor(restore_, calc_.overridden() ? kRed : kBlack);
}

void SpeedsWindow::fieldEntered(int index) {
    entered_[index] = true;
    setBold(captions_[index], true);
    if (calc_.locked())
        clear_->setFocus(Qt::OtherFocusReason);
}

void SpeedsWindow::fieldLeft(int index) {
    setBold(captions_[index], false);
    // A focus change can pass through a field that it never reached.
    if (!entered_[index])
        return;
    entered_[index] = false;
    readFields();
    const SpeedsFocus next = calc_.leave(index, useMaterials());
    showCalc();
    if (calc_.locked())
        print_->setEnabled(true);
    moveFocus(next);
}

void SpeedsWindow::moveFocus(SpeedsFocus target) {
    switch (target) {
    case SpeedsFocus::Unchanged:
        break;
    case SpeedsFocus::SfmField:
        fields_[SpeedsFeeds::kSfm]->setFocus(Qt::OtherFocusReason);
        break;
    case SpeedsFocus::ChipField:
        fields_[SpeedsFeeds::kChip]->setFocus(Qt::OtherFocusReason);
        break;
    case SpeedsFocus::Clear:
        clear_->setFocus(Qt::OtherFocusReason);
        break;
    case SpeedsFocus::Grid:
        grid_->setCurrentCell(std::min(2, grid_->rowCount() - 1), 1);
        grid_->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void SpeedsWindow::applyCurrentRow() {
    const int row = grid_->currentRow();
    if (row < 1 || row > static_cast<int>(rows_.size()))
        return;
    const MaterialRecord& material = rows_[row - 1];
    readFields();
    calc_.applyMaterial(material, cutter_[1]->isChecked(), cut_[0]->isChecked());
    chosen_[0]->setText(QString::fromStdString(material.MaterialType));
    chosen_[1]->setText(QString::fromStdString(material.Grade));
    for (QLabel* label : chosen_)
        label->show();
    showCalc();
    print_->setEnabled(true);
    clear_->setFocus(Qt::OtherFocusReason);
}

void SpeedsWindow::typeAhead(const QString& typed) {
    const int found = typeAheadRow(rows_, typed.toStdString());
    if (found < 0)
        return;
    const int row = found + 1;
    grid_->scrollToItem(grid_->item(row, 1), QAbstractItemView::PositionAtTop);
    grid_->setCurrentCell(row, 1);
}

void SpeedsWindow::showNotes(int row) {
    const bool material = row >= 1 && row <= static_cast<int>(rows_.size());
    notes_->setPlainText(material ? QString::fromStdString(rows_[row - 1].Notes) : QString());
}

bool SpeedsWindow::windowKeyPress(QKeyEvent* event) {
    if (!grid_->hasFocus())
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        applyCurrentRow();
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.front().isPrint())
        return false;
    typeAhead(typed);
    return true;
}

bool SpeedsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == restore_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        restore();
    return CalculatorWindow::eventFilter(watched, event);
}

void SpeedsWindow::stepOverride(int direction) {
    calc_.stepOverride(direction * kOverrideStep, overrideWhat_[0]->isChecked());
    showCalc();
}

void SpeedsWindow::restore() {
    calc_.restore();
    showCalc();
}

void SpeedsWindow::setModeEnabled(bool on) {
    for (QWidget* control : std::initializer_list<QWidget*>{cutter_[0], cutter_[1], cut_[0],
                                                            cut_[1], grid_, notesButton_})
        control->setEnabled(on);
}

void SpeedsWindow::toggleNotes() {
    const bool show = notes_->isHidden();
    notes_->setVisible(show);
    notesButton_->setText(show ? "Close Notes" : "Show Notes");
    grid_->setFocus(Qt::OtherFocusReason);
}

void SpeedsWindow::copyToClipboard() {
    services().copyText(
        QString::fromStdString(clipboardLine(fields_[SpeedsFeeds::kRpm]->text().toStdString(),
                                             fields_[SpeedsFeeds::kIpm]->text().toStdString())));
}

void SpeedsWindow::clear() {
    calc_.clear();
    showCalc();
    print_->setEnabled(false);
    // A later report must not name a material the new calculation did not use.
    for (QLabel* label : chosen_) {
        label->clear();
        label->hide();
    }
    fields_[SpeedsFeeds::kDia]->setFocus(Qt::OtherFocusReason);
}

void SpeedsWindow::print() {
    printWithConfirmation(services(), [this] {
        SpeedsReportInput input;
        input.useMaterials = grid_->isEnabled();
        input.materialType = chosen_[0]->text().toStdString();
        input.grade = chosen_[1]->text().toStdString();
        input.carbide = cutter_[1]->isChecked();
        input.pocketing = cut_[0]->isChecked();
        for (int i = 0; i < SpeedsFeeds::kFields; ++i)
            input.fields[i] = fields_[i]->text().toStdString();
        return speedsReport(input);
    });
}

void SpeedsWindow::activated() {
    CalculatorWindow* editor = host().findCalculator("frmmatedit");
    if (!editor)
        return;
    editor->closeWindow();
    // The editor may have saved as it closed: show the table as it now is.
    loadMaterials();
    showNotes(grid_->currentRow());
}

} // namespace qm
