#include "machining/tapdrill.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"
#include "machining/drillfinder.h"

#include <cmath>

namespace qm {

namespace {

struct ThreadTypeEntry {
    const char* name;
    const char* file;
};

// In the order of ThreadType.
const ThreadTypeEntry kThreadTypes[] = {
    {" Select Thread Type", ""},
    {" 60 deg UN Thread", "UN_Taps.Dat"},
    {" 60 UN Rollform Thread", "UN_Taps.Dat"},
    {" 55 deg BS Whitworth", "BS_Taps.Dat"},
    {" Metric Thread", "Metric_Taps.Dat"},
    {" Metric Rollform Thread", "Metric_Taps.Dat"},
    {" UN Pipe Thread", "UN_Pipe.Dat"},
    {" BS Pipe thread", "BS_Pipe.Dat"},
    {" Thread Inserts", "Thrd_insert.Dat"},
};
constexpr int kTypeCount = static_cast<int>(std::size(kThreadTypes));

// Twice the depth of a full thread, per unit of pitch.
constexpr double kUnifiedDepth = 2 * 0.649519;
constexpr double kWhitworthDepth = 2 * 0.6403274;
// Roll-formed threads: diameter reduction per percent of thread per unit of pitch.
constexpr double kRollForm = 0.0068;

constexpr const char* kTapPattern = kLengthPattern;
constexpr const char* kMetricPattern = kRatePattern;
constexpr const char* kPitchFieldPattern = kRatePattern;

std::string shownInMillimetres(double inches) {
    return applyPattern(inches * 25.4, kMetricPattern) + " mm";
}

} // namespace

std::vector<TapRecord> tapRecords(const std::vector<Record>& records) {
    std::vector<TapRecord> taps;
    taps.reserve(records.size());
    for (const Record& r : records) {
        auto field = [&r](size_t i) { return i < r.size() ? r[i] : std::string(); };
        taps.push_back({field(0), field(1), field(2), field(3)});
    }
    return taps;
}

const std::vector<std::string>& threadTypeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const ThreadTypeEntry& t : kThreadTypes)
            all.emplace_back(t.name);
        return all;
    }();
    return names;
}

ThreadType threadTypeAt(int listIndex) {
    return listIndex > 0 && listIndex < kTypeCount ? static_cast<ThreadType>(listIndex)
                                                   : ThreadType::None;
}

std::string threadTableFile(ThreadType type) {
    return kThreadTypes[static_cast<int>(type)].file;
}

bool isMetricType(ThreadType type) {
    return type == ThreadType::Metric || type == ThreadType::MetricRollform;
}

bool isTableOnlyType(ThreadType type) {
    return isPipeType(type) || type == ThreadType::Inserts;
}

bool isPipeType(ThreadType type) {
    return type == ThreadType::UnifiedPipe || type == ThreadType::BritishPipe;
}

bool isCalculatedType(ThreadType type) {
    return type != ThreadType::None && !isTableOnlyType(type);
}

bool isMetricSize(std::string_view sizeName) {
    return !sizeName.empty() && sizeName.front() == 'M';
}

std::string pitchCaption(std::string_view sizeName) {
    return isMetricSize(sizeName) ? "Pitch : " : "TPI : ";
}

std::string pitchLabel(ThreadType type, double value) {
    if (!(value > 0))
        return {};
    if (isMetricType(type))
        return applyPattern(25.4 / value, "###.00") + " TPI ";
    return applyPattern(1 / value, kTapPattern) + " P ";
}

PitchEntry leavePitchField(ThreadType type, std::string_view text) {
    std::string entry(text);
    applyPitchRule(entry);
    return {applyPattern(std::string_view(entry), kPitchFieldPattern),
            pitchLabel(type, fieldNumber(entry))};
}

std::optional<TapDrillResult> calculateTapDrill(const TapDrillEntry& entry, LengthUnit unit) {
    const double d = fieldNumber(entry.threadDia);
    const double percent = fieldNumber(entry.percent);
    const double p = leadingNumber(entry.pitchLabel);
    TapDrillResult result;
    result.threadDia = entry.threadDia;
    result.pitchField = entry.pitchField;
    switch (entry.type) {
    case ThreadType::Unified:
        result.tapDrillInch = d - kUnifiedDepth * p * percent / 100;
        break;
    case ThreadType::UnifiedRollform:
        result.tapDrillInch = d - kRollForm * percent * p;
        break;
    case ThreadType::Whitworth:
        result.tapDrillInch = d - kWhitworthDepth * p * percent / 100;
        break;
    case ThreadType::Metric: {
        const double pitch = fieldNumber(entry.pitchField);
        if (!(pitch > 0))
            return std::nullopt;
        result.tapDrillInch = (d - kUnifiedDepth * pitch * percent / 100) / 25.4;
        break;
    }
    case ThreadType::MetricRollform:
        if (p > 0)
            result.tapDrillInch = d / 25.4 - kRollForm * percent / p;
        break;
    default:
        return std::nullopt;
    }
    // Without a pitch every formula would hand back the bare thread diameter.
    if (!(p > 0) && entry.type != ThreadType::Metric)
        return std::nullopt;
    if (!std::isfinite(result.tapDrillInch) || result.tapDrillInch <= 0)
        return std::nullopt;
    if (isMetricType(entry.type)) {
        result.tapDrill = shownInMillimetres(result.tapDrillInch);
        result.inchDrill = applyPattern(result.tapDrillInch, kTapPattern) + " ins ";
        result.threadDia = applyPattern(std::string_view(entry.threadDia), kTapPattern);
        result.pitchField = applyPattern(std::string_view(entry.pitchField), kPitchFieldPattern);
    } else if (unit == LengthUnit::Millimetre) {
        result.tapDrill = shownInMillimetres(result.tapDrillInch);
        result.inchDrill = applyPattern(result.tapDrillInch, kTapPattern) + " ins ";
    } else {
        result.tapDrill = applyPattern(result.tapDrillInch, kTapPattern);
    }
    return result;
}

