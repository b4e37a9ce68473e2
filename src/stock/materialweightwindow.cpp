#include "stock/materialweightwindow.h"

#include "stock/materialweight.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/services.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm {

namespace {

const char* const kDesignCaptions[] = {"Width : ", "Height : ", "Length : ", "Wall Thickness",
                                       "Cost/lb : "};

// Rows of the form: the lists, the five fields, the three results, the buttons.
constexpr int kFirstFieldRow = 1;
constexpr int kFirstResultRow = kFirstFieldRow + 5;

} // namespace

MaterialWeightWindow::MaterialWeightWindow(WindowContext context)
    : CalculatorWindow(context, "frmMaterialwait"), materials_(new QComboBox(this)),
      shapes_(new QComboBox(this)) {
    setWindowTitle("Weight of Bar(s)");
    setCloseKey(false);
    materials_->setObjectName("Combo1");
    shapes_->setObjectName("Combo2");
    materials_->setMinimumContentsLength(22);
    buildFields();
    fillLists();
    setFirstFocus(materials_);
}

void MaterialWeightWindow::buildFields() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(materials_, 0, 0, 1, 2);
    grid->addWidget(shapes_, 0, 2);
    for (int i = 0; i < 5; ++i) {
        captions_[i] = makeLabel(this, arrayName("Label1", i), kDesignCaptions[i]);
        fields_[i] = makeField(this, arrayName("Text1", i));
        grid->addWidget(captions_[i], kFirstFieldRow + i, 0);
        grid->addWidget(fields_[i], kFirstFieldRow + i, 1);
        auto* field = new EntryField(fields_[i], captions_[i]);
        field->evaluated();
        QLabel* caption = captions_[i];
        field->afterEnter([caption] { setBold(caption, true); });
        const bool price = i == kPriceField;
        field->afterLeave([this, caption, price] {
            setBold(caption, false);
            if (price)
                calc();
        });
    }
    captions_[3]->hide();
    fields_[3]->hide();

    weight_ = makeLabel(this, arrayName("Label2", 0), kBlankResult);
    volume_ = makeLabel(this, arrayName("Label2", 1), kBlankResult);
    cost_ = makeLabel(this, "Label3", kBlankResult);
    grid->addWidget(makeLabel(this, arrayName("Label1", 7), "Weight : "), kFirstResultRow, 0);
    grid->addWidget(weight_, kFirstResultRow, 1);
    grid->addWidget(makeLabel(this, arrayName("Label1", 8), "Volume : "), kFirstResultRow + 1, 0);
    grid->addWidget(volume_, kFirstResultRow + 1, 1);
    grid->addWidget(makeLabel(this, "Label4", "Bar Cost : "), kFirstResultRow + 2, 0);
    grid->addWidget(cost_, kFirstResultRow + 2, 1);

    QPushButton* clear = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "C&lose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addWidget(close);
    grid->addLayout(buttons, kFirstResultRow + 3, 0, 1, 3);
    connect(clear, &QPushButton::clicked, this, &MaterialWeightWindow::clear);
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void MaterialWeightWindow::fillLists() {
    for (const std::string& name : shapeNames())
        shapes_->addItem(QString::fromStdString(name));
    shapes_->setCurrentIndex(kRectangular);
    table_ = loadTable(services(), "Mat_Weight.Dat", 2);
    for (const Record& record : table_.records)
        materials_->addItem(QString::fromStdString(record[0]));
    materials_->setCurrentIndex(table_.records.empty() ? -1 : 0);
}

// The choice of shape takes effect when its list is left, and the first dimension
// follows.
bool MaterialWeightWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shapes_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            applyShapeLayout();
            if (isVisible())
                fields_[0]->setFocus(Qt::OtherFocusReason);
        }
    }
    return CalculatorWindow::eventFilter(watched, event);
}

// Enter in either list moves on as Tab would. The fields route their own Enter.
bool MaterialWeightWindow::windowKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* list = materials_->hasFocus() ? materials_ : shapes_->hasFocus() ? shapes_ : nullptr;
    if (!enter || !list)
        return false;
    sendTab(list);
    return true;
}

void MaterialWeightWindow::applyShapeLayout() {
    const std::vector<ShapeInput> inputs = shapeInputs(shapes_->currentIndex());
    for (int i = 1; i < kDimensionFields; ++i) {
        captions_[i]->hide();
        fields_[i]->hide();
    }
    for (const ShapeInput& input : inputs) {
        captions_[input.field]->setText(QString::fromStdString(input.caption));
        captions_[input.field]->show();
        fields_[input.field]->show();
    }
}

void MaterialWeightWindow::calc() {
    const int material = materials_->currentIndex();
    std::optional<std::string_view> density;
    if (material >= 0 && material < static_cast<int>(table_.records.size()))
        density = table_.records[material][1];
    WeightFields texts;
    for (int i = 0; i < 5; ++i)
        texts[i] = fields_[i]->text().toStdString();
    const WeightResult result = calcWeight(shapes_->currentIndex(), texts, density);
    if (!result.ran)
        return;
    if (!result.message.empty())
        services().message(QString::fromStdString(result.message), "Wait a Minute !",
                           Services::Buttons::Ok, Services::Icon::Warning);
    weight_->setText(QString::fromStdString(result.weight));
    volume_->setText(QString::fromStdString(result.volume));
    cost_->setText(QString::fromStdString(result.cost));
    for (int i = 0; i < 5; ++i)
        fields_[i]->setText(QString::fromStdString(result.fields[i]));
}

void MaterialWeightWindow::clear() {
    for (QLineEdit* field : fields_)
        field->clear();
    for (QLabel* label : {weight_, volume_, cost_})
        label->setText(kBlankResult);
    fields_[0]->setFocus(Qt::OtherFocusReason);
}

} // namespace qm
