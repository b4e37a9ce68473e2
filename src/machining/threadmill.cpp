#include "machining/threadmill.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"

#include <cmath>

namespace qm {

namespace {

constexpr const char* kFeedPattern = " ###.00";

} // namespace

std::string threadFieldText(std::string_view text) {
    std::string field(text);
    // A pitch with no thread count ("P", "0P") stays as typed for the user to correct.
    if (!applyPitchRule(field))
        return field;
    return applyPattern(std::string_view(field), kRatePattern);
}

ThreadMillFeeds threadMillFeeds(std::string_view threadText, std::string_view rpmText,
                                std::string_view ratioText, bool millimetre) {
    const double thread = fieldNumber(threadText);
    const double rpm = fieldNumber(rpmText);
    const double ratio = fieldNumber(ratioText);
    if (!millimetre && thread == 0)
        return {}; // no thread count, no pitch to feed by
    const double down = millimetre ? rpm * thread : rpm * (1 / thread);
    const double up = down * ratio;
    return {applyPattern(down, kFeedPattern), applyPattern(up, kFeedPattern)};
}

Report threadMillReport(const ThreadMillReportInput& in) {
    constexpr int kLabel = 5, kEquals = 27, kValue = 30;
    const std::string unit = in.millimetre ? " mm" : " ins";
    auto line = [](Report& report, const std::string& label, const std::string& value) {
        report.at(kLabel, label).at(kEquals, "=").at(kValue, value).endLine();
    };
    Report report;
    report.title(30, "Solution for Thread Milling Calculations", 3);
    if (in.millimetre) {
        line(report, "Pitch....", in.thread);
    } else {
        const double pitch = 1 / fieldNumber(in.thread);
        line(report, "TPI....",
             in.thread + "    ( " + applyPattern(pitch, kLengthPattern) + " ins Pitch )");
    }
    line(report, "RPM.... ", in.rpm);
    line(report, "Retract Ratio....", in.ratio + " :1");
    line(report, "Down Feed....", in.downFeed + unit + "/min");
    line(report, "Up Feed....", in.upFeed + unit + "/min");
    return report.finish();
}

Reply ThreadMillCalculator::leave(Field field, const ThreadMillFields& texts) const {
    switch (field) {
    case Field::Thread:
        return Reply().text("txttpi", threadFieldText(texts.thread));
    case Field::Ratio:
        return computeFeeds(texts);
    case Field::Rpm:
        break;
    }
    return {};
}

Reply ThreadMillCalculator::enterInRatio(const ThreadMillFields& texts) const {
    return Reply().enable("cmdprint").then(computeFeeds(texts));
}

Reply ThreadMillCalculator::computeFeeds(const ThreadMillFields& texts) const {
    const ThreadMillFeeds feeds =
        threadMillFeeds(texts.thread, texts.rpm, texts.ratio, unit_ == ThreadUnit::Millimetre);
    return Reply().text("txtufeed", feeds.up).text("txtdfeed", feeds.down).focusOn("cmdclos");
}

const char* ThreadMillCalculator::feedUnit(ThreadUnit unit) {
    return unit == ThreadUnit::Millimetre ? "mm/min" : "in/min";
}

Reply ThreadMillCalculator::chooseUnit(ThreadUnit unit) {
    unit_ = unit;
    return Reply()
        .text("lbltpi", unit == ThreadUnit::Millimetre ? "Pitch :" : "TPI :")
        .text("lbldfeedunit", feedUnit(unit))
        .text("lblufeedunit", feedUnit(unit))
        .text("txttpi", "")
        .focusOn("txttpi");
}

Report ThreadMillCalculator::report(const ThreadMillFields& texts) const {
    return threadMillReport({unit_ == ThreadUnit::Millimetre, texts.thread, texts.rpm, texts.ratio,
                             texts.downFeed, texts.upFeed});
}

} // namespace qm
