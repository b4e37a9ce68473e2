#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace qm {

// The behaviour every numeric entry field shares: its caption turns red while it has
// the focus, its text is selected on entering, Enter is swallowed and routed, and on
// leaving the text is evaluated and shown in the field's display pattern.
class EntryField : public QObject {
public:
    EntryField(QLineEdit* edit, QLabel* caption = nullptr);

    EntryField& evaluated(bool on = true);
    EntryField& pattern(const QString& pattern);
    // Enter moves the focus on as Tab would, unless one of these says otherwise.
    EntryField& enterFocuses(QWidget* target);
    EntryField& onEnter(std::function<void()> action);
    // Runs instead of the evaluate-and-pattern step when the field is left.
    EntryField& onLeave(std::function<void()> action);
    // Runs after the evaluate-and-pattern step.
    EntryField& afterLeave(std::function<void()> action);
    // Runs when the field is entered, after the text is selected.
    EntryField& afterEnter(std::function<void()> action);

    // The evaluate-and-pattern step on the field's current text.
    void applyLeaveRule();
    // The number the field shows (see fieldValue).
    double value() const;

    QLineEdit* edit() const { return edit_; }
    QLabel* caption() const { return caption_; }

private:
    void entered();
    void left();
    void enterPressed();

    QLineEdit* edit_;
    QLabel* caption_;
    bool evaluated_ = false;
    QString pattern_;
    std::function<void()> onEnter_;
    std::function<void()> onLeave_;
    std::function<void()> afterLeave_;
    std::function<void()> afterEnter_;
};

// Moves the focus on from `from` as a Tab key stroke would.
void sendTab(QWidget* from);

// Selects the whole text of a field so that typing replaces it.
void SelectAllText(QLineEdit* field);

// The number a field shows: a grouped number the window wrote ("1,250.0000") is read
// whole, anything else by the leading-number rule.
double fieldValue(const QLineEdit* field);

} // namespace qm
