#include "toolpath/drillslugwindow.h"

#include "common/entrytext.h"
#include "toolpath/boltholewindow.h"
#include "toolpath/drillslug.h"
#include "ui/entryfield.h"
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
    : CalculatorWindow(context, "frmdrillslug") {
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
    QLabel* caption = label1_[index];
    auto& entry = (new EntryField(text1_[index], caption))->evaluated();
    entry.afterEnter([caption] {
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    });
    entry.afterLeave([this, caption, index] {
        QFont font = caption->font();
        font.setBold(false);
        caption->setFont(font);
        if (index == 1)
            drillLeft();
    });
}

// Leaving the drill diameter lays the ring out at once, unless the user is on the
// way to Cancel or the dialog is closing.
void DrillSlugWindow::drillLeft() {
    if (QApplication::focusWidget() != cancel_)
        OK();
}

void DrillSlugWindow::OK() {
    if (closing_)
        return;
    closing_ = true;
    const SlugRing ring =
        drillOutSlug(text1_[0]->text().toStdString(), text1_[1]->text().toStdString());
    if (auto* bolt = qobject_cast<BoltHoleWindow*>(host().findCalculator("frmbolthole")))
        bolt->takeSlugRing(ring);
    closeWindow();
}

void DrillSlugWindow::closeEvent(QCloseEvent* event) {
    closing_ = true;
    CalculatorWindow::closeEvent(event);
}

} // namespace qm
