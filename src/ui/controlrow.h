#pragma once

#include <initializer_list>

class QWidget;

namespace qm {

// The controls side by side in a box of their own without margins, as a window's
// row of buttons is laid out. The controls move into the box.
QWidget* controlRow(QWidget* parent, std::initializer_list<QWidget*> controls);

} // namespace qm
