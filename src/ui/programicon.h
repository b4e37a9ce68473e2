#pragma once

#include <QIcon>

namespace qm {

// The program's icon, a bolt-hole circle on a steel-blue plate, drawn rather than read
// from a file so that a build run from its folder shows it as the installed program does.
// The desktop's icon theme wins where it has one named "quenmark".
QIcon programIcon();

} // namespace qm
