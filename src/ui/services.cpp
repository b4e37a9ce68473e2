#include "ui/services.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qm {

void Services::copyText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

namespace {
const QString kUnitsKey = "Units";
}

LengthUnit Services::lengthUnit() const {
    return setting(kUnitsKey) == "mm" ? LengthUnit::Millimetre : LengthUnit::Inch;
}

void Services::setLengthUnit(LengthUnit unit) {
    setSetting(kUnitsKey, unit == LengthUnit::Millimetre ? "mm" : "in");
}

QString Services::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

} // namespace qm
