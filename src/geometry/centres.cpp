#include "geometry/centres.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"

#include <cmath>

namespace qm {

namespace {

float single(std::string_view text, LengthUnit unit = LengthUnit::None) {
    return static_cast<float>(fieldNumber(text, unit));
}

std::optional<std::string> shown(float value) {
    if (!std::isfinite(value))
        return std::nullopt;
    return applyPattern(value, kLengthPattern);
}

const CentreDrill& drillOf(int size, LengthUnit unit) {
    const auto& all = centreDrills(unit);
    return all[static_cast<size_t>(size) < all.size() ? size : 0];
}

} // namespace

const std::vector<CentreDrill>& centreDrills(LengthUnit unit) {
    // ISO 866 (DIN 333) form A: pilot d1, body d2 and pilot length l2; the length to
    // the cone is l2 + d1 / 2 / tan 59 degrees, as the inch sizes count it.
    static const std::vector<CentreDrill> kMetric = {
        {"     A 1", "3.15", "1.00", "1.6004"},    {"     A 1.25", "3.15", "1.25", "1.9755"},
        {"     A 1.6", "4.00", "1.60", "2.4807"},  {"     A 2", "5.00", "2.00", "3.1009"},
        {"     A 2.5", "6.30", "2.50", "3.8511"},  {"     A 3.15", "8.00", "3.15", "4.8464"},
        {"     A 4", "10.00", "4.00", "6.2017"},   {"     A 5", "12.50", "5.00", "7.8022"},
        {"     A 6.3", "16.00", "6.30", "9.8927"},
    };
    if (unit == LengthUnit::Millimetre)
        return kMetric;
    static const std::vector<CentreDrill> kDrills = {
        {"     #1", "0.125", "0.0469", "0.061"},  {"     #2", "0.187", "0.0781", "0.1015"},
        {"     #3", "0.250", "0.1095", "0.1425"}, {"     #4", "0.312", "0.125", "0.1625"},
        {"     #5", "0.437", "0.187", "0.244"},   {"     #6", "0.500", "0.2188", "0.2845"},
        {"     #7", "0.625", "0.250", "0.325"},   {"     #8", "0.750", "0.312", "0.4065"},
    };
    return kDrills;
}

CentreDepth centreDrillDepth(int size, std::string_view chamferText, LengthUnit unit) {
    const CentreDrill& drill = drillOf(size, unit);
    const double chamfer = fieldNumber(chamferText, unit);
    const float x = static_cast<float>((chamfer - leadingNumber(drill.drill)) / 2);
    // The 60 degree half angle of the drill's cone, with pi taken as 3.14159.
    const float a = static_cast<float>(3.14159 / 180 * 60);
    const float y = static_cast<float>(std::tan(static_cast<double>(a)) * x);
    const double depth = y + leadingNumber(drill.length);
    return {std::isfinite(depth) ? applyPattern(depth, kLengthPattern) : std::string(),
            applyPattern(chamfer, kLengthPattern)};
}

std::string lengthText(std::string_view text, LengthUnit unit) {
    return patternedText(text, kLengthPattern, unit);
}

std::string countersinkAngleText(std::string_view text) {
    return applyPattern(text, kRatePattern);
}

ChamferFit checkChamfer(int size, std::string_view chamferText, LengthUnit unit) {
    const CentreDrill& drill = drillOf(size, unit);
    const double chamfer = fieldNumber(chamferText, unit);
    if (leadingNumber(drill.body) < chamfer)
        return ChamferFit::TooLarge;
    if (leadingNumber(drill.drill) > chamfer)
        return ChamferFit::TooSmall;
    return ChamferFit::Fits;
}

CountersinkResult solveCountersink(std::string_view holeText, std::string_view sinkText,
                                   std::string_view angleText, LengthUnit unit) {
    const float hole = single(holeText, unit);
    const float sink = single(sinkText, unit);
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
                          std::string_view angleText, std::string_view ballText, LengthUnit unit) {
    BallResult out;
    const float hole = single(holeText, unit);
    const float sink = single(sinkText, unit);
    const float angle = single(angleText);
    const float r = single(ballText, unit) / 2;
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

Report chamferReport(const CountersinkFields& t) {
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

namespace {

constexpr const char* kMessageTitle = "Wait a Minute !";
constexpr const char* kScrewValueNames[] = {"lblscrewdia", "lblfhdia", "lblfhhite", "lblhddia",
                                            "lblhdhite"};

} // namespace

CentresTab centresTabFor(std::string_view command) {
    if (command == "mnuchamfer")
        return CentresTab::Countersinks;
    if (command == "mnuscruhds")
        return CentresTab::ScrewHeads;
    return CentresTab::CentreDrills;
}

Reply CentresCalculator::centreSizes() const {
    std::vector<std::string> sizes;
    for (const CentreDrill& drill : centreDrills(unit_))
        sizes.emplace_back(drill.size);
    return Reply()
        .list("cbocentre", std::move(sizes))
        .choose("cbocentre", 0)
        .then(chooseCentre(0))
        .text("txtcsinkangle", firstSinkAngle());
}

const char* CentresCalculator::firstSinkAngle() const {
    return unit_ == LengthUnit::Millimetre ? "90" : "82";
}

Reply CentresCalculator::useUnit(LengthUnit unit) {
    if (unit == unit_)
        return {};
    unit_ = unit;
    return centreSizes();
}

Reply CentresCalculator::start(const std::vector<Record>& screwRecords) {
    screwHeads_ = screwHeads(screwRecords);
    std::vector<std::string> names;
    for (const ScrewHead& head : screwHeads_)
        names.push_back(head.name);
    Reply reply = centreSizes();
    reply.list("cboscrew", names);
    if (!screwHeads_.empty())
        reply.choose("cboscrew", 0).then(chooseScrew(0));
    return reply;
}

Reply CentresCalculator::showTab(CentresTab tab) {
    tab_ = tab;
    switch (tab) {
    case CentresTab::CentreDrills:
        return Reply().caption("Centres").show("cmdPrint", false).focusOn("cbocentre");
    case CentresTab::Countersinks:
        return Reply().caption("Chamfers").show("cmdPrint").focusOn("txtcsinkholedia");
    case CentresTab::ScrewHeads:
        break;
    }
    return Reply().caption("Screw Heads").show("cmdPrint", false).focusOn("cboscrew");
}

Reply CentresCalculator::chooseCentre(int size) const {
    const auto& drills = centreDrills(unit_);
    if (size < 0 || size >= static_cast<int>(drills.size()))
        return {};
    const CentreDrill& drill = drills[static_cast<size_t>(size)];
    return Reply()
        .text("lblbody_dia", drill.body)
        .text("lbldrill_dia", drill.drill)
        .text("lbldrill_length", drill.length);
}

Reply CentresCalculator::chamferChanged(int size, std::string_view chamfer) const {
    const CentreDepth d = centreDrillDepth(size, chamfer, unit_);
    return Reply()
        .text("lblcentre_depth", d.depth)
        .text("lblcdchamdia", d.chamfer)
        .text("lblcdrilldepth", d.depth);
}

Reply CentresCalculator::leave(Field field, int size, const CountersinkFields& texts,
                               std::string_view chamfer) {
    switch (field) {
    case Field::Chamfer: {
        const ChamferFit fit = checkChamfer(size, chamfer, unit_);
        if (fit != ChamferFit::Fits) {
            const std::string what =
                fit == ChamferFit::TooLarge ? "Chamfer Too Large" : "Chamfer Too Small";
            return Reply()
                .say({what + "\n\rChoose Another Size", "Can't Use That Size"})
                .focusOn("cbocentre");
        }
        const std::string shown = lengthText(chamfer, unit_);
        return Reply()
            .statusOf(readField(chamfer, unit_).reason)
            .text("txtchamferdia", shown)
            .then(chamferChanged(size, shown));
    }
    case Field::Hole: {
        const std::string shown = lengthText(texts.hole, unit_);
        return Reply()
            .statusOf(readField(texts.hole, unit_).reason)
            .text("txtcsinkholedia", shown)
            .text("lblhole_dia", shown);
    }
    case Field::Sink:
        break;
    }
    CountersinkFields now = texts;
    now.sink = lengthText(texts.sink, unit_);
    Reply reply;
    reply.statusOf(readField(texts.sink, unit_).reason);
    reply.text("txtcsinkdia", now.sink);
    // A diameter the pattern rewrites is a changed diameter.
    if (now.sink != texts.sink)
        reply.then(sinkChanged(now));
    return reply.text("lblcsink_dia", now.sink);
}

Reply CentresCalculator::sinkChanged(const CountersinkFields& texts) const {
    CountersinkFields now = texts;
    now.angle = countersinkAngleText(texts.angle);
    return Reply().text("txtcsinkangle", now.angle).then(countersink(now));
}

Reply CentresCalculator::angleChanged(const CountersinkFields& texts) const {
    return countersink(texts);
}

Reply CentresCalculator::countersink(const CountersinkFields& texts) const {
    const CountersinkResult r = solveCountersink(texts.hole, texts.sink, texts.angle, unit_);
    Reply reply;
    if (r.depth)
        reply.text("txtcsinkdepth", *r.depth).text("lblcsink_depth", *r.depth);
    if (r.height)
        reply.text("txtheight", *r.height);
    if (r.ballDia)
        reply.text("txtBallDia", *r.ballDia);
    return reply;
}

Reply CentresCalculator::typedBall(const CountersinkFields& texts) {
    const BallResult ball = solveTypedBall(texts.hole, texts.sink, texts.angle, texts.ball, unit_);
    ballShown_ = ball.fit == BallFit::Fits;
    if (!ballShown_)
        return Reply()
            .text("txtheight", "")
            .show("pctHeight", false)
            .say({ballFitMessage(ball.fit), kMessageTitle})
            .selectAll("txtBallDia");
    return Reply()
        .text("txtheight", ball.height)
        .text("txtBallDia", ball.ballDia)
        .text("pctHeight", ball.heightLabel)
        .show("pctHeight")
        .focusOn("cmdclear");
}

Reply CentresCalculator::chooseScrew(int index) const {
    if (index < 0 || index >= static_cast<int>(screwHeads_.size()))
        return {};
    const ScrewHead& head = screwHeads_[static_cast<size_t>(index)];
    Reply reply;
    for (size_t i = 0; i < head.values.size(); ++i)
        reply.text(kScrewValueNames[i], head.values[i]);
    return reply.text("lblscruheadangle", flatHeadAngleCaption(head.name));
}

Reply CentresCalculator::clear() {
    switch (tab_) {
    case CentresTab::CentreDrills:
        return Reply()
            .text("txtchamferdia", "")
            .text("lblcentre_depth", "")
            .text("lblcdchamdia", " Chamfer Dia ")
            .text("lblcdrilldepth", " Depth ")
            .focusOn("cbocentre");
    case CentresTab::Countersinks: {
        ballShown_ = false;
        Reply reply;
        for (const char* name :
             {"txtcsinkholedia", "txtcsinkdia", "txtBallDia", "txtheight", "txtcsinkdepth"})
            reply.text(name, "");
        return reply.text("txtcsinkangle", firstSinkAngle())
            .text("lblcsink_dia", " C'Sink Dia ")
            .text("lblhole_dia", " Hole Dia ")
            .text("lblcsink_depth", " Depth ")
            .show("pctHeight", false)
            .focusOn("txtcsinkholedia");
    }
    case CentresTab::ScrewHeads:
        break;
    }
    return {};
}

Report CentresCalculator::report(const CountersinkFields& t) const {
    return chamferReport(t);
}

} // namespace qm
