#pragma once

#include "common/numberformat.h"

#include "common/report.h"

#include <string>
#include <string_view>

namespace qm {

// The threads-per-inch (or pitch) field once left: trimmed, a trailing P turns a pitch
// into threads per inch, then the field's pattern kRatePattern. None of the thread
// milling fields is evaluated as an expression.
std::string threadFieldText(std::string_view text);

struct ThreadMillFeeds {
    std::string down; // in " ###.00"; empty when the thread count gives no feed
    std::string up;
};

// The down feed advances one pitch per revolution; the up feed is it times the ratio.
// Inch mode reads the thread field as threads per inch, millimetre mode as a pitch.
ThreadMillFeeds threadMillFeeds(std::string_view threadText, std::string_view rpmText,
                                std::string_view ratioText, bool millimetre);

struct ThreadMillReportInput {
    bool millimetre = false;
    std::string thread, rpm, ratio, downFeed, upFeed;
};

Report threadMillReport(const ThreadMillReportInput& input);

} // namespace qm
