#include "shell/calculators.h"

#include "geometry/centreswindow.h"
#include "geometry/chamferwindow.h"
#include "geometry/chordwindow.h"
#include "geometry/polygonwindow.h"
#include "geometry/triangleswindow.h"
#include "machining/cuttingdatawindow.h"
#include "machining/drilleditwindow.h"
#include "machining/mateditwindow.h"
#include "machining/speedswindow.h"
#include "machining/tapdrillwindow.h"
#include "machining/threadmillwindow.h"
#include "machining/threewirewindow.h"
#include "stock/convertwindow.h"
#include "stock/materialweightwindow.h"
#include "stock/numberofbarswindow.h"
#include "toolpath/arccentrewindow.h"
#include "toolpath/boltholewindow.h"
#include "toolpath/drillslugwindow.h"
#include "toolpath/intersectwindow.h"
#include "toolpath/linextendwindow.h"
#include "toolpath/nccodewindow.h"
#include "toolpath/threepointwindow.h"

#include <functional>
#include <map>

namespace qm {

namespace {

template <typename Window> CalculatorWindow* make(WindowContext context) {
    return new Window(context);
}

using Factory = CalculatorWindow* (*)(WindowContext);

const std::map<QString, Factory>& factories() {
    // clang-format off
    static const std::map<QString, Factory> kFactories = {
        {"frm3pointcircle", &make<ThreePointWindow>},
        {"frm3wire", &make<ThreeWireWindow>},
        {"frmbolthole", &make<BoltHoleWindow>},
        {"frmcentrs", &make<CentresWindow>},
        {"frmChamfer", &make<ChamferWindow>},
        {"frmchord", &make<ChordWindow>},
        {"frmconvert", &make<ConvertWindow>},
        {"frmcuttingdata", &make<CuttingDataWindow>},
        {"frmDrilledit", &make<DrillEditWindow>},
        {"frmdrillslug", &make<DrillSlugWindow>},
        {"frmgridMaterial", &make<NumberOfBarsWindow>},
        {"frmIJ", &make<ArcCentreWindow>},
        {"frmintersect", &make<IntersectWindow>},
        {"frmlinextend", &make<LineExtendWindow>},
        {"frmmatedit", &make<MatEditWindow>},
        {"frmnccode", &make<NcCodeWindow>},
        {"frmMaterialwait", &make<MaterialWeightWindow>},
        {"frmPolygon", &make<PolygonWindow>},
        {"frmspeed", &make<SpeedsWindow>},
        {"frmtapdrill", &make<TapDrillWindow>},
        {"frmtriangles", &make<TrianglesWindow>},
        {"Tpmatic", &make<ThreadMillWindow>},
    };
    // clang-format on
    return kFactories;
}

} // namespace

CalculatorWindow* createCalculator(const QString& name, WindowContext context) {
    const auto& all = factories();
    const auto found = all.find(name);
    return found == all.end() ? nullptr : found->second(context);
}

QStringList calculatorNames() {
    QStringList names;
    for (const auto& entry : factories())
        names.append(entry.first);
    return names;
}

} // namespace qm
