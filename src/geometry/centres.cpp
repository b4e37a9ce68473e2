#include "geometry/centres.h"

#include "common/entrytext.h"
#include "common/angles.h"
#include "common/numberformat.h"
#include "common/text.h"

#include <cmath>

namespace qm {

namespace {


float single(std::string_view text) {
    return static_cast<float>(fieldNumber(text));
}

std::optional<std::string> shown(float value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return applyPattern(value, kLengthPattern);
}

const CentreDrill& drillOf(int size) {
    const auto& all = centreDrills();
    return all[static_cast<size_t>(size) < all.size() ? size : 0];
}

} // namespace

const std::array<CentreDrill, 8>& centreDrills() {
    static const std::array<CentreDrill, 8> kDrills = {{
        {"     #1", "0.125", "0.0469", "0.061"},
        {"     #2", "0.187", "0.0781", "0.1015"},
        {"     #3", "0.250", "0.1095", "0.1425"},
        {"     #4", "0.312", "0.125", "0.1625"},
        {"     #5", "0.437", "0.187", "0.244"},
        {"     #6", "0.500", "0.2188", "0.2845"},
        {"     #7", "0.625", "0.250", "0.325"},
        {"     #8", "0.750", "0.312", "0.4065"},
    }};
    return kDrills;
}

CentreDepth centreDrillDepth(int size, std::string_view chamferText) {
    const CentreDrill& drill = drillOf(size);
    const double chamfer = fieldNumber(chamferText);
    const float x = static_cast<float>((chamfer - leadingNumber(drill.drill)) / 2);
    // The 60 degree half angle of the drill's cone, with pi taken as 3.14159.
    const float a = static_cast<float>(3.14159 / 180 * 60);
    const float y = static_cast<float>(std::tan(static_cast<double>(a)) * x);
    const double depth = y + leadingNumber(drill.length);
    return {std::isfinite(depth) ? applyPattern(depth, kLengthPattern) : std::string(),
            applyPattern(chamfer, kLengthPattern)};
}

std::string lengthText(std::string_view text) {
    return applyPattern(text, kLengthPattern);
}

std::string countersinkAngleText(std::string_view text) {
    return applyPattern(text, kRatePattern);
}

ChamferFit checkChamfer(int size, std::string_view chamferText) {
    const CentreDrill& drill = drillOf(size);
    const double chamfer = fieldNumber(chamferText);
    if (leadingNumber(drill.body) < chamfer)
        return ChamferFit::TooLarge;
    if (leadingNumber(drill.drill) > chamfer)
        return ChamferFit::TooSmall;
    return ChamferFit::Fits;
}

CountersinkResult solveCountersink(std::string_view holeText, std::string_view sinkText,
                                   std::string_view angleText) {
    const float hole = single(holeText);
    const float sink = single(sinkText);
    const float angle = single(angleText);
    const float w = (sink - hole) / 2;
    const float t = static_cast<float>((90 - angle / 2) * 3.141592 / 180);
    const float depth = static_cast<float>(std::tan(static_cast<double>(t)) * w);

    // The gauge ball that touches the cone half way down.
    const double tanHalf = std::tan(DegToRad(angle / 2.0));
    const float g1 = static_cast<float>(tanHalf * depth / 2);
    const float m = sink - 2 * g1;
    const float g2 = static_cast<float>(tanHalf * m / 2);
    const float r = std::sqrt((m / 2) * (m / 2) + g2 * g2);
    const float height = r + g2 - depth / 2;
    return {shown(depth), shown(2 * r), shown(height)};
}

BallResult solveTypedBall(std::string_view holeText, std::string_view sinkText,
                          std::string_view angleText, std::string_view ballText) {
    BallResult out;
    const float hole = single(holeText);
    const float sink = single(sinkText);
    const float angle = single(angleText);
    const float r = single(ballText) / 2;
    if (!(angle > 0 && angle < 180 && sink > hole))
        return out;
    const float alpha = angle / 2;
    const float beta = 90 - alpha;
    const float contact = static_cast<float>(2 * r * std::cos(DegToRad(alpha)));
    const float s = static_cast<float>(r * std::sin(DegToRad(alpha)));
    const float e = (sink - contact) / 2;
    const float f = static_cast<float>(std::tan(DegToRad(beta)) * e);
    const float height = s - f + r;
    out.contactDia = contact;
    // A ball that meets the hole before the cone, or the top edge before the cone,
    // does not touch the cone where the height is worked from.
    if (!(r > 0) || contact < hole)
        out.fit = BallFit::TooSmall;
    else if (contact > sink)
        out.fit = BallFit::TooLarge;
    else if (!std::isfinite(height))
        out.fit = BallFit::NoCone;
    else
        out.fit = BallFit::Fits;
    if (out.fit != BallFit::Fits)
        return out;
    out.ballDia = applyPattern(2 * r, kLengthPattern);
    out.height = applyPattern(height, kLengthPattern);
    out.heightLabel = applyPattern(height, "##0.0000");
    return out;
}

std::string ballFitMessage(BallFit fit) {
    switch (fit) {
    case BallFit::Fits:
        return {};
    case BallFit::TooSmall:
        return " That Ball Is Too Small To Touch The C'Sink ";
    case BallFit::TooLarge:
        return " That Ball Is Too Large To Enter The C'Sink ";
    case BallFit::NoCone:
        break;
    }
    return " The C'Sink Must Be Larger Than The Hole, Angle Between 0 And 180 Deg ";
}

std::vector<ScrewHead> screwHeads(const std::vector<Record>& records) {
    std::vector<ScrewHead> heads;
    for (const Record& record : records) {
        ScrewHead head;
        head.name = record.empty() ? std::string() : std::string(trimBlanks(record[0]));
        for (size_t i = 0; i < head.values.size(); ++i)
            head.values[i] = i + 1 < record.size() ? record[i + 1] : std::string();
        heads.push_back(std::move(head));
    }
    return heads;
}

std::string flatHeadAngleCaption(std::string_view name) {
    return name.starts_with('M') ? " 90 Deg Flat Hd " : " 82 Deg Flat Hd ";
}

Report chamferReport(const ChamferReportTexts& t) {
    Report report;
    report.title(40, " Solutions For Chamfers ", 2)
        .row(10, "Hole Diameter ...............", 48, t.hole)
        .row(10, "C'Sink Diameter is ..........", 48, t.sink)
        .row(10, "C'Sink Angle is .............", 49, t.angle, " degs")
        .row(10, "C'Sink Depth is .............", 48, t.depth)
        .row(10, "Gauge Ball Dia is ...........", 48, t.ball)
        .row(10, "Height, Ball to Part is .....", 48, t.height);
    return report.finish();
}

} // namespace qm
