#include "toolpath/linextendwindow.h"

#include "ui/entryfield.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

constexpr int kExtension = 4;
constexpr int kCutterDia = 7;

// A label enabled inside a disabled frame is still greyed by the frame; its own
// enabling is what the user sees, so it shows in its active colour then.
void setOffsetLabelEnabled(QLabel* label, bool on) {
    label->setEnabled(on);
    QPalette palette = label->palette();
    const QPalette::ColorGroup look = on ? QPalette::Active : QPalette::Disabled;
    palette.setColor(
        QPalette::Disabled, label->foregroundRole(),
        (on ? palette : QApplication::palette(label)).color(look, label->foregroundRole()));
    label->setPalette(palette);
}

} // namespace

LineExtendWindow::LineExtendWindow(WindowContext context)
    : CalculatorWindow(context, "frmlinextend"),
      text_(this, {"X", "Y", "X", "Y", "?", "X", "Y", "Cutter Dia", "X", "Y", "X", "Y"}),
      angle_(makeLabel(this, "Label2", "")),
      hints_{makeLabel(this, "Label4", "For  G41 offset Press +"),
             makeLabel(this, "Label5", "For G42 offset Press - "),
             makeLabel(this, "Label6", "To Cancel offset Press * ")},
      clear_(makeButton(this, "cmdclear", "&Clear")),
      close_(makeButton(this, "cmdclose", "Cl&ose")),
      print_(makeButton(this, "cmdprint", "&Print")),
      copy_(makeButton(this, "cmdcopy", "Copy as NC Code")), calc_(context.services.lengthUnit()) {
    setWindowTitle("Line Extended");
    buildLayout();
    setUpFields();
    connect(clear_, &QPushButton::clicked, this, [this] {
        calc_.useUnit(services().lengthUnit());
        showReply(calc_.clear());
    });
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(print_, &QPushButton::clicked, this, &LineExtendWindow::print);
    connect(copy_, &QPushButton::clicked, this, [this] {
        const std::string block = calc_.block(text_.texts<LineExtendCalculator::kFields>(0));
        if (!block.empty())
            services().copyText(QString::fromStdString(block));
    });
    setFirstFocus(text_.field(0));
    showReply(calc_.reset());
}

QGroupBox* LineExtendWindow::frame(const QString& name, const QString& caption,
                                   std::initializer_list<int> fields) {
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (int index : fields) {
        text_.caption(index)->setParent(box);
        text_.field(index)->setParent(box);
        grid->addWidget(text_.caption(index), row, 0);
        grid->addWidget(text_.field(index), row, 1);
        ++row;
    }
    return box;
}

void LineExtendWindow::buildLayout() {
    auto* grid = new QGridLayout;
    grid->addWidget(frame(arrayName("Frame1", 0), " Start ", {0, 1}), 0, 0);
    grid->addWidget(frame("Frame2", " End ", {2, 3}), 0, 1);
    grid->addWidget(frame("Frame3", "Extension ", {kExtension}), 0, 2);
    grid->addWidget(frame("Frame4", "New Co-ordinates ", {5, 6}), 1, 0);
    auto* angleBox = new QVBoxLayout;
    angleBox->addWidget(makeLabel(this, "Label3", "Angle of Line"));
    angleBox->addWidget(angle_);
    angleBox->addStretch();
    grid->addLayout(angleBox, 1, 1);
    grid->addWidget(frame("Frame5", "", {kCutterDia}), 1, 2);
    grid->addWidget(frame(arrayName("Frame1", 1), "", {8, 9}), 2, 0);
    grid->addWidget(frame(arrayName("Frame1", 2), "", {10, 11}), 2, 1);
    auto* hintBox = new QVBoxLayout;
    for (QLabel* hint : hints_)
        hintBox->addWidget(hint);
    hintBox->addStretch();
    grid->addLayout(hintBox, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(print_);
    buttons->addWidget(clear_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void LineExtendWindow::setUpFields() {
    for (int i = 0; i < LineExtendCalculator::kFields; ++i) {
        auto* entry = new EntryField(text_.field(i), text_.caption(i));
        entry->onLeave([this, i] { showReply(calc_.leave(i, text_.text(i))); });
        if (i == kExtension)
            entry->onEnter([this] { showReply(calc_.calculate(text_.texts<5>(0))); });
    }
    // Results are reached with the mouse only.
    for (int i : {5, 6, 8, 9, 10, 11})
        text_.field(i)->setFocusPolicy(Qt::ClickFocus);
    QWidget* order[] = {text_.field(0),
                        text_.field(1),
                        text_.field(2),
                        text_.field(3),
                        text_.field(kExtension),
                        text_.field(kCutterDia),
                        print_,
                        clear_,
                        close_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool LineExtendWindow::windowKeyPress(QKeyEvent* event) {
    showReply(calc_.keyTyped(event->text().toStdString(), text_.text(kCutterDia)));
    // The character still reaches the control that has the focus.
    return false;
}

void LineExtendWindow::showReply(const Reply& reply) {
    apply(reply);
    // The label's own enabling, not its frame's, decides how it looks.
    for (int i = 0; i < 4; ++i) {
        auto* label = findChild<QLabel*>(qs(LineExtendCalculator::offsetLabel(i)));
        setOffsetLabelEnabled(label, !label->testAttribute(Qt::WA_ForceDisabled));
    }
}

void LineExtendWindow::print() {
    printWithConfirmation(services(), [this] {
        std::array<std::string, 8> shown;
        for (int i = 0; i < 7; ++i)
            shown[i] = text_.text(i);
        shown[7] = textOf(angle_);
        return lineExtensionReport(shown);
    });
}

} // namespace qm
