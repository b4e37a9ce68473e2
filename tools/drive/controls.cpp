#include "controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace qm::drive {

QString quoted(const QString& text) {
    QString out = text;
    out.replace("\\", "\\\\").replace("\"", "\\\"").replace("\r", "\\r").replace("\n", "\\n");
    out.replace("\t", "\\t");
    return "\"" + out + "\"";
}

QString controlText(QObject* object) {
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->currentText();
    if (auto* group = qobject_cast<QGroupBox*>(object))
        return group->title();
    if (auto* text = qobject_cast<QTextEdit*>(object))
        return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
        return plain->toPlainText();
    if (auto* list = qobject_cast<QListWidget*>(object))
        return list->currentItem() ? list->currentItem()->text() : QString();
    if (auto* action = qobject_cast<QAction*>(object))
        return action->text();
    // A control whose value is a date (a month calendar) reads as that date.
    if (const QVariant value = object->property("value"); value.typeId() == QMetaType::QDate)
        return value.toDate().toString("yyyy-MM-dd");
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->windowTitle();
    return {};
}

QString yesNo(bool value) {
    return value ? "yes" : "no";
}

} // namespace qm::drive
