#include "machining/speedswindow.h"

#include "ui/colors.h"
#include "ui/controlrow.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/flexgrid.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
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

const char* const kHeadings[kMaterialFields] = {
    "Material Type", "Grade",         "Profiling SFM", "Profiling IPT",
    "Pocketing SFM", "Pocketing IPT", "Notes",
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

SpeedsWindow::SpeedsWindow(WindowContext context)
    : CalculatorWindow(context, "frmspeed"), calc_(context.services.lengthUnit()) {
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
    apply(calc_.captions());
    connectControls();
    loadMaterials();
}

QWidget* SpeedsWindow::buildFields() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < SpeedsFeeds::kFields; ++i) {
        captions_[i] = makeLabel(box, arrayName("Label1", i), QString());
        fields_[i] = makeField(box, arrayName("Text1", i));
        fields_[i]->setFixedWidth(twipsToPixels(1800));
        grid->addWidget(captions_[i], i, 0);
        grid->addWidget(fields_[i], i, 1);
    }
    // The notes box has no caption; its highlight label stays out of sight.
    QLabel* notesCaption = makeLabel(box, arrayName("Label1", 6), "Inches/Tooth");
    notesCaption->hide();
    grid->addWidget(notesCaption, SpeedsFeeds::kFields, 0);
    for (int i = 0; i < 2; ++i) {
        QLabel* chosen = makeLabel(box, arrayName("Label2", i), QString());
        setForeColor(chosen, kBlue);
        chosen->hide();
        grid->addWidget(chosen, SpeedsFeeds::kFields + 1 + i, 0, 1, 2);
    }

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
    grid_->setFixedCols(1);
    for (int col = 0; col < kMaterialFields; ++col)
        grid_->setText(0, col, kHeadings[col]);
    for (int col = 1; col < kMaterialFields - 1; ++col)
        grid_->setColumnAlignment(col, Qt::AlignCenter);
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
            ->onLeave([this, i] { showReply(calc_.leave(i, texts())); })
            .afterEnter([this, i] { showReply(calc_.enter(i)); });
    }
    connect(grid_, &FlexGrid::cellDoubleClicked, this,
            [this] { showReply(calc_.chooseRow(grid_->currentRow(), texts())); });
    connect(grid_, &FlexGrid::currentCellChanged, this,
            [this](int row) { apply(calc_.notesFor(row)); });
    const SpeedsMode modes[2] = {SpeedsMode::CalcsOnly, SpeedsMode::Materials};
    const CutterMaterial cutters[2] = {CutterMaterial::Hss, CutterMaterial::Carbide};
    const CutType cuts[2] = {CutType::Pocketing, CutType::Profiling};
    const OverrideTarget targets[2] = {OverrideTarget::Rpm, OverrideTarget::Ipm};
    for (int i = 0; i < 2; ++i) {
        connect(mode_[i], &QRadioButton::clicked, this,
                [this, mode = modes[i]] { showReply(calc_.chooseMode(mode)); });
        connect(cutter_[i], &QRadioButton::clicked, this,
                [this, cutter = cutters[i]] { showReply(calc_.chooseCutter(cutter)); });
        connect(cut_[i], &QRadioButton::clicked, this,
                [this, cut = cuts[i]] { showReply(calc_.chooseCut(cut)); });
        connect(overrideWhat_[i], &QRadioButton::clicked, this,
                [this, target = targets[i]] { showReply(calc_.chooseOverride(target, texts())); });
    }
    connect(upDown_, &UpDown::stepped, this, [this](int direction) {
        showReply(calc_.stepOverride(direction * kOverrideStep, texts()));
    });
    connect(notesButton_, &QPushButton::clicked, this, [this] { showReply(calc_.toggleNotes()); });
    connect(clipboard_, &QPushButton::clicked, this, &SpeedsWindow::copyToClipboard);
    connect(print_, &QPushButton::clicked, this, [this] {
        printWithConfirmation(services(), [this] { return calc_.report(texts()); });
    });
    connect(clear_, &QPushButton::clicked, this, [this] {
        showReply(calc_.useUnit(services().lengthUnit()));
        showReply(calc_.clear(texts()));
    });
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

// The whole table goes in at once, sorted beforehand, and is measured by its longest
// texts: every column shows whole, the material type beside its row.
void SpeedsWindow::loadMaterials() {
    const Reply shown =
        calc_.load(toMaterials(loadTable(services(), kMaterialFile, kMaterialFields).records));
    fillRows();
    grid_->fitColumnsToContents();
    apply(shown);
}

// The grid reads the calculator's rows where they are, grid row 1 its blank first entry;
// they change only when the table is loaded again, which fills the grid anew.
void SpeedsWindow::fillRows() {
    grid_->setSourcedRows(1, static_cast<int>(calc_.rows().size()),
                          [this](int row, std::span<std::string_view> texts) {
                              const MaterialRecord& material =
                                  calc_.rows()[static_cast<std::size_t>(row - 1)];
                              for (std::size_t field = 0; field < texts.size(); ++field)
                                  texts[field] = materialField(material, static_cast<int>(field));
                          });
}

SpeedsFeeds::Texts SpeedsWindow::texts() const {
    SpeedsFeeds::Texts texts;
    for (int i = 0; i < SpeedsFeeds::kFields; ++i)
        texts[i] = textOf(fields_[i]);
    return texts;
}

void SpeedsWindow::showReply(const Reply& reply) {
    if (const int* row = reply.chosenOf(grid_->objectName().toStdString()))
        grid_->setCurrentCell(std::min(*row, grid_->rowCount() - 1), 1);
    apply(reply);
    for (QLineEdit* field : fields_)
        field->setReadOnly(calc_.locked());
}

void SpeedsWindow::typeAhead(const QString& typed) {
    const int row = calc_.typeAhead(typed.toStdString());
    if (row < 0)
        return;
    grid_->scrollToCell(row, 1, QAbstractItemView::PositionAtTop);
    grid_->setCurrentCell(row, 1);
}

bool SpeedsWindow::windowKeyPress(QKeyEvent* event) {
    if (!grid_->hasFocus())
        return false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        showReply(calc_.chooseRow(grid_->currentRow(), texts()));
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
        showReply(calc_.restore(texts()));
    return CalculatorWindow::eventFilter(watched, event);
}

void SpeedsWindow::copyToClipboard() {
    services().copyText(
        qs(clipboardLine(textOf(fields_[SpeedsFeeds::kRpm]), textOf(fields_[SpeedsFeeds::kIpm]))));
}

void SpeedsWindow::activated() {
    CalculatorWindow* editor = host().findCalculator("frmmatedit");
    if (!editor)
        return;
    editor->closeWindow();
    // The editor may have saved as it closed: show the table as it now is.
    loadMaterials();
    apply(calc_.notesFor(grid_->currentRow()));
}

} // namespace qm
