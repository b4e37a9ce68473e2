#include "ui/services.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qm {

void Services::copyText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QString Services::clipboardText() const {
    return QGuiApplication::clipboard()->text();
}

} // namespace qm
