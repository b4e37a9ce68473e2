#include "toolpath/nccodewindow.h"

#include "common/entrytext.h"
#include "toolpath/holedxf.h"
#include "ui/entryfield.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace qm {

namespace {

std::filesystem::path chosenPath(const QString& name) {
    return std::filesystem::path(name.toStdString());
}

} // namespace

NcCodeWindow::NcCodeWindow(WindowContext context)
    : CalculatorWindow(context, "frmnccode"), calc_(context.services.lengthUnit()) {
    setWindowTitle(kNcTitle);
    const DrillCycle cycles[] = {DrillCycle::Drill, DrillCycle::Peck, DrillCycle::ChipBreak};
    auto* cycleBox = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        cycles_[i] = new QRadioButton(cycleCaption(cycles[i]), this);
        cycles_[i]->setObjectName(arrayName("optCycle", i));
        cycleBox->addWidget(cycles_[i]);
        connect(cycles_[i], &QRadioButton::toggled, this, [this, cycle = cycles[i]](bool on) {
            if (on)
                apply(calc_.chooseCycle(cycle));
        });
    }
    cycleBox->addStretch();

    auto* form = new QGridLayout;
    QLineEdit** fields[] = {&depth_, &rPlane_, &feed_, &peck_, &drill_};
    const char* names[] = {"depth", "rplane", "feed", "peck", "drill"};
    const char* captions[] = {
        "Depth Z :", "R Plane :", "Feed F :", "Peck Q :", "Drill Dia (DXF) :"};
    for (int i = 0; i < 5; ++i) {
        QLabel* caption = makeLabel(this, QString("lbl") + names[i], captions[i]);
        *fields[i] = makeField(this, QString("txt") + names[i]);
        caption->setBuddy(*fields[i]);
        new EntryField(*fields[i], caption);
        form->addWidget(caption, i, 0);
        form->addWidget(*fields[i], i, 1);
    }

    program_ = new QPlainTextEdit(this);
    program_->setObjectName("txtprogram");
    program_->setReadOnly(true);
    program_->setLineWrapMode(QPlainTextEdit::NoWrap);

    make_ = makeButton(this, "cmdmake", "&Make");
    copy_ = makeButton(this, "cmdcopy", "C&opy");
    save_ = makeButton(this, "cmdsave", "&Save ...");
    saveDxf_ = makeButton(this, "cmddxf", "Save &DXF ...");
    close_ = makeButton(this, "cmdclose", "C&lose");

    auto* top = new QHBoxLayout;
    top->addLayout(form);
    top->addLayout(cycleBox);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {make_, copy_, save_, saveDxf_, close_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(program_);
    layout->addLayout(buttons);

    connect(make_, &QPushButton::clicked, this, &NcCodeWindow::makeProgram);
    connect(copy_, &QPushButton::clicked, this, &NcCodeWindow::copyProgram);
    connect(save_, &QPushButton::clicked, this, &NcCodeWindow::saveProgram);
    connect(saveDxf_, &QPushButton::clicked, this, &NcCodeWindow::saveDrawing);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    setFirstFocus(depth_);
    apply(calc_.reset());
}

void NcCodeWindow::takePattern(const DrilledPattern& pattern) {
    apply(calc_.takePattern(pattern));
}

NcCodeCalculator::Fields NcCodeWindow::fields() const {
    return {{textOf(depth_), textOf(rPlane_), textOf(feed_), textOf(peck_)}, textOf(drill_)};
}

bool NcCodeWindow::makeProgram() {
    apply(calc_.generate(fields()));
    return !calc_.program().empty();
}

// Copy and Save write the program the fields give now, shown as they go.
void NcCodeWindow::copyProgram() {
    if (makeProgram())
        services().copyText(QString::fromStdString(programText(calc_.program(), false)));
}

void NcCodeWindow::saveProgram() {
    if (!makeProgram())
        return;
    const QString name =
        services().chooseSaveFile("Save NC Program", "boltholes.nc", "NC Programs (*.nc)");
    if (name.isEmpty())
        return;
    const WriteResult written =
        replaceFileContents(chosenPath(name), programText(calc_.program(), true));
    if (!written.ok)
        apply(calc_.saveFailed(written.error));
}

void NcCodeWindow::saveDrawing() {
    if (const Reply refusal = calc_.refuseDrawing(textOf(drill_)); refusal.message) {
        apply(refusal);
        return;
    }
    const QString name =
        services().chooseSaveFile("Save DXF Drawing", "boltholes.dxf", "DXF Drawings (*.dxf)");
    if (name.isEmpty())
        return;
    const HoleDrawing drawing =
        holeDrawing(calc_.pattern(), fieldNumber(textOf(drill_)), calc_.unit());
    const WriteResult written = writeHolePatternDxf(chosenPath(name), drawing);
    if (!written.ok)
        apply(calc_.saveFailed(written.error));
}

} // namespace qm
