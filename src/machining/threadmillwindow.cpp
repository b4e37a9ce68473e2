#include "machining/threadmillwindow.h"

#include "ui/controlrow.h"
#include "ui/entryfield.h"
#include "ui/reportframe.h"
#include "ui/strings.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

ThreadMillWindow::ThreadMillWindow(WindowContext context) : CalculatorWindow(context, "Tpmatic") {
    setWindowTitle("Thread Milling Feeds");
    // Room between the groups, so a small window does not read as a cramped one.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(buildMode());
    layout->addWidget(buildFields());
    layout->addWidget(buildButtons());
    setTabOrder(thread_, rpm_);
    setTabOrder(rpm_, ratio_);
    setTabOrder(ratio_, downFeed_);
    setTabOrder(downFeed_, upFeed_);
    connectControls();
    // The window's own unit choice starts at the one the user works in.
    if (services().lengthUnit() == LengthUnit::Millimetre)
        millimetre_->click();
    setFirstFocus(thread_);
}

QWidget* ThreadMillWindow::buildMode() {
    auto* frame = new QGroupBox(this);
    frame->setObjectName("Frame2");
    inch_ = new QRadioButton("&Inch", frame);
    inch_->setObjectName("optinch");
    inch_->setChecked(true);
    millimetre_ = new QRadioButton("Mil&limetre", frame);
    millimetre_->setObjectName("optmm");
    auto* row = new QHBoxLayout(frame);
    row->addWidget(inch_);
    row->addWidget(millimetre_);
    return frame;
}

QWidget* ThreadMillWindow::buildFields() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(8);
    using Field = ThreadMillCalculator::Field;
    struct Row {
        QLineEdit*& field;
        const char* name;
        const char* captionName;
        const char* caption;
        const char* text;
    };
    const Row rows[] = {
        {thread_, "txttpi", "lbltpi", "TPI :", " "},
        {rpm_, "txtrpm", "lblrpm", "RPM :", " "},
        {ratio_, "txtratio", "Label3", "Retract Ratio :", "1.75"},
        {downFeed_, "txtdfeed", "Label4", "Down Feed :", " "},
        {upFeed_, "txtufeed", "Label5", "Up Feed :", " "},
    };
    int r = 0;
    for (const Row& row : rows) {
        QLabel* caption = makeLabel(box, row.captionName, row.caption);
        row.field = makeField(box, row.name);
        row.field->setText(row.text);
        row.field->setFixedWidth(twipsToPixels(1500));
        grid->addWidget(caption, r, 0);
        grid->addWidget(row.field, r, 1);
        if (row.field == downFeed_ || row.field == upFeed_) {
            QLabel* unit = makeLabel(box, row.field == downFeed_ ? "lbldfeedunit" : "lblufeedunit",
                                     ThreadMillCalculator::feedUnit(calc_.unit()));
            // Room for either unit, so switching never pushes the column.
            const QFontMetrics metrics(unit->font());
            int widest = 0;
            for (ThreadUnit each : {ThreadUnit::Inch, ThreadUnit::Millimetre})
                widest = std::max(
                    widest, metrics.boundingRect(ThreadMillCalculator::feedUnit(each)).width());
            unit->setMinimumWidth(widest + 2);
            grid->addWidget(unit, r, 2);
        }
        auto* entry = new EntryField(row.field, caption);
        if (row.field == thread_) {
            entry->onLeave([this] { apply(calc_.leave(Field::Thread, texts())); });
        } else if (row.field == ratio_) {
            entry->onLeave([this] { apply(calc_.leave(Field::Ratio, texts())); }).onEnter([this] {
                apply(calc_.enterInRatio(texts()));
            });
        }
        ++r;
    }
    thread_->setToolTip(" A \"P\" Suffix Will Change Pitch to TPI ");
    downFeed_->setReadOnly(true);
    upFeed_->setReadOnly(true);
    return box;
}

QWidget* ThreadMillWindow::buildButtons() {
    print_ = makeButton(this, "cmdprint", "&Print");
    print_->setEnabled(false);
    close_ = makeButton(this, "cmdclos", "Cl&ose");
    return controlRow(this, {print_, close_});
}

void ThreadMillWindow::connectControls() {
    connect(inch_, &QRadioButton::clicked, this,
            [this] { apply(calc_.chooseUnit(ThreadUnit::Inch)); });
    connect(millimetre_, &QRadioButton::clicked, this,
            [this] { apply(calc_.chooseUnit(ThreadUnit::Millimetre)); });
    connect(print_, &QPushButton::clicked, this, &ThreadMillWindow::print);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

ThreadMillFields ThreadMillWindow::texts() const {
    return {textOf(thread_), textOf(rpm_), textOf(ratio_), textOf(downFeed_), textOf(upFeed_)};
}

void ThreadMillWindow::print() {
    printWithConfirmation(services(), [this] { return calc_.report(texts()); });
}

} // namespace qm
