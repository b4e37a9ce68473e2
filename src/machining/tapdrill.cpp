#include "machining/tapdrill.h"

#include "common/entrytext.h"
#include "common/angles.h"
#include "common/numberformat.h"

#include <cmath>

namespace qm {

namespace {

struct ThreadType {
    const char* name;
    const char* file;
};

const ThreadType kThreadTypes[] = {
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
        for (const ThreadType& t : kThreadTypes)
            all.emplace_back(t.name);
        return all;
    }();
    return names;
}

std::string threadTableFile(int type) {
    return type > 0 && type < kTypeCount ? kThreadTypes[type].file : "";
}

bool isMetricType(int type) {
    return type == 4 || type == 5;
}

bool isTableOnlyType(int type) {
    return type >= 6 && type <= 8;
}

bool isPipeType(int type) {
    return type == 6 || type == 7;
}

std::string pitchCaption(std::string_view sizeName) {
    return !sizeName.empty() && sizeName.front() == 'M' ? "Pitch : " : "TPI : ";
}

std::string pitchLabel(int type, double value) {
    if (!(value > 0))
        return {};
    if (isMetricType(type))
        return applyPattern(25.4 / value, "###.00") + " TPI ";
    return applyPattern(1 / value, kTapPattern) + " P ";
}

PitchEntry leavePitchField(int type, std::string_view text) {
    std::string entry(text);
    applyPitchRule(entry);
    return {applyPattern(std::string_view(entry), kPitchFieldPattern),
            pitchLabel(type, fieldNumber(entry))};
}

std::optional<TapDrillResult> calculateTapDrill(const TapDrillEntry& entry) {
    const double d = fieldNumber(entry.threadDia);
    const double percent = fieldNumber(entry.percent);
    const double p = leadingNumber(entry.pitchLabel);
    TapDrillResult result;
    result.threadDia = entry.threadDia;
    result.pitchField = entry.pitchField;
    switch (entry.type) {
    case 1:
        result.tapDrillInch = d - kUnifiedDepth * p * percent / 100;
        break;
    case 2:
        result.tapDrillInch = d - kRollForm * percent * p;
        break;
    case 3:
        result.tapDrillInch = d - kWhitworthDepth * p * percent / 100;
        break;
    case 4: {
        const double pitch = fieldNumber(entry.pitchField);
        if (!(pitch > 0))
            return std::nullopt;
        result.tapDrillInch = (d - kUnifiedDepth * pitch * percent / 100) / 25.4;
        break;
    }
    case 5:
        if (p > 0)
            result.tapDrillInch = d / 25.4 - kRollForm * percent / p;
        break;
    default:
        return std::nullopt;
    }
    // Without a pitch every formula would hand back the bare thread diameter.
    if (!(p > 0) && entry.type != 4)
        return std::nullopt;
    if (!std::isfinite(result.tapDrillInch) || result.tapDrillInch <= 0)
        return std::nullopt;
    if (isMetricType(entry.type)) {
        result.tapDrill = shownInMillimetres(result.tapDrillInch);
        result.inchDrill = applyPattern(result.tapDrillInch, kTapPattern) + " ins ";
        result.threadDia = applyPattern(std::string_view(entry.threadDia), kTapPattern);
        result.pitchField = applyPattern(std::string_view(entry.pitchField), kPitchFieldPattern);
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
    } else if (s.type == 8) {
        report.row(kLabel, "T.P.I ...", kValue, s.pitchField);
        report.row(kLabel, "Tap Drill ...", kValue, s.tapDrill);
    } else {
        report.row(kLabel, "Thread Diameter ...", kValue, s.threadDia);
        const char* pitchName = s.pitchCaption == "TPI : " ? "T.P.I ..." : "Pitch ...";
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

} // namespace qm
