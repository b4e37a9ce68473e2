#include "machining/threewirewindow.h"

#include "ui/captionlabel.h"
#include "ui/colors.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/fieldarray.h"
#include "ui/focuswatch.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
#include "ui/strings.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {

namespace {

constexpr int kFieldColumn = 1;
constexpr int kInternalColumn = 2;
constexpr int kPictureColumn = 3;
constexpr int kFirstFieldRow = 3;

} // namespace

ThreeWireWindow::ThreeWireWindow(WindowContext context) : CalculatorWindow(context, "frm3wire") {
    setWindowTitle("3 Wire Thread Measurement");
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kThreadCaptionCount; ++i)
        captions_[i] = makeCaption(this, arrayName("Label1", i), qs(designCaptions()[i]));
    buildTop(grid);
    buildRows(grid, kFirstFieldRow);
    buildButtons(grid, kFirstFieldRow + static_cast<int>(threadRows().size()) + 1);
    buildPicture(grid);
    buildSearch();
    grid->addWidget(searchFrame_, kFirstFieldRow + 6, kPictureColumn, 6, 1, Qt::AlignTop);
    reserveBoldCaptionWidth(grid);
    setFirstFocus(threads_);
}

// A caption turning bold, or relabelled, does not move the fields.
void ThreeWireWindow::reserveBoldCaptionWidth(QGridLayout* grid) {
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = metrics.horizontalAdvance("Radius at Crest:");
    for (const std::string& caption : designCaptions())
        widest = std::max(widest, metrics.horizontalAdvance(qs(caption)));
    grid->setColumnMinimumWidth(0, widest + 4);
}

void ThreeWireWindow::buildTop(QGridLayout* grid) {
    threadsCaption_ = makeLabel(this, "lblthread", "Thread Type :");
    threads_ = new QComboBox(this);
    threads_->setObjectName("cbothread");
    for (const std::string& name : threadFamilyNames())
        threads_->addItem(qs(name));
    threads_->setCurrentIndex(0);
    sizes_ = new QComboBox(this);
    sizes_->setObjectName("Combo1");
    sizes_->setMinimumContentsLength(10);
    sizes_->setMaxVisibleItems(20);
    search_ = makeButton(this, "cmdsearch", "&Search");
    search_->hide();
    QLabel* angle = makeLabel(this, "Label3", "");

    grid->addWidget(threadsCaption_, 0, 0);
    grid->addWidget(threads_, 0, kFieldColumn, 1, 2);
    grid->addWidget(captions_[8], 1, 0);
    grid->addWidget(sizes_, 1, kFieldColumn);
    grid->addWidget(search_, 1, kInternalColumn);
    grid->addWidget(makeLabel(this, "Label4", "Thread Angle :"), 2, 0);
    grid->addWidget(angle, 2, kFieldColumn);

    // Choosing the size already shown fills its fields again too.
    connect(sizes_, &QComboBox::activated, this, &ThreeWireWindow::sizeChosen);
    connect(search_, &QPushButton::clicked, this, [this] { arrange(calc_.toggleSearch()); });

    // The thread list sets the window up for the chosen thread when it is left. When
    // only the window's activation put the focus there and the choice stands, the
    // window keeps what it shows.
    (new FocusWatch(threads_, threadsCaption_))
        ->onEntered([this] { apply(calc_.listEntered()); })
        .onLeft([this] { threadListLeft(); })
        .onEnterKey([this] { sendTab(threads_); });
    connect(threads_, &QComboBox::activated, this, [this] { calc_.listChosen(); });
    (new FocusWatch(sizes_))->onEnterKey([this] { sendTab(sizes_); });
}

// The rows in tab order; a field's caption is the label with its index.
void ThreeWireWindow::buildRows(QGridLayout* grid, int firstRow) {
    const std::vector<ThreadRow>& rows = threadRows();
    int row = firstRow;
    for (const ThreadRow& r : rows) {
        if (r.caption == 3) { // the limit rows start under their column headings
            grid->addWidget(makeLabel(this, "Label2", "External"), row, kFieldColumn);
            grid->addWidget(makeLabel(this, "Label6", "Internal"), row, kInternalColumn);
            ++row;
        }
        grid->addWidget(captions_[r.caption], row, 0);
        for (const int index : {r.external, r.internal}) {
            if (index < 0)
                continue;
            QLineEdit* field = makeField(this, arrayName("Text1", index));
            field->setFixedWidth(96);
            fields_[index] = field;
            grid->addWidget(field, row, index == r.internal ? kInternalColumn : kFieldColumn);
            QLabel* caption = index < kThreadCaptionCount ? captions_[index] : nullptr;
            // The caption of the field being edited is bold as well as red.
            auto* entry = new EntryField(field, caption);
            entry->onLeave(
                [this, index] { arrange(calc_.fieldLeft(family(), index, fieldTexts())); });
            if (caption) {
                entry->afterEnter([caption] { setBold(caption, true); });
                entry->afterLeave([caption] { setBold(caption, false); });
            }
        }
        ++row;
    }
    QLabel* pitchLabel = makeLabel(this, "lblPitch", "");
    pitchLabel->hide();
    grid->addWidget(pitchLabel, firstRow + 1, kInternalColumn);
    connect(fields_[kCountField], &QLineEdit::textChanged, this, &ThreeWireWindow::countChanged);
}

