#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qm {

// Controls carry the names the windows are specified and tested by; arrays of like
// controls are named "Text1(0)", "Text1(1)", ...
QString arrayName(const QString& name, int index);

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption);
QLineEdit* makeField(QWidget* parent, const QString& name);
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption);

// Bold on or off, the rest of the font kept.
void setBold(QWidget* widget, bool on);

// Where a window of `size` wanted at `topLeft` goes so that it lies wholly inside
// `area` (a screen, a client area); against its left and top edges when it is larger.
QPoint keepInside(const QRect& area, QPoint topLeft, QSize size);

} // namespace qm