Report tapDrillReport(const TapDrillSheet& s) {
    constexpr int kLabel = 5;
    constexpr int kValue = 30;
    constexpr int kSecond = 43;
    Report report;
    report.title(35, " Solutions For Tap Drills ", 2);
    report.row(kLabel, "Thread Type ...", kValue, s.threadType);
    report.row(kLabel, "Thread size ...", kValue, s.threadSize);
    if (isPipeType(s.type)) {
        report.row(kLabel, "Depth of Tap (7p) ...", kValue, s.threadDia);
        report.row(kLabel, "T.P.I ...", kValue, s.pitchField);
        report.row(kLabel, "Tap Drill ...", kValue, s.tapDrill);
    } else if (s.type == ThreadType::Inserts) {
        report.row(kLabel, "T.P.I ...", kValue, s.pitchField);
        report.row(kLabel, "Tap Drill ...", kValue, s.tapDrill);
    } else {
        report.row(kLabel, "Thread Diameter ...", kValue, s.threadDia);
        const char* pitchName = s.metricPitch ? "Pitch ..." : "T.P.I ...";
        report.at(kLabel, pitchName).at(kValue, s.pitchField);
        report.at(kSecond, "= ").add(s.pitchLabel).endLine();
        report.row(kLabel, "Percent of Thread ...", kValue, s.percent);
        report.row(kLabel, "Calculated Size ...", kValue, s.tapDrill);
        report.at(kLabel, "Nearest Drill ...").at(kValue, s.nearestDrill);
        report.at(kSecond, " = ").add(s.drillDia).endLine();
        report.row(kLabel, "Point Depth...", kValue, s.pointDepth);
        report.row(kLabel, "Point Angle...", kValue, s.pointAngle);
    }
    return report.finish();
}

namespace {

constexpr const char* kSizeList = "cbothrdsize";
constexpr const char* kDiaCaption = "lblthrddia";
constexpr const char* kDiaField = "txtthrddia";
constexpr const char* kPitchField = "txttpi";
constexpr const char* kPitchLabel = "lblpitch";
constexpr const char* kPercent = "txtpercent";
constexpr const char* kTapDrill = "txttapdrill";
constexpr const char* kInchDrill = "lblinchdrill";
constexpr const char* kPrint = "cmdprint";
// The rows a calculated thread shows and pipe threads and inserts do not.
constexpr const char* kCalculatedRows[] = {kPercent, "lblpercent", "lblneardrill",
                                           "lblnearestdrill"};

} // namespace

Reply TapDrillCalculator::start() const {
    return Reply()
        .list("cbothrdtype", threadTypeNames())
        .choose("cbothrdtype", 0)
        .enable(kPrint, false);
}

Reply TapDrillCalculator::clear(bool tabShowing) {
    Reply reply;
    if (!tabShowing)
        return reply;
    // Every field of both tabs is emptied before the two that have a standing value.
    for (const char* field :
         {kDiaField, kPitchField, kPercent, kTapDrill, "txtsize", "txtpointangle"})
        reply.text(field, "");
    reply.text(kPercent, "75").text("txtpointangle", "118");
    pitchLabel_.clear();
    reply.text(kPitchLabel, "").show(kPitchLabel, false);
    reply.text(kInchDrill, "").show(kInchDrill, false);
    return reply.then(finder_.forgetNearest()).focusAsUser(kSizeList);
}

Reply TapDrillCalculator::cleared(std::string_view angle) {
    return finder_.choose(0, angle).enable(kPrint, false);
}

Reply TapDrillCalculator::leaveType(ThreadType type, bool tabShowing, std::string_view angle) {
    type_ = type;
    taps_.clear();
    size_ = -1;
    Reply reply = cleared(angle);
    reply.list(kSizeList, {});
    const bool tableOnly = isTableOnlyType(type);
    if (tabShowing) {
        if (tableOnly) {
            reply.enable("cmdclear", false).enable(kPrint);
        } else {
            reply.enable("cmdclear");
            for (const char* row : kCalculatedRows)
                reply.show(row);
            reply.show(kDiaCaption).show(kDiaField).text(kDiaCaption, "Thread Dia : ");
            raised_ = false;
        }
    }
    if (type == ThreadType::None || !tableOnly)
        return reply;
    // Pipe threads and inserts have no percentage and no nearest drill; the tap drill
    // moves up into the percentage row. Inserts have no diameter either.
    for (const char* row : kCalculatedRows)
        reply.show(row, false);
    raised_ = true;
    const bool pipe = isPipeType(type);
    reply.show(kDiaCaption, pipe).show(kDiaField, pipe);
    if (pipe)
        reply.text(kDiaCaption, "Tap Depth : ");
    return reply;
}

