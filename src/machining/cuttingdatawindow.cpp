#include "machining/cuttingdatawindow.h"

#include "ui/controlrow.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qm {

namespace {

const char* const kMaxRpmKey = "CuttingData/MaxRpm";
const char* const kPowerKey = "CuttingData/PowerHp";
const char* const kEfficiencyKey = "CuttingData/Efficiency";

std::vector<MaterialRecord> loadMaterials(Services& services) {
    return toMaterials(loadTable(services, kMaterialFile, kMaterialFields).records);
}

std::vector<UnitPowerGroup> loadGroups(Services& services) {
    return toUnitPowerGroups(loadTable(services, kUnitPowerFile, kUnitPowerFields).records);
}

// Two choices side by side in a frame of their own, the first chosen.
QGroupBox* choicePair(QWidget* parent, const QString& title, std::array<QRadioButton*, 2>& options,
                      const QString& first, const QString& firstName, const QString& second,
                      const QString& secondName) {
    auto* frame = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(frame);
    options[0] = new QRadioButton(first, frame);
    options[0]->setObjectName(firstName);
    options[1] = new QRadioButton(second, frame);
    options[1]->setObjectName(secondName);
    options[0]->setChecked(true);
    layout->addWidget(options[0]);
    layout->addWidget(options[1]);
    return frame;
}

// A caption and its field on one row of a grid.
QLineEdit* addField(QWidget* parent, QGridLayout* grid, int row, const QString& key) {
    QLabel* caption = makeLabel(parent, "lbl" + key, QString());
    QLineEdit* field = makeField(parent, "txt" + key);
    // Long captions must not squeeze the fields below a typed value's width.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(" 00,000.0000 ") + 8);
    caption->setBuddy(field);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

// Room for the widest result a shop sees, so the column does not jump as results come.
int valueWidth(const QWidget* widget) {
    return widget->fontMetrics().horizontalAdvance(" 000,000.0000 ");
}

} // namespace

CuttingDataWindow::CuttingDataWindow(WindowContext context)
    : CalculatorWindow(context, "frmcuttingdata"),
      calc_(loadMaterials(context.services), loadGroups(context.services)) {
    setWindowTitle("Cutting Data");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildShared());
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("tabcutting");
    const std::vector<CuttingTabControls> all = cuttingTabControls();
    for (std::size_t i = 0; i < all.size(); ++i)
        tabs_->addTab(buildTab(all[i], static_cast<int>(i)), qs(all[i].name));
    layout->addWidget(tabs_);
    QPushButton* close = makeButton(this, "cmdclose", "C&lose");
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);

    connectControls();
    const MachineLimitTexts kept{services().setting(kMaxRpmKey).toStdString(),
                                 services().setting(kPowerKey).toStdString(),
                                 services().setting(kEfficiencyKey).toStdString()};
    apply(calc_.start(kept));
    // The window's own unit choice starts at the one the user works in.
    if (services().lengthUnit() == LengthUnit::Millimetre)
        units_[1]->click();
    setFirstFocus(findChild<QLineEdit*>("txtmilldia"));
}

// Units, machine limits, material and unit power serve every tab, so they stand above them.
QWidget* CuttingDataWindow::buildShared() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    auto* left = new QVBoxLayout;
    left->addWidget(choicePair(box, "Units", units_, "Inch", "optinch", "Metric", "optmetric"));
    auto* machine = new QGroupBox("Machine", box);
    auto* machineGrid = new QGridLayout(machine);
    addField(machine, machineGrid, 0, "maxrpm");
    addField(machine, machineGrid, 1, "power");
    addField(machine, machineGrid, 2, "efficiency");
    findChild<QLabel*>("lblmaxrpm")->setText("Max spindle speed (rpm)");
    findChild<QLabel*>("lblefficiency")->setText("Efficiency (%)");
    left->addWidget(machine);
    row->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* material = new QGroupBox("Material", box);
    auto* materialLayout = new QVBoxLayout(material);
    materials_ = new QComboBox(material);
    materials_->setObjectName("cbomaterial");
    materialLayout->addWidget(materials_);
    materialLayout->addWidget(
        choicePair(material, QString(), cutter_, "HSS", "opthss", "Carbide", "optcarbide"));
    materialLayout->addWidget(choicePair(material, QString(), cut_, "Profiling", "optprofile",
                                         "Pocketing/Slotting", "optpocket"));
    right->addWidget(material);
    auto* power = new QGroupBox("Unit power", box);
    auto* powerGrid = new QGridLayout(power);
    groups_ = new QComboBox(power);
    groups_->setObjectName("cbokp");
    powerGrid->addWidget(groups_, 0, 0, 1, 2);
    addField(power, powerGrid, 1, "kp");
    right->addWidget(power);
    row->addLayout(right);
    return box;
}

