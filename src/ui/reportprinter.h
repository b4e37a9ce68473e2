#pragma once

#include "common/report.h"

class QPrinter;

namespace qm {

// Lays a report out on a printer (or PDF) page: columns in the average character
// width of the current font, coordinates in inches from the printable area's corner.
bool paintReport(const Report& report, QPrinter& printer);

} // namespace qm
