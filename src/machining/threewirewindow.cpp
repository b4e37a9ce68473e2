#include "machining/threewirewindow.h"

#include "machining/drills.h"
#include "ui/strings.h"
#include "ui/colors.h"
#include "ui/datatables.h"
#include "ui/entryfield.h"
#include "ui/fieldarray.h"
#include "ui/focuswatch.h"
#include "ui/picturebox.h"
#include "ui/reportframe.h"
#include "ui/services.h"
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
#include <utility>

namespace qm {

namespace {

// Sets a flag for as long as it lives, and puts back what it was.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = was_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

constexpr int kFieldColumn = 1;
constexpr int kInternalColumn = 2;
constexpr int kPictureColumn = 3;
constexpr int kFirstFieldRow = 3;

} // namespace

ThreeWireWindow::ThreeWireWindow(WindowContext context) : CalculatorWindow(context, "frm3wire") {
    setWindowTitle("3 Wire Thread Measurement");
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < kThreadCaptionCount; ++i)
        captions_[i] = makeLabel(this, arrayName("Label1", i), qs(designCaptions()[i]));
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
    sizeListShowing_ = true;
    search_ = makeButton(this, "cmdsearch", "&Search");
    search_->hide();
    angle_ = makeLabel(this, "Label3", "");

    grid->addWidget(threadsCaption_, 0, 0);
    grid->addWidget(threads_, 0, kFieldColumn, 1, 2);
    grid->addWidget(captions_[8], 1, 0);
    grid->addWidget(sizes_, 1, kFieldColumn);
    grid->addWidget(search_, 1, kInternalColumn);
    grid->addWidget(makeLabel(this, "Label4", "Thread Angle :"), 2, 0);
    grid->addWidget(angle_, 2, kFieldColumn);

    // Choosing the size already shown fills its fields again too.
    connect(sizes_, &QComboBox::activated, this, &ThreeWireWindow::sizeChosen);
    connect(search_, &QPushButton::clicked, this, &ThreeWireWindow::toggleSearch);

    // The thread list sets the window up for the chosen thread when it is left. When
    // only the window's activation put the focus there and the choice stands, the
    // window keeps what it shows.
    (new FocusWatch(threads_, threadsCaption_))
        ->onEntered([this] {
            setBold(threadsCaption_, true);
            listByActivation_ = activating_;
        })
        .onLeft([this] {
            setBold(threadsCaption_, false);
            if (!std::exchange(listByActivation_, false))
                threadListLeft();
        })
        .onEnterKey([this] { sendTab(threads_); });
    connect(threads_, &QComboBox::activated, this, [this] { listByActivation_ = false; });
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
            entry->onLeave([this, index] { fieldLeft(index); });
            if (caption) {
                entry->afterEnter([caption] { setBold(caption, true); });
                entry->afterLeave([caption] { setBold(caption, false); });
            }
        }
        ++row;
    }
    pitchLabel_ = makeLabel(this, "lblPitch", "");
    pitchLabel_->hide();
    grid->addWidget(pitchLabel_, firstRow + 1, kInternalColumn);
    connect(fields_[kCountField], &QLineEdit::textChanged, this, &ThreeWireWindow::countChanged);
}

void ThreeWireWindow::buildButtons(QGridLayout* grid, int row) {
    calc_ = makeButton(this, "cmdcalc", "Calculate &Basic Dims");
    calc_->setEnabled(false);
    print_ = makeButton(this, "cmdprint", "&Print");
    print_->setEnabled(false);
    QPushButton* clear = makeButton(this, "cmdclear", "&Clear");
    QPushButton* close = makeButton(this, "cmdclose", "Cl&ose");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {calc_, print_, clear, close})
        buttons->addWidget(button);
    grid->addLayout(buttons, row, 0, 1, 4);
    connect(calc_, &QPushButton::clicked, this, &ThreeWireWindow::calculateBasic);
    connect(print_, &QPushButton::clicked, this, &ThreeWireWindow::print);
    connect(clear, &QPushButton::clicked, this, &ThreeWireWindow::clear);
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
    connect(cancel, &QPushButton::clicked, searchFrame_, &QWidget::hide);
}

void ThreeWireWindow::activated() {
    FlagScope scope(activating_);
    CalculatorWindow::activated();
}

ThreadFamily ThreeWireWindow::family() const {
    return static_cast<ThreadFamily>(std::max(0, threads_->currentIndex()));
}