QWidget* CuttingDataWindow::buildTab(const CuttingTabControls& controls, int index) {
    auto* page = new QWidget(tabs_);
    auto* fields = new QGridLayout;
    int row = 0;
    for (const std::string& key : controls.fields)
        addField(page, fields, row++, qs(key));
    if (static_cast<CuttingData::Tab>(index) == CuttingData::Tab::ThreadMilling)
        fields->addWidget(choicePair(page, "Thread", threadKind_, "Internal", "optinternal",
                                     "External", "optexternal"),
                          row++, 0, 1, 2);
    if (static_cast<CuttingData::Tab>(index) == CuttingData::Tab::Drilling)
        fields->addWidget(makeButton(page, "cmddrillsuggest", "Suggest Feed"), row++, 1);
    fields->setRowStretch(row, 1);

    auto* results = new QGridLayout;
    row = 0;
    for (const std::string& key : controls.results) {
        const QString name = qs(key);
        QLabel* value = makeLabel(page, "lbl" + name, QString());
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        results->addWidget(makeLabel(page, "cap" + name, QString()), row, 0);
        results->addWidget(value, row, 1);
        results->addWidget(makeLabel(page, "lim" + name, QString()), row, 2);
        ++row;
    }
    results->setColumnMinimumWidth(1, valueWidth(page));
    results->setRowStretch(row, 1);

    const QString prefix = qs(controls.prefix);
    auto* columns = new QHBoxLayout;
    columns->addLayout(fields);
    columns->addSpacing(fontMetrics().averageCharWidth() * 2);
    columns->addLayout(results, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(columns);
    layout->addWidget(controlRow(page, {makeButton(page, "cmd" + prefix + "clear", "&Clear"),
                                        makeButton(page, "cmd" + prefix + "print", "&Print"),
                                        makeButton(page, "cmd" + prefix + "clip", "Clipboard")}));
    return page;
}

void CuttingDataWindow::connectControls() {
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        auto* caption = findChild<QLabel*>("lbl" + field->objectName().mid(3));
        const QString name = field->objectName();
        (new EntryField(field, caption))->onLeave([this, name] { fieldLeft(name); });
    }
    for (QRadioButton* option : units_)
        connect(option, &QRadioButton::clicked, this,
                [this] { show(calc_.chooseUnits(units_[1]->isChecked(), texts())); });
    connect(materials_, &QComboBox::activated, this, &CuttingDataWindow::chooseMaterial);
    for (QRadioButton* option : {cutter_[0], cutter_[1], cut_[0], cut_[1]})
        connect(option, &QRadioButton::clicked, this, &CuttingDataWindow::chooseMaterial);
    connect(groups_, &QComboBox::activated, this,
            [this](int index) { show(calc_.chooseUnitPower(index, texts())); });
    for (QRadioButton* option : threadKind_)
        connect(option, &QRadioButton::clicked, this,
                [this] { show(calc_.chooseThreadKind(threadKind_[0]->isChecked(), texts())); });
    connect(findChild<QPushButton*>("cmddrillsuggest"), &QPushButton::clicked, this,
            [this] { show(calc_.suggestDrillFeed(texts())); });

    const std::vector<CuttingTabControls> all = cuttingTabControls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto tab = static_cast<CuttingData::Tab>(i);
        const QString prefix = "cmd" + qs(all[i].prefix);
        connect(findChild<QPushButton*>(prefix + "clear"), &QPushButton::clicked, this,
                [this, tab] { show(calc_.clear(tab, texts())); });
        connect(findChild<QPushButton*>(prefix + "print"), &QPushButton::clicked, this,
                [this, tab] { print(tab); });
        connect(findChild<QPushButton*>(prefix + "clip"), &QPushButton::clicked, this,
                [this, tab] { copyLine(tab); });
    }
}

CuttingData::Texts CuttingDataWindow::texts() const {
    CuttingData::Texts all;
    for (const QLineEdit* field : findChildren<QLineEdit*>())
        if (!field->objectName().isEmpty())
            all[field->objectName().toStdString()] = textOf(field);
    return all;
}

CuttingData::Tab CuttingDataWindow::currentTab() const {
    return static_cast<CuttingData::Tab>(tabs_->currentIndex());
}

void CuttingDataWindow::show(const Reply& reply) {
    apply(reply);
    // Units and tabs relabel the captions; the window widens when they grow.
    growToContents();
    // The limits are kept as soon as they change, so a crash loses none of them.
    const MachineLimitTexts kept = calc_.limitsToKeep(texts());
    services().setSetting(kMaxRpmKey, qs(kept.maxRpm));
    services().setSetting(kPowerKey, qs(kept.powerHp));
    services().setSetting(kEfficiencyKey, qs(kept.efficiency));
}

void CuttingDataWindow::fieldLeft(const QString& name) {
    show(calc_.leave(name.toStdString(), texts()));
}

void CuttingDataWindow::chooseMaterial() {
    show(calc_.chooseMaterial(materials_->currentIndex(), cutter_[1]->isChecked(),
                              cut_[1]->isChecked(), currentTab(), texts()));
}

void CuttingDataWindow::copyLine(CuttingData::Tab tab) {
    const std::string line = calc_.clipboardLine(tab, texts());
    if (line.empty())
        return;
    services().copyText(qs(line));
    host().enablePaste();
}

void CuttingDataWindow::print(CuttingData::Tab tab) {
    printWithConfirmation(services(), [this, tab] { return calc_.report(tab, texts()); });
}

} // namespace qm
