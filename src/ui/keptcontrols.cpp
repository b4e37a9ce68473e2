#include "ui/keptcontrols.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <set>

namespace qm {

namespace {

// A single-line field of the window's own, not the edit line inside a list or spinner.
bool isOwnField(const QLineEdit* field) {
    const QWidget* parent = field->parentWidget();
    return !qobject_cast<const QComboBox*>(parent) &&
           !qobject_cast<const QAbstractSpinBox*>(parent);
}

std::string text(const QString& value) {
    return value.toStdString();
}

// The window's named controls in its own order, each name once.
QList<QWidget*> namedControls(const QWidget& window) {
    QList<QWidget*> controls;
    std::set<QString> seen;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith("qt_") || !seen.insert(name).second)
            continue;
        controls.append(widget);
    }
    return controls;
}

void restoreChoice(QWidget* control, const std::string& value) {
    const QString kept = QString::fromStdString(value);
    if (!control->isEnabled())
        return;
    if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        bool ok = false;
        const int page = kept.toInt(&ok);
        if (ok && page >= 0 && page < tabs->count() && tabs->isTabEnabled(page))
            tabs->setCurrentIndex(page);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        const int entry = list->findText(kept, Qt::MatchExactly);
        if (entry >= 0) {
            list->setCurrentIndex(entry);
            emit list->activated(entry);
            emit list->textActivated(kept);
        } else if (list->isEditable()) {
            list->setEditText(kept);
        }
    } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
        if (kept == "1" && !option->isChecked())
            option->click();
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        if ((kept == "1" || kept == "0") && box->isChecked() != (kept == "1"))
            box->click();
    }
}

} // namespace

KeptEntries keptControls(const QWidget& window) {
    KeptEntries entries;
    for (QWidget* control : namedControls(window)) {
        const std::string name = text(control->objectName());
        if (auto* field = qobject_cast<QLineEdit*>(control)) {
            if (isOwnField(field) && !field->isHidden() && field->isEnabled() &&
                !field->isReadOnly())
                entries.push_back({name, text(field->text())});
        } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            entries.push_back({name, std::to_string(tabs->currentIndex())});
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            if (list->currentIndex() >= 0 || list->isEditable())
                entries.push_back({name, text(list->currentText())});
        } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
            if (option->isChecked())
                entries.push_back({name, "1"});
        } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
            entries.push_back({name, box->isChecked() ? "1" : "0"});
        }
    }
    return entries;
}

void restoreControls(QWidget& window, const KeptEntries& entries) {
    QStringList names;
    for (QWidget* control : namedControls(window))
        if (!qobject_cast<QLineEdit*>(control))
            names.append(control->objectName());
    // Each looked up when its turn comes: an earlier choice may have rebuilt controls.
    for (const QString& name : names)
        if (const std::string* value = keptValue(entries, text(name)))
            if (auto* control = window.findChild<QWidget*>(name))
                restoreChoice(control, *value);
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->objectName().isEmpty() || !isOwnField(field) || field->isReadOnly())
            continue;
        if (const std::string* value = keptValue(entries, text(field->objectName())))
            field->setText(QString::fromStdString(*value));
    }
}

} // namespace qm