ThreadFields ThreeWireWindow::fieldTexts() const {
    ThreadFields texts;
    for (int i = 0; i < kThreadFieldCount; ++i)
        texts[i] = fields_[i]->text().toStdString();
    return texts;
}

void ThreeWireWindow::setFields(const FieldTexts& texts) {
    for (const auto& [index, text] : texts)
        fields_[index]->setText(qs(text));
}

void ThreeWireWindow::setCaptions(const CaptionTexts& captions) {
    for (const auto& [index, text] : captions)
        captions_[index]->setText(qs(text));
}

void ThreeWireWindow::showRow(int caption, bool on) {
    captions_[caption]->setVisible(on);
    for (const ThreadRow& row : threadRows())
        if (row.caption == caption)
            for (const int index : {row.external, row.internal})
                if (index >= 0)
                    fields_[index]->setVisible(on);
}

void ThreeWireWindow::showAllCaptions() {
    for (const ThreadRow& row : threadRows())
        captions_[row.caption]->show();
}

void ThreeWireWindow::showAllFields() {
    for (QLineEdit* field : fields_)
        field->show();
}

void ThreeWireWindow::showSizeList(bool on) {
    sizeListShowing_ = on;
    sizes_->setVisible(on);
}

// Focus moves made while the window rearranges itself reach fields that never had
// the focus; those must not be taken as the user leaving them.
void ThreeWireWindow::moveFocus(QWidget* target) {
    FlagScope scope(arranging_);
    target->setFocus(Qt::OtherFocusReason);
}

void ThreeWireWindow::threadListLeft() {
    FlagScope scope(arranging_);
    basicMode_ = false;
    clearFields();
    const ThreadFamily chosen = family();
    if (chosen == ThreadFamily::Unified)
        chooseUnified();
    else if (chosen != ThreadFamily::None)
        chooseComputedFamily(chosen);
    else
        moveFocus(fields_[kDiameterField]);
}

void ThreeWireWindow::chooseUnified() {
    calc_->show();
    calc_->setEnabled(true);
    showAllCaptions();
    setCaptions(limitCaptions());
    captions_[kCountField]->setText(qs(designCaptions()[kCountField]));
    drawProfile(sixtyDegreeProfile());
    angle_->setText("60");
    fields_[8]->setText(kNoLimit);
    fields_[21]->setText(kNoLimit);

    table_ = loadTable(services(), "ThreadData.Dat", kThreadRecordFields);
    showSizeList(true);
    sizes_->clear();
    for (const Record& record : table_.records)
        sizes_->addItem(qs(record.empty() ? std::string() : record[0]));
    sizes_->setCurrentIndex(sizes_->count() > 0 ? 0 : -1);
    sizeChosen(sizes_->currentIndex());
    captions_[8]->show();
    search_->show();
    print_->setEnabled(true);
    moveFocus(sizes_);
}

void ThreeWireWindow::chooseComputedFamily(ThreadFamily chosen) {
    basicMode_ = true;
    showSizeList(false);
    captions_[8]->hide();
    search_->hide();
    calc_->hide();
    showAllCaptions();
    if (chosen == ThreadFamily::Acme) {
        for (int i = 0; i < kThreadCaptionCount; ++i)
            captions_[i]->setText(qs(designCaptions()[i]));
        drawProfile(acmeProfile());
        angle_->setText("29");
    } else {
        const bool metric = chosen == ThreadFamily::Metric;
        captions_[kCountField]->setText(metric ? "Pitch :" : qs(designCaptions()[kCountField]));
        drawProfile(sixtyDegreeProfile());
        angle_->setText(metric ? "60" : "55");
    }
    moveFocus(fields_[kDiameterField]);
}

void ThreeWireWindow::fieldLeft(int index) {
    if (arranging_)
        return;
    QLineEdit* field = fields_[index];
    field->setText(qs(leftThreadField(index, field->text().toStdString())));
    // From the table the thread count only changes the values that follow from it.
    if (index == kCountField && basicMode_)
        calc();
    else if (index == kWireField)
        wireStep();
}

void ThreeWireWindow::calc() {
    const ThreadFamily chosen = family();
    if (chosen == ThreadFamily::None)
        return;
    // Hiding a row can push the focus through its fields.
    FlagScope scope(arranging_);
    basics_ = calcThread(chosen, fields_[kDiameterField]->text().toStdString(),
                         fields_[kCountField]->text().toStdString());
    setFields(basics_.fields);
    setCaptions(basics_.captions);
    for (const int row : basics_.hiddenRows)
        showRow(row, false);
    // The Acme limits do not fit the report's rows.
    if (basics_.valid && chosen != ThreadFamily::Acme)
        print_->setEnabled(true);
    if (basics_.wireNext)
        moveFocus(fields_[kWireField]);
}

