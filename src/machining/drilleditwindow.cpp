#include "machining/drilleditwindow.h"

#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/focuswatch.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm {

DrillEditWindow::DrillEditWindow(WindowContext context)
    : CalculatorWindow(context, "frmDrilledit"), list_(new QComboBox(this)),
      name_(makeField(this, arrayName("text1", 1))), count_(makeLabel(this, "lbldrillcount", "")) {
    setWindowTitle("Drill Edit");
    setCloseKey(false);
    list_->setObjectName("Combo1");
    list_->setEditable(true);
    // A typed diameter stays as typed: no completion, no item made from it.
    list_->setCompleter(nullptr);
    list_->setInsertPolicy(QComboBox::NoInsert);
    list_->setMaxVisibleItems(20);
    QLabel* diameterCaption = makeLabel(this, arrayName("Label1", 0), "Enter Diameter in Inches :");
    QLabel* nameCaption = makeLabel(this, arrayName("Label1", 1), "Enter Number or Letter :");

    edit_ = makeButton(this, "cmdEdit", "Edit ...");
    add_ = makeButton(this, "cmdNew", "Add ...");
    save_ = makeButton(this, "cmdSave", "Save...");
    QPushButton* cancel = makeButton(this, "cmdCancel", "Cancel");
    save_->setEnabled(false);

    auto* fields = new QGridLayout;
    fields->addWidget(diameterCaption, 0, 0);
    fields->addWidget(list_, 0, 1);
    fields->addWidget(nameCaption, 1, 0);
    fields->addWidget(name_, 1, 1);
    fields->addWidget(makeLabel(this, "Label3", "Drill Count :"), 2, 0);
    fields->addWidget(count_, 2, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {edit_, add_, save_, cancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(twipsToPixels(5400));

    (new FocusWatch(list_, diameterCaption))
        ->onEntered([this] { list_->lineEdit()->selectAll(); })
        .onEnterKey([this] { sendTab(list_); });
    (new EntryField(name_, nameCaption))->onLeave([] {});
    setFirstFocus(list_);

    connect(list_, &QComboBox::currentIndexChanged, this, &DrillEditWindow::diameterChosen);
    connect(edit_, &QPushButton::clicked, this, [this] { startEditing(DrillEditMode::Edit); });
    connect(add_, &QPushButton::clicked, this, [this] { startEditing(DrillEditMode::Add); });
    connect(save_, &QPushButton::clicked, this, &DrillEditWindow::save);
    connect(cancel, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);

    table_ = loadTable(services(), kDrillFile, kDrillFields);
    drills_ = drillRecords(table_.records);
    showTable(0);
}

void DrillEditWindow::showTable(int position) {
    {
        const QSignalBlocker block(list_);
        list_->clear();
        for (const DrillRecord& drill : drills_)
            list_->addItem(QString::fromStdString(drill.DrillDia));
        list_->setCurrentIndex(-1);
    }
    if (position >= 0 && position < list_->count())
        list_->setCurrentIndex(position);
    count_->setText(QString(" %1 ").arg(drills_.size()));
}

void DrillEditWindow::diameterChosen(int index) {
    if (index >= 0 && index < static_cast<int>(drills_.size()))
        name_->setText(QString::fromStdString(drills_[index].DrillName));
}

void DrillEditWindow::startEditing(DrillEditMode mode) {
    mode_ = mode;
    if (mode == DrillEditMode::Add) {
        list_->setCurrentIndex(-1);
        list_->clearEditText();
        name_->clear();
    }
    save_->setEnabled(true);
    edit_->setEnabled(false);
    add_->setEnabled(false);
    list_->setFocus(Qt::OtherFocusReason);
}

void DrillEditWindow::save() {
    const std::string diameter = list_->currentText().trimmed().toStdString();
    if (!isDrillDiameter(diameter)) {
        services().message(" Enter Numbers only!", "Check your Entry !");
        list_->setFocus(Qt::OtherFocusReason);
        return;
    }
    DrillSave saved = saveDrill(drills_, mode_, list_->currentIndex(), diameter,
                                name_->text().trimmed().toStdString());
    DataTable written = table_;
    written.records = drillFileRecords(saved.drills);
    // A save that fails leaves the file, the table and everything typed as they were.
    if (!saveTable(services(), written, kDrillFile))
        return;
    table_ = std::move(written);
    drills_ = std::move(saved.drills);
    mode_ = DrillEditMode::None;
    showTable(saved.position);
    save_->setEnabled(false);
    edit_->setEnabled(true);
    add_->setEnabled(true);
}

} // namespace qm
