#pragma once

#include "common/keptentries.h"

class QWidget;

namespace qm {

// What the user set in `window`, by control name in the window's own order: the text
// of every shown, enabled, editable single-line field (not a list's edit line), the
// chosen entry of each list, every check box ("1" or "0"), the chosen options ("1")
// and each tab control's page number. Results and captions are not kept: the window
// works them out again. A name used twice is kept once, the first time.
KeptEntries keptControls(const QWidget& window);

// Puts kept states back the way a user sets them, so that the window's own handlers
// run and its calculator follows: tabs, lists, boxes and options first, in the
// window's order (a choice may fill a dependent list or clear fields), then the
// fields' texts. An entry that names no control, a list entry no longer offered, a
// disabled or read-only control, or a value of the wrong kind is dropped.
void restoreControls(QWidget& window, const KeptEntries& entries);

} // namespace qm
