#include "stock/materialweightwindow.h"

#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/services.h"
#include "ui/strings.h"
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
    : CalculatorWindow(context, "frmMaterialwait"), calc_(context.services.lengthUnit()),
      materials_(new QComboBox(this)), shapes_(new QComboBox(this)) {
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
        field->afterEnter([this, i] { apply(calc_.enter(i)); });
        field->onLeave([this, i] {
            apply(calc_.leave(i, texts(), materials_->currentIndex(), shapes_->currentIndex()));
        });
    }
    captions_[3]->hide();
    fields_[3]->hide();

    grid->addWidget(makeLabel(this, arrayName("Label1", 7), "Weight : "), kFirstResultRow, 0);
    grid->addWidget(makeLabel(this, arrayName("Label2", 0), kBlankResult), kFirstResultRow, 1);
    grid->addWidget(makeLabel(this, arrayName("Label1", 8), "Volume : "), kFirstResultRow + 1, 0);
    grid->addWidget(makeLabel(this, arrayName("Label2", 1), kBlankResult), kFirstResultRow + 1, 1);
    grid->addWidget(makeLabel(this, "Label4", "Bar Cost : "), kFirstResultRow + 2, 0);
    grid->addWidget(makeLabel(this, "Label3", kBlankResult), kFirstResultRow + 2, 1);

    QPushButton* clear = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "C&lose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(clear);
    buttons->addWidget(close);
    grid->addLayout(buttons, kFirstResultRow + 3, 0, 1, 3);
    connect(clear, &QPushButton::clicked, this, [this] {
        calc_.useUnit(services().lengthUnit());
        apply(calc_.clear());
    });
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void MaterialWeightWindow::fillLists() {
    std::vector<BarWeightCalculator::Material> materials;
    for (const Record& record : loadTable(services(), "Mat_Weight.Dat", 2).records)
        materials.push_back({record[0], record[1]});
    apply(calc_.start(std::move(materials)));
}

// The choice of shape takes effect when its list is left, and the first dimension
// follows.
bool MaterialWeightWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == shapes_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            Reply reply = calc_.leaveShapeList(shapes_->currentIndex());
            // A window going out of sight takes the list's focus with it.
            if (!isVisible())
                reply.focus.clear();
            apply(reply);
            // The tubes take a fourth field, the other shapes give it back.
            fitToContents();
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

WeightFields MaterialWeightWindow::texts() const {
    WeightFields texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = textOf(fields_[i]);
    return texts;
}

} // namespace qm
