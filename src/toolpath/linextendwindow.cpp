#include "toolpath/linextendwindow.h"

#include "toolpath/fieldtext.h"
#include "ui/entryfield.h"
#include "ui/reportframe.h"
#include "ui/services.h"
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
constexpr int kFirstOffset = 8;
constexpr int kLastField = 11;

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
      print_(makeButton(this, "cmdprint", "&Print")) {
    setWindowTitle("Line Extended");
    buildLayout();
    setUpFields();
    connect(clear_, &QPushButton::clicked, this, &LineExtendWindow::clear);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(print_, &QPushButton::clicked, this, &LineExtendWindow::print);
    setFirstFocus(text_.field(0));
    resetFields();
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
    cutterFrame_ = frame("Frame5", "", {kCutterDia});
    grid->addWidget(cutterFrame_, 1, 2);
    offsetStart_ = frame(arrayName("Frame1", 1), "", {8, 9});
    offsetEnd_ = frame(arrayName("Frame1", 2), "", {10, 11});
    grid->addWidget(offsetStart_, 2, 0);
    grid->addWidget(offsetEnd_, 2, 1);
    auto* hintBox = new QVBoxLayout;
    for (QLabel* hint : hints_)
        hintBox->addWidget(hint);
    hintBox->addStretch();
    grid->addLayout(hintBox, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print_);
    buttons->addWidget(clear_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void LineExtendWindow::setUpFields() {
    for (int i = 0; i <= kLastField; ++i) {
        QLineEdit* field = text_.field(i);
        auto* entry = new EntryField(field, text_.caption(i));
        entry->onLeave(
            [this, i] { text_.setText(i, trimmedPatternText(text_.text(i), kLinePattern)); });
        if (i == kExtension)
            entry->onEnter([this] { calc(); });
        if (i == kCutterDia)
            entry->afterLeave([this] { showHints(true); });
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
    const QString key = event->text();
    if (key.isEmpty())
        return false;
    for (int i = kFirstOffset; i <= kLastField; ++i)
        setOffsetLabelEnabled(text_.caption(i), true);
    if (key == "+")
        showOffsets(CutterSide::G41);
    else if (key == "-")
        showOffsets(CutterSide::G42);
    else if (key == "*")
        cancelOffsets();
    // The character still reaches the control that has the focus.
    return false;
}

void LineExtendWindow::calc() {
    const LineExtension line = extendLine(text_.texts<5>(0));
    if (!line.hasDirection) {
        angle_->clear();
        text_.clear(5, 6);
        services().message(kNoDirectionMessage, kNoDirectionTitle, Services::Buttons::Ok,
                           Services::Icon::Warning);
        return;
    }
    held_ = line.held;
    angle_->setText(QString::fromStdString(line.angle));
    text_.setText(5, line.newX);
    text_.setText(6, line.newY);
    cutterFrame_->setEnabled(true);
    text_.caption(kCutterDia)->setEnabled(true);
    text_.field(kCutterDia)->setFocus(Qt::OtherFocusReason);
    print_->setEnabled(true);
}

void LineExtendWindow::showOffsets(CutterSide side) {
    const OffsetPoints points = offsetPoints(held_, text_.text(kCutterDia), side);
    offsetStart_->setEnabled(true);
    offsetStart_->setTitle(QString::fromStdString(points.startCaption));
    offsetEnd_->setEnabled(true);
    offsetEnd_->setTitle(QString::fromStdString(points.endCaption));
    for (int i = 0; i < 4; ++i)
        text_.setText(kFirstOffset + i, points.values[i]);
}

void LineExtendWindow::cancelOffsets() {
    offsetStart_->setEnabled(false);
    offsetStart_->setTitle("");
    offsetEnd_->setEnabled(false);
    offsetEnd_->setTitle("");
    text_.clear(kFirstOffset, kLastField);
    for (int i = kFirstOffset; i <= kLastField; ++i)
        setOffsetLabelEnabled(text_.caption(i), false);
}

void LineExtendWindow::showHints(bool on) {
    for (QLabel* hint : hints_)
        hint->setVisible(on);
}

// The offset frames keep their captions; "*" is what empties them.
void LineExtendWindow::resetFields() {
    text_.clear(0, kLastField);
    cutterFrame_->setEnabled(false);
    text_.caption(kCutterDia)->setEnabled(false);
    for (int i = kFirstOffset; i <= kLastField; ++i)
        setOffsetLabelEnabled(text_.caption(i), false);
    angle_->clear();
    print_->setEnabled(false);
    offsetStart_->setEnabled(false);
    offsetEnd_->setEnabled(false);
    showHints(false);
}

void LineExtendWindow::clear() {
    resetFields();
    text_.field(0)->setFocus(Qt::OtherFocusReason);
}

void LineExtendWindow::print() {
    printWithConfirmation(services(), [this] {
        std::array<std::string, 8> shown;
        for (int i = 0; i < 7; ++i)
            shown[i] = text_.text(i);
        shown[7] = angle_->text().toStdString();
        return lineExtensionReport(shown);
    });
}

} // namespace qm
