#include "toolpath/drillslugwindow.h"

#include "toolpath/boltholewindow.h"
#include "ui/entryfield.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm {

DrillSlugWindow::DrillSlugWindow(WindowContext context)
    : CalculatorWindow(context, "frmdrillslug"), calc_(context.services.lengthUnit()) {
    setWindowTitle("Drill Out Centre");
    const char* captions[] = {"Enter Final Dia of Hole :", "Enter Drill Dia : "};
    auto* form = new QGridLayout(this);
    for (int i = 0; i < 2; ++i) {
        label1_[i] = makeLabel(this, arrayName("Label1", i), captions[i]);
        text1_[i] = makeField(this, arrayName("Text1", i));
        label1_[i]->setBuddy(text1_[i]);
        form->addWidget(label1_[i], i, 0);
        form->addWidget(text1_[i], i, 1);
        setUpField(i);
    }
    ok_ = makeButton(this, "cmdok", "OK");
    cancel_ = makeButton(this, "cmdcancel", "Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    form->addLayout(buttons, 2, 0, 1, 2);
    setFirstFocus(text1_[0]);

    connect(ok_, &QPushButton::clicked, this, &DrillSlugWindow::OK);
    connect(cancel_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void DrillSlugWindow::setUpField(int index) {
    const auto field =
        index == 0 ? DrillSlugCalculator::Field::Hole : DrillSlugCalculator::Field::Drill;
    (new EntryField(text1_[index], label1_[index]))
        ->afterEnter([this, field] { apply(calc_.enter(field)); })
        .onLeave([this, field, index] { apply(calc_.leave(field, textOf(text1_[index]))); })
        .afterLeave([this, field] {
            // Leaving the drill diameter lays the ring out at once, unless the user is on
            // the way to Cancel.
            if (field == DrillSlugCalculator::Field::Drill)
                handOver(calc_.ringOnLeavingDrill(textOf(text1_[0]), textOf(text1_[1]),
                                                  QApplication::focusWidget() == cancel_));
        });
}

void DrillSlugWindow::OK() {
    handOver(calc_.ok(textOf(text1_[0]), textOf(text1_[1])));
}

void DrillSlugWindow::handOver(const std::optional<SlugRing>& ring) {
    if (!ring)
        return;
    if (auto* bolt = qobject_cast<BoltHoleWindow*>(host().findCalculator("frmbolthole")))
        bolt->takeSlugRing(*ring);
    closeWindow();
}

void DrillSlugWindow::closeEvent(QCloseEvent* event) {
    calc_.closing();
    CalculatorWindow::closeEvent(event);
}

} // namespace qm
