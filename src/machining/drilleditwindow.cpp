#include "machining/drilleditwindow.h"

#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/focuswatch.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

    connect(list_, &QComboBox::currentIndexChanged, this,
            [this](int index) { apply(editor_.choose(index)); });
    connect(edit_, &QPushButton::clicked, this,
            [this] { apply(editor_.start(DrillEditMode::Edit)); });
    connect(add_, &QPushButton::clicked, this,
            [this] { apply(editor_.start(DrillEditMode::Add)); });
    connect(save_, &QPushButton::clicked, this, &DrillEditWindow::save);
    connect(cancel, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);

    apply(editor_.takeTable(loadTable(services(), kDrillFile, kDrillFields)));
}

void DrillEditWindow::save() {
    apply(editor_.save(
        textOf(list_->lineEdit()), textOf(name_), list_->currentIndex(),
        [this](const DataTable& table) { return saveTable(services(), table, kDrillFile); }));
}

} // namespace qm
