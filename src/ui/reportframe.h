#pragma once

#include "common/report.h"

namespace qm {

class Services;

// Asks whether the printer is on; false when the user says No.
bool confirmPrinterOn(Services& services);

// The warning a long report gives before the question above.
void warnSeveralPages(Services& services);

// Asks, then prints the report when the answer is Yes. The report is built only
// when needed; false when nothing was printed.
template <typename BuildReport> bool printWithConfirmation(Services& services, BuildReport build);

bool sendReport(Services& services, const Report& report);

template <typename BuildReport> bool printWithConfirmation(Services& services, BuildReport build) {
    if (!confirmPrinterOn(services))
        return false;
    return sendReport(services, build());
}

} // namespace qm