void ThreeWireWindow::buildButtons(QGridLayout* grid, int row) {
    QPushButton* calculate = makeButton(this, "cmdcalc", "Calculate &Basic Dims");
    calculate->setEnabled(false);
    QPushButton* print = makeButton(this, "cmdprint", "&Print");
    print->setEnabled(false);
    QPushButton* clear = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Cl&ose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {calculate, print, clear, close})
        buttons->addWidget(button);
    grid->addLayout(buttons, row, 0, 1, 4);
    connect(calculate, &QPushButton::clicked, this,
            [this] { arrange(calc_.calculateBasic(family())); });
    connect(print, &QPushButton::clicked, this, &ThreeWireWindow::print);
    connect(clear, &QPushButton::clicked, this, [this] { arrange(calc_.clear()); });
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

void ThreeWireWindow::buildPicture(QGridLayout* grid) {
    picture_ = new PictureBox(this);
    picture_->setObjectName("Picture1");
    picture_->setFixedSize(282, 151);
    pictureCaption_ = makeLabel(this, "pctlblthread", "");
    pictureCaption_->setAlignment(Qt::AlignCenter);
    grid->addWidget(picture_, 0, kPictureColumn, 5, 1, Qt::AlignTop);
    grid->addWidget(pictureCaption_, 5, kPictureColumn);
}

void ThreeWireWindow::buildSearch() {
    searchFrame_ = new QGroupBox("Search", this);
    searchFrame_->setObjectName("FrmSearch");
    auto* prompt = makeLabel(searchFrame_, "Label7",
                             "Enter The Thread Size EXACTLY,ie. 4-40 or 1/4-28  or  1 1/16-8");
    prompt->setWordWrap(true);
    searchText_ = makeField(searchFrame_, "txtSearch");
    QPushButton* cancel = makeButton(searchFrame_, "cmdCancelSerch", "Canc&el");
    auto* layout = new QVBoxLayout(searchFrame_);
    layout->addWidget(prompt);
    layout->addWidget(searchText_);
    layout->addWidget(cancel);
    searchFrame_->hide();
    (new EntryField(searchText_))->onEnter([this] { search(); }).onLeave([] {});
    connect(cancel, &QPushButton::clicked, this, [this] { apply(calc_.closeSearch()); });
}

void ThreeWireWindow::activated() {
    calc_.activating(true);
    CalculatorWindow::activated();
    calc_.activating(false);
}

ThreadFamily ThreeWireWindow::family() const {
    return static_cast<ThreadFamily>(std::max(0, threads_->currentIndex()));
}

ThreadFields ThreeWireWindow::fieldTexts() const {
    ThreadFields texts;
    for (int i = 0; i < kThreadFieldCount; ++i)
        texts[i] = textOf(fields_[i]);
    return texts;
}

void ThreeWireWindow::arrange(const Reply& reply) {
    const bool was = calc_.arranging(true);
    apply(reply);
    calc_.arranging(was);
    fitToContents();
}

void ThreeWireWindow::threadListLeft() {
    const bool was = calc_.arranging(true);
    apply(calc_.listLeft(family()));
    drawProfile();
    if (calc_.needsTable()) {
        apply(
            calc_.takeTable(loadTable(services(), "ThreadData.Dat", kThreadRecordFields).records));
        sizeChosen(sizes_->currentIndex());
        apply(calc_.tableShown());
    }
    calc_.arranging(was);
    // Each thread type shows its own rows; the window closes up around them.
    fitToContents();
}

// A size chosen again fills its fields again too; a new thread count has set the best
// wire, with the same count the wire stays.
void ThreeWireWindow::sizeChosen(int index) {
    if (!calc_.canChooseSize(index))
        return;
    apply(calc_.chooseSize(index));
    apply(calc_.overWires(fieldTexts()));
}

void ThreeWireWindow::countChanged() {
    apply(calc_.countChanged(family(), textOf(fields_[kCountField])));
    if (calc_.showsTable())
        apply(calc_.overWires(fieldTexts()));
}

void ThreeWireWindow::search() {
    const bool was = calc_.arranging(true);
    apply(calc_.search(textOf(searchText_)));
    const int found = calc_.found();
    if (found >= 0 && found < sizes_->count()) {
        sizes_->setCurrentIndex(found);
        sizeChosen(found);
    }
    apply(calc_.searchDone());
    apply(calc_.closeSearch());
    calc_.arranging(was);
}

void ThreeWireWindow::print() {
    printWithConfirmation(services(), [this] {
        return calc_.report(family(), sizes_->currentText().toStdString(), fieldTexts());
    });
}

void ThreeWireWindow::drawProfile() {
    const ThreadProfile* profile = calc_.profile();
    if (!profile)
        return;
    picture_->cls();
    picture_->setScale(0, 0, kProfileScaleHeight * kProfileAspect, kProfileScaleHeight);
    picture_->setDrawColor(foreColor(picture_));
    picture_->setDashDot(true);
    picture_->line(kCentreLineFrom.x, kCentreLineFrom.y, kCentreLineTo.x, kCentreLineTo.y);
    picture_->setDashDot(false);
    for (size_t i = 1; i < profile->points.size(); ++i) {
        const ProfilePoint& from = profile->points[i - 1];
        const ProfilePoint& to = profile->points[i];
        picture_->line(from.x, from.y, to.x, to.y);
    }
    pictureCaption_->setText(qs(profile->caption));
}

} // namespace qm
