#include "machining/threadmillwindow.h"

#include "machining/threadmill.h"
#include "ui/controlrow.h"
#include "ui/entryfield.h"
#include "ui/reportframe.h"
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

namespace qm {

ThreadMillWindow::ThreadMillWindow(WindowContext context) : CalculatorWindow(context, "Tpmatic") {
    setWindowTitle("Thread Milling Feeds");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildMode());
    layout->addWidget(buildFields());
    layout->addWidget(buildButtons());
    setTabOrder(thread_, rpm_);
    setTabOrder(rpm_, ratio_);
    setTabOrder(ratio_, downFeed_);
    setTabOrder(downFeed_, upFeed_);
    connectControls();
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
        auto* entry = new EntryField(row.field, caption);
        if (row.field == thread_) {
            threadCaption_ = caption;
            entry->onLeave([this] {
                thread_->setText(
                    QString::fromStdString(threadFieldText(thread_->text().toStdString())));
            });
        } else if (row.field == ratio_) {
            entry->onLeave([this] { computeFeeds(); }).onEnter([this] {
                print_->setEnabled(true);
                close_->setFocus(Qt::OtherFocusReason);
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
    connect(inch_, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    connect(millimetre_, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    connect(print_, &QPushButton::clicked, this, &ThreadMillWindow::print);
    connect(close_, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void ThreadMillWindow::chooseMode(bool millimetre) {
    threadCaption_->setText(millimetre ? "Pitch :" : "TPI :");
    thread_->clear();
    thread_->setFocus(Qt::OtherFocusReason);
}

void ThreadMillWindow::computeFeeds() {
    const ThreadMillFeeds feeds =
        threadMillFeeds(thread_->text().toStdString(), rpm_->text().toStdString(),
                        ratio_->text().toStdString(), millimetre_->isChecked());
    upFeed_->setText(QString::fromStdString(feeds.up));
    downFeed_->setText(QString::fromStdString(feeds.down));
    close_->setFocus(Qt::OtherFocusReason);
}

void ThreadMillWindow::print() {
    printWithConfirmation(services(), [this] {
        ThreadMillReportInput input;
        input.millimetre = millimetre_->isChecked();
        input.thread = thread_->text().toStdString();
        input.rpm = rpm_->text().toStdString();
        input.ratio = ratio_->text().toStdString();
        input.downFeed = downFeed_->text().toStdString();
        input.upFeed = upFeed_->text().toStdString();
        return threadMillReport(input);
    });
}

} // namespace qm
