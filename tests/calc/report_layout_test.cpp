// Every printed report laid out as the printer does: no drawing may cover the text
// lines, and no placed label may sit on them either.
#include "common/report.h"
#include "geometry/centres.h"
#include "geometry/chord.h"
#include "geometry/triangles.h"
#include "machining/speeds.h"
#include "machining/tapdrill.h"
#include "machining/threadmill.h"
#include "machining/threewire.h"
#include "stock/numberofbars.h"
#include "toolpath/arccentre.h"
#include "toolpath/bolthole.h"
#include "toolpath/intersect.h"
#include "toolpath/linextend.h"
#include "toolpath/threepoint.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace qm {
namespace {

struct NamedReport {
    std::string name;
    Report report;
};

Report boltHoles(const BoltHoleFields& entries, const std::string& slugCaption) {
    const BoltHolePattern pattern = Calc(entries);
    BoltHoleFields shown = entries;
    shown.end = pattern.end;
    return boltHoleReport({shown, pattern.angle, pattern.span, slugCaption}, pattern.holes);
}

Report rightTriangle(bool withSineBar) {
    TriangleTexts t;
    t.sideA = " 3.0000 ", t.sideB = " 4.0000 ", t.sideC = " 5.0000 ";
    t.angleA = " 90.0000 ", t.angleB = " 36.8699 ", t.angleC = " 53.1301 ";
    t.labelSideA = "Side A", t.labelSideB = "Side B", t.labelSideC = "Side C";
    t.labelAngleA = "Angle A", t.labelAngleB = "Angle B", t.labelAngleC = "Angle C";
    return rightTriangleReport(t, withSineBar ? sineBar(t.angleC) : SineBar{});
}

Report intersection(int corner) {
    const Intersection at = intersectLines({"0", "0", "5", "5", "10", "0", "5", "5"});
    const Tangents t = tangentPoints(at, "1");
    std::array<std::string, 19> shown;
    for (std::string& text : shown)
        text = " -1,234.5678 ";
    return intersectionReport(shown, t, corner);
}

std::vector<NamedReport> everyReport() {
    std::vector<NamedReport> reports;
    reports.push_back({"bolt holes, four", boltHoles({"0", "0", "2", "4", "0", "0"}, "")});
    reports.push_back({"bolt holes, twelve with long co-ordinates",
                       boltHoles({"-1234.5678", "-1234.5678", "250", "12", "15", "0"}, "")});
    reports.push_back({"bolt holes, a slug ring", boltHoles({"0", "0", " 1.6711 ", "21", "0", "0"},
                                                            " Slug Dia =  4.0000  - Drill = 0.5")});
    reports.push_back({"chord", chordReport({" 1.0000 ", " 1.0000 ", " 0.1340 ", " 60.00 ",
                                             " 1.0470 ", " 0.8660 "})});
    reports.push_back({"right triangle", rightTriangle(false)});
    reports.push_back({"right triangle with sine bar", rightTriangle(true)});
    for (int corner = 1; corner <= 4; ++corner)
        reports.push_back({"intersection, corner " + std::to_string(corner), intersection(corner)});
    reports.push_back({"chamfer", chamferReport({" 0.2500 ", " 0.5000 ", " 90.00 ", " 0.1250 ",
                                                 " 0.5303 ", " 0.3902 "})});
    reports.push_back({"I and J", arcCentreReport(ArcMode::G02, false,
                                                  {" 0.0000 ", " 0.0000 ", " 10.0000 ", " 0.0000 ",
                                                   " 5.0000 ", " 5.0000 ", " 0.0000 "})});
    reports.push_back(
        {"line extension", lineExtensionReport({" 1.0000 ", " 1.0000 ", " 4.0000 ", " 5.0000 ",
                                                " 5.0000 ", " 7.0000 ", " 9.0000 ", " 53.1301 "})});
    reports.push_back(
        {"three points", threePointReport({"2.0000", "3.0000", "6.0000", "3.0000", "4.0000",
                                           "5.0000", "4.0000", "3.0000", "2.0000"})});
    ThreadMillReportInput mill{false, " 20.00 ", "1000", "1.75", " 50.00", " 87.50"};
    reports.push_back({"thread milling", threadMillReport(mill)});
    SpeedsReportInput speeds;
    speeds.materialType = "Carbon Steel";
    speeds.grade = "1018";
    speeds.carbide = true;
    speeds.fields = {" 0.5000 ", "4", " 840.40 ", " 6.72 ", " 110.00 ", " 0.0020 "};
    reports.push_back({"speeds and feeds", speedsReport(speeds)});
    TapDrillSheet sheet;
    sheet.threadType = " UN Pipe Thread";
    sheet.threadSize = "1/8-27 NPT";
    sheet.threadDia = "0.2593";
    sheet.pitchField = "27";
    sheet.tapDrill = "R";
    sheet.type = ThreadType::UnifiedPipe;
    reports.push_back({"tap drill", tapDrillReport(sheet)});
    ThreadReportInput wire;
    wire.family = "Unified";
    wire.angle = "60";
    wire.size = "1/4-20";
    wire.pitch = 0.05;
    reports.push_back({"thread measurement", threadReport(wire)});
    std::vector<BarRow> rows(10);
    BarRow bars;
    bars[0] = "1";
    bars[kMaterialColumn] = "Steel";
    bars[kPartLengthColumn] = "10";
    bars[kCutOffColumn] = "0.125";
    bars[kPartsColumn] = "25";
    bars[kBarLengthColumn] = "144";
    rows[0] = *calcBarRow(bars);
    reports.push_back({"number of bars", barsReport(rows, "# of Bars", false)});
    return reports;
}

std::string describe(const ReportBox& box) {
    return "'" + box.text + "' page " + std::to_string(box.page + 1) + " (" +
           std::to_string(box.left) + "," + std::to_string(box.top) + ")-(" +
           std::to_string(box.right) + "," + std::to_string(box.bottom) + ")";
}

TEST(ReportLayout, NoDrawingOrLabelCoversTheTextLines) {
    for (const NamedReport& named : everyReport()) {
        const std::vector<ReportBox> boxes = reportBoxes(named.report);
        for (const ReportBox& text : boxes) {
            if (text.kind != ReportBox::Kind::Text)
                continue;
            for (const ReportBox& other : boxes) {
                if (other.kind != ReportBox::Kind::Text) {
                    EXPECT_FALSE(boxesMeet(text, other))
                        << named.name << ": " << describe(text) << " meets "
                        << (other.kind == ReportBox::Kind::Label ? "label " : "drawing ")
                        << describe(other);
                }
            }
        }
    }
}

TEST(ReportLayout, DrawnReportsKeepTheirDrawing) {
    // The check above means something only where there is a drawing to meet.
    for (const NamedReport& named : everyReport()) {
        const std::vector<ReportBox> boxes = reportBoxes(named.report);
        const bool drawn = std::any_of(boxes.begin(), boxes.end(), [](const ReportBox& box) {
            return box.kind == ReportBox::Kind::Drawing;
        });
        const bool expectDrawing =
            named.name.starts_with("bolt") || named.name.starts_with("chord") ||
            named.name.starts_with("right") || named.name.starts_with("intersection");
        EXPECT_EQ(drawn, expectDrawing) << named.name;
    }
}

} // namespace
} // namespace qm
