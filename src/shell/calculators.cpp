#include "shell/calculators.h"

#include "geometry/chamferwindow.h"
#include "machining/threewirewindow.h"
#include "stock/convertwindow.h"
#include "stock/materialweightwindow.h"
#include "stock/numberofbarswindow.h"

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
        {"frmMaterialwait", &make<MaterialWeightWindow>},
        {"frmgridMaterial", &make<NumberOfBarsWindow>},
        {"frm3wire", &make<ThreeWireWindow>},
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
