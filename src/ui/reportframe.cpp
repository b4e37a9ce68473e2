#include "ui/reportframe.h"

#include "ui/services.h"

namespace qm {

bool confirmPrinterOn(Services& services) {
    return services.message(" Is The Printer On ?", "Wait Just a Minute !",
                            Services::Buttons::YesNo,
                            Services::Icon::Question) == Services::Button::Yes;
}

void warnSeveralPages(Services& services) {
    services.message(" You Do Realize That This Printout\r\n Will Take Several Pages ?",
                     "Wait Just a Minute !", Services::Buttons::Ok, Services::Icon::None);
}

bool sendReport(Services& services, const Report& report) {
    return services.print(report);
}

} // namespace qm
