#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <string>
#include <string_view>

namespace qm {

// The bridges between the logic's UTF-8 texts and the controls' texts.

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string textOf(const QLineEdit* field) {
    return field->text().toStdString();
}

inline std::string textOf(const QLabel* label) {
    return label->text().toStdString();
}

inline void setTextOf(QLineEdit* field, std::string_view text) {
    field->setText(qs(text));
}

} // namespace qm
