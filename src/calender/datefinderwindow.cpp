#include "calender/datefinderwindow.h"

#include "calender/datefinder.h"
#include "calender/datetext.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/services.h"
#include "ui/widgets.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm {

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

DateFinderWindow::DateFinderWindow(Services& services, std::function<void(const QDate&)> showDate,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), showDate_(std::move(showDate)),
      intervals_(new QComboBox(this)) {
    setObjectName("frmdatefinder");
    setWindowTitle("Date Finder");
    setAttribute(Qt::WA_DeleteOnClose);

    intervals_->setObjectName("Combo1");
    intervals_->addItems({"Day", "Week", "Month", "Year"});
    intervals_->setCurrentIndex(0);
    intervals_->installEventFilter(this);
    QLabel* intervalCaption = makeLabel(this, "Label2", "Select Type of Interval");

    modes_[0] = new QRadioButton("Interval Between 2 Dates", this);
    modes_[1] = new QRadioButton("New Date  +/-  Interval", this);
    for (int i = 0; i < 2; ++i) {
        modes_[i]->setObjectName(arrayName("Option1", i));
        connect(modes_[i], &QRadioButton::clicked, this, &DateFinderWindow::modeChosen);
    }
    modes_[0]->setChecked(true);

    auto* grid = new QGridLayout;
    grid->addWidget(intervalCaption, 0, 0);
    grid->addWidget(intervals_, 0, 1);
    for (int i = 0; i < 3; ++i) {
        captions_[i] = makeLabel(this, arrayName("Label1", i), kIntervalCaptions[i]);
        fields_[i] = makeField(this, arrayName("Text1", i));
        fields_[i]->setMinimumWidth(150);
        fields_[i]->installEventFilter(this);
        // Dates are not expressions: leaving a field leaves its text alone.
        (new EntryField(fields_[i], captions_[i]))->onLeave([] {});
        grid->addWidget(captions_[i], i + 1, 0);
        grid->addWidget(fields_[i], i + 1, 1);
    }

    QPushButton* calculate = makeButton(this, arrayName("Command1", 0), "Calculate");
    QPushButton* close = makeButton(this, arrayName("Command1", 1), "Close");
    QPushButton* clear = makeButton(this, "Command2", "Clear");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate);
    buttons->addWidget(clear);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modes_[0]);
    layout->addWidget(modes_[1]);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter and T move from the list through the fields to the buttons.
    QWidget* const order[] = {intervals_, fields_[0], fields_[1], fields_[2], calculate,
                              clear,      close,      modes_[0],  modes_[1]};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(calculate, &QPushButton::clicked, this, &DateFinderWindow::calculate);
    connect(clear, &QPushButton::clicked, this, &DateFinderWindow::clear);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    showMode();
    // Sized as it will be shown, so that it can be placed before it is.
    ensurePolished();
    adjustSize();
}

bool DateFinderWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        showMode();
        intervals_->setFocus(Qt::OtherFocusReason);
    }
    return QWidget::event(event);
}

bool DateFinderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == intervals_ && isEnter(key)) {
        if (event->type() == QEvent::KeyPress)
            sendTab(intervals_);
        return true;
    }
    const int field =
        static_cast<int>(std::find(fields_.begin(), fields_.end(), watched) - fields_.begin());
    if (field < 3 && event->type() == QEvent::KeyRelease && !key->isAutoRepeat() &&
        (key->key() == Qt::Key_T || key->key() == Qt::Key_F5)) {
        fillToday(field);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool DateFinderWindow::newDateMode() const {
    return modes_[1]->isChecked();
}

void DateFinderWindow::modeChosen() {
    showMode();
    intervals_->setFocus(Qt::OtherFocusReason);
}

void DateFinderWindow::showMode() {
    const bool newDate = newDateMode();
    const auto& texts = newDate ? kNewDateCaptions : kIntervalCaptions;
    for (int i = 0; i < 3; ++i)
        captions_[i]->setText(texts[i]);
    setForeColor(modes_[0], newDate ? kBlack : kRed);
    setForeColor(modes_[1], newDate ? kRed : kBlack);
}

void DateFinderWindow::fillToday(int field) {
    fields_[field]->setText(QLocale().toString(services_.now().date(), kTodayDatePattern));
    sendTab(fields_[field]);
}

void DateFinderWindow::calculate() {
    const QLocale locale;
    const DateFinderOutcome outcome = calculateDates(
        newDateMode(), intervals_->currentIndex(),
        {fields_[0]->text().toStdString(), fields_[1]->text().toStdString(),
         fields_[2]->text().toStdString()},
        fieldDateReader(locale, services_.now().date().year()), fieldDateWriter(locale));
    fields_[0]->setText(QString::fromStdString(outcome.fields.first));
    fields_[1]->setText(QString::fromStdString(outcome.fields.second));
    fields_[2]->setText(QString::fromStdString(outcome.fields.result));
    if (!outcome.message.empty())
        services_.message(QString::fromStdString(outcome.message), kUnreadableTitle,
                          Services::Buttons::Ok, Services::Icon::Warning);
    if (outcome.newDate && showDate_)
        showDate_(toQDate(*outcome.newDate));
}

void DateFinderWindow::clear() {
    for (QLineEdit* field : fields_)
        field->clear();
    intervals_->setFocus(Qt::OtherFocusReason);
}

} // namespace qm
