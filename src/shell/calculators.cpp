#include "shell/calculators.h"

#include "geometry/chamferwindow.h"
#include "machining/mateditwindow.h"
#include "machining/speedswindow.h"
#include "machining/threadmillwindow.h"
#include "stock/convertwindow.h"

#include <functional>
#include <map>

namespace qm {

namespace {

template <typename Window> CalculatorWindow* make(WindowContext context) {
    return new Window(context);
}

using Factory = CalculatorWindow* (*)(WindowContext);

const std::map<QString, Factory>& factories() {
    static const std::map<QString, Factory> kFactories = {
        {"frmChamfer", &make<ChamferWindow>},
        {"frmconvert", &make<ConvertWindow>},
        {"frmmatedit", &make<MatEditWindow>},
        {"frmspeed", &make<SpeedsWindow>},
        {"Tpmatic", &make<ThreadMillWindow>},
    };
    return kFactories;
}

} // namespace

CalculatorWindow* createCalculator(const QString& name, WindowContext context) {
    const auto& all = factories();
    const auto found = all.find(name);
    return found == all.end() ? nullptr : found->second(context);
}

} // namespace qm
