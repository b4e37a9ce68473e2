#include "toolpath/threepointwindow.h"

#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/twips.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm {

namespace {

constexpr int kLastField = 8;

enum Command { kCalc, kClear, kPrint, kClose, kCopy };

constexpr int kPictureWidth = 5100;
constexpr int kPictureHeight = 3600;

} // namespace

ThreePointWindow::ThreePointWindow(WindowContext context)
    : CalculatorWindow(context, "frm3pointcircle"),
      text_(this, {"1st X", "1st Y", "2nd X", "2nd Y", "3rd X", "3rd Y", "X Centre", "Y Centre",
                   "Radius"}),
      buttons_{makeButton(this, arrayName("Command1", kCalc), "Ca&lc"),
               makeButton(this, arrayName("Command1", kClear), "&Clear"),
               makeButton(this, arrayName("Command1", kPrint), "&Print"),
               makeButton(this, arrayName("Command1", kClose), "Cl&ose"),
               makeButton(this, arrayName("Command1", kCopy), "Copy as NC Code")},
      picture_(new PictureBox(this)), calc_(context.services.lengthUnit()) {
    setWindowTitle("3 Point Circle");
    setCloseKey(false);
    picture_->setObjectName("Picture1");
    picture_->setFixedSize(twipsToPixels(kPictureWidth), twipsToPixels(kPictureHeight));
    // The first point at the left of the circle, the second above it, the third at
    // the right (its label ending inside the drawing), the centre and radius in the
    // lower left corner: all outside the circle, whatever their length.
    constexpr int kLabelWidth = 1500;
    const int places[][2] = {{60, 1500},
                             {2100, 60},
                             {kPictureWidth - kLabelWidth - 60, 1500},
                             {60, kPictureHeight - 800 - 60}};
    for (int i = 0; i < 4; ++i) {
        QLabel* label = makeLabel(picture_, arrayName("Label2", i), "");
        label->move(twipsToPixels(places[i][0]), twipsToPixels(places[i][1]));
        label->resize(twipsToPixels(i == 3 ? 1900 : kLabelWidth),
                      twipsToPixels(i == 3 ? 800 : 540));
        if (i == 2)
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    buttons_[kPrint]->setEnabled(false);
    buttons_[kCopy]->setEnabled(false);
    text_.reserveBoldCaptions();
    buildLayout();
    setUpFields();
    connect(buttons_[kCalc], &QPushButton::clicked, this,
            [this] { apply(calc_.calculate(text_.texts<9>(0))); });
    connect(buttons_[kClear], &QPushButton::clicked, this, [this] {
        drawIllustration();
        calc_.useUnit(services().lengthUnit());
        apply(calc_.clear());
    });
    connect(buttons_[kPrint], &QPushButton::clicked, this, &ThreePointWindow::print);
    connect(buttons_[kClose], &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
    connect(buttons_[kCopy], &QPushButton::clicked, this, [this] {
        const std::string block = calc_.block(text_.texts<9>(0));
        if (!block.empty())
            services().copyText(QString::fromStdString(block));
    });
    setFirstFocus(text_.field(0));
}

void ThreePointWindow::buildLayout() {
    auto* fields = new QGridLayout;
    for (int i = 0; i <= kLastField; ++i) {
        fields->addWidget(text_.caption(i), i / 2, (i % 2) * 2);
        fields->addWidget(text_.field(i), i / 2, (i % 2) * 2 + 1);
    }
    fields->setRowStretch(kLastField / 2 + 1, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(picture_, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : buttons_)
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void ThreePointWindow::setUpFields() {
    for (int i = 0; i <= kLastField; ++i) {
        (new EntryField(text_.field(i), text_.caption(i)))
            ->afterEnter([this, i] { apply(calc_.enter(i)); })
            .onLeave([this, i] { apply(calc_.leave(i, text_.texts<9>(0))); });
        if (i > 0)
            setTabOrder(text_.field(i - 1), text_.field(i));
    }
}

void ThreePointWindow::activated() {
    apply(calc_.activate());
    drawIllustration();
    CalculatorWindow::activated();
}

// The same picture whatever the numbers: a circle with its centre marked, small enough
// that the points' labels stand outside it.
void ThreePointWindow::drawIllustration() {
    const double h = picture_->height() / 2.0, w = picture_->width() / 2.0;
    picture_->cls();
    picture_->circle(w, h, 0.6 * h, kRed);
    picture_->circle(w, h, 0.01 * h, kBlack);
    picture_->circle(w, h, 0.005 * h, kBlack);
}

void ThreePointWindow::print() {
    printWithConfirmation(services(), [this] { return threePointReport(text_.texts<9>(0)); });
}

} // namespace qm