Reply TapDrillCalculator::takeTable(std::vector<TapRecord> taps) {
    taps_ = std::move(taps);
    std::vector<std::string> names;
    names.reserve(taps_.size());
    for (const TapRecord& tap : taps_)
        names.push_back(tap.SizeName);
    Reply reply;
    reply.list(kSizeList, std::move(names));
    if (taps_.empty())
        return reply;
    return reply.choose(kSizeList, 0).then(chooseSize(0));
}

Reply TapDrillCalculator::chooseSize(int index) {
    if (index < 0 || index >= static_cast<int>(taps_.size()))
        return {};
    size_ = index;
    const TapRecord& tap = taps_[static_cast<std::size_t>(index)];
    metricPitch_ = isMetricSize(tap.SizeName);
    return Reply()
        .text("lbltpi", pitchCaption(tap.SizeName))
        .text(kDiaField, tap.ThreadDia)
        .text(kPitchField, tap.PitchField)
        .text(kTapDrill, tap.TableTapDrill);
}

Reply TapDrillCalculator::leavePitch(const TapDrillFields& texts, bool tabShowing) {
    const PitchEntry entry = leavePitchField(texts.type, texts.pitch);
    pitchLabel_ = entry.label;
    Reply reply;
    reply.text(kPitchLabel, pitchLabel_).show(kPitchLabel).text(kPitchField, entry.field);
    if (tabShowing && !raised_)
        reply.focusAsUser(kPercent);
    return reply;
}

void TapDrillCalculator::useUnit(LengthUnit unit) {
    unit_ = unit;
    finder_.useUnit(unit);
}

Reply TapDrillCalculator::calculate(const TapDrillFields& texts, bool tabShowing,
                                    std::string_view angle) {
    Reply reply;
    if (isCalculatedType(texts.type)) {
        // The pitch label follows the pitch field, also when a size was chosen after the
        // field was last left: the calculation never uses another thread's pitch.
        pitchLabel_ = pitchLabel(texts.type, fieldNumber(texts.pitch));
        reply.text(kPitchLabel, pitchLabel_).show(kPitchLabel);
        const std::optional<TapDrillResult> result = calculateTapDrill(
            {texts.type, texts.threadDia, texts.pitch, pitchLabel_, texts.percent}, unit_);
        if (!result) {
            reply.text(kTapDrill, "").text(kInchDrill, "").show(kInchDrill, false);
            return reply.then(finder_.forgetNearest()).enable(kPrint, tabShowing);
        }
        tapDrillInch_ = result->tapDrillInch;
        reply.text(kTapDrill, result->tapDrill);
        if (!result->inchDrill.empty())
            reply.text(kDiaField, result->threadDia)
                .text(kPitchField, result->pitchField)
                .text(kInchDrill, result->inchDrill)
                .show(kInchDrill);
    }
    // Pipe threads and inserts show the drill of the last tap drill calculated.
    return reply.then(finder_.chooseNearest(tapDrillInch_, angle)).enable(kPrint, tabShowing);
}

Reply TapDrillCalculator::shown() const {
    return Reply().focusAsUser(kSizeList);
}

Reply TapDrillCalculator::settled(std::string_view tapDrill) const {
    return Reply().caption(kTitle).enable(kPrint, fieldNumber(tapDrill) > 0);
}

Report TapDrillCalculator::report(const TapDrillFields& texts, std::string_view angle) const {
    TapDrillSheet sheet;
    sheet.type = texts.type;
    sheet.threadType = threadTypeNames()[static_cast<std::size_t>(texts.type)];
    if (size_ >= 0 && size_ < static_cast<int>(taps_.size()))
        sheet.threadSize = taps_[static_cast<std::size_t>(size_)].SizeName;
    sheet.threadDia = texts.threadDia;
    sheet.metricPitch = metricPitch_;
    sheet.pitchField = texts.pitch;
    sheet.pitchLabel = pitchLabel_;
    sheet.percent = texts.percent;
    sheet.tapDrill = texts.tapDrill;
    sheet.nearestDrill = finder_.nearestName();
    sheet.drillDia = finder_.diameter();
    sheet.pointDepth = finder_.pointDepth();
    sheet.pointAngle = std::string(angle);
    return tapDrillReport(sheet);
}

Reply tapDrillCommand(std::string_view command) {
    const bool finder = command == "mnutapdrilldrillfinder";
    return Reply()
        .choose("SSIndxTapDrill", finder ? 1 : 0)
        .caption(finder ? DrillFinder::kTitle : TapDrillCalculator::kTitle)
        .focusAsUser(finder ? "cbodia" : "cbothrdtype");
}

} // namespace qm
