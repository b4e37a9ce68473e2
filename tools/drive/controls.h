#pragma once

#include <QString>

class QObject;

namespace qm::drive {

// A text as a scenario writes it, in double quotes with its escapes.
QString quoted(const QString& text);

// The text a control shows: a field's text, a label's or button's caption, a list's
// chosen entry, a frame's title, a window's title.
QString controlText(QObject* object);

QString yesNo(bool value);

} // namespace qm::drive