void ThreeWireWindow::wireStep() {
    const ThreadFamily chosen = family();
    const double wire = fieldValue(fields_[kWireField]);
    if (chosen == ThreadFamily::Unified && !basicMode_) {
        updateTableOverWires();
    } else if (chosen == ThreadFamily::Unified || chosen == ThreadFamily::Metric ||
               chosen == ThreadFamily::BritishStandard) {
        fields_[kMaxOverWireField]->setText(
            qs(overWireText(chosen, basics_.pitchDiameter, basics_.pitch, wire)));
    }
}

void ThreeWireWindow::sizeChosen(int index) {
    if (!sizeListShowing_ || index < 0 || index >= static_cast<int>(table_.records.size()))
        return;
    setFields(recordFieldTexts(table_.records[index]));
    // A new thread count has set the best wire; with the same count the wire stays.
    updateTableOverWires();
}

void ThreeWireWindow::countChanged() {
    const std::string count = fields_[kCountField]->text().toStdString();
    pitchLabel_->setText(qs(pitchLabelText(family(), count)));
    pitchLabel_->show();
    if (!sizeListShowing_)
        return;
    setFields(countFieldTexts(count));
    updateTableOverWires();
}

void ThreeWireWindow::updateTableOverWires() {
    setFields(tableOverWireTexts(fieldTexts()));
}

void ThreeWireWindow::calculateBasic() {
    FlagScope scope(arranging_);
    clearFields();
    if (family() != ThreadFamily::Unified) {
        threads_->setCurrentIndex(0);
        moveFocus(threads_);
        return;
    }
    basicMode_ = true;
    showSizeList(false);
    captions_[8]->hide();
    search_->hide();
    moveFocus(fields_[kDiameterField]);
}

void ThreeWireWindow::toggleSearch() {
    if (searchFrame_->isVisible()) {
        searchFrame_->hide();
        return;
    }
    searchFrame_->show();
    searchText_->clear();
    moveFocus(searchText_);
}

void ThreeWireWindow::search() {
    const std::string entry = upperCased(searchText_->text().toStdString());
    searchText_->setText(qs(entry));
    const int found = findThreadSize(table_.records, entry);
    if (found >= 0 && found < sizes_->count()) {
        sizes_->setCurrentIndex(found);
        sizeChosen(found);
    }
    moveFocus(fields_[kWireField]);
    searchFrame_->hide();
}

void ThreeWireWindow::clear() {
    clearFields();
    moveFocus(fields_[kDiameterField]);
}

// Every field is emptied, so nothing of an earlier thread is left under new captions.
void ThreeWireWindow::clearFields() {
    print_->setEnabled(false);
    for (QLineEdit* field : fields_)
        field->clear();
    if (!calc_->isEnabled()) {
        showAllCaptions();
        setCaptions(limitCaptions());
    }
    showAllFields();
    showSizeList(false);
    sizes_->clear();
    pitchLabel_->hide();
    searchFrame_->hide();
    basics_ = {};
}

void ThreeWireWindow::print() {
    printWithConfirmation(services(), [this] {
        ThreadReportInput input;
        input.family = threads_->currentText().toStdString();
        input.angle = angle_->text().toStdString();
        input.table = sizeListShowing_;
        input.metric = family() == ThreadFamily::Metric;
        input.size = sizes_->currentText().toStdString();
        input.fields = fieldTexts();
        input.pitch = sizeListShowing_ ? pitchOfCount(fields_[kCountField]->text().toStdString())
                                       : basics_.pitch;
        return threadReport(input);
    });
}

void ThreeWireWindow::drawProfile(const ThreadProfile& profile) {
    picture_->cls();
    picture_->setScale(0, 0, kProfileScaleHeight * kProfileAspect, kProfileScaleHeight);
    picture_->setDrawColor(foreColor(picture_));
    picture_->setDashDot(true);
    picture_->line(kCentreLineFrom.x, kCentreLineFrom.y, kCentreLineTo.x, kCentreLineTo.y);
    picture_->setDashDot(false);
    for (size_t i = 1; i < profile.points.size(); ++i) {
        const ProfilePoint& from = profile.points[i - 1];
        const ProfilePoint& to = profile.points[i];
        picture_->line(from.x, from.y, to.x, to.y);
    }
    pictureCaption_->setText(qs(profile.caption));
}

} // namespace qm
