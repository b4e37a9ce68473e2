#pragma once

#include "common/numberformat.h"

#include "common/reply.h"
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

// Whether the thread field holds threads per inch or a pitch in millimetres.
enum class ThreadUnit { Inch, Millimetre };

// The texts of the thread-milling fields.
struct ThreadMillFields {
    std::string thread;
    std::string rpm;
    std::string ratio;
    std::string downFeed;
    std::string upFeed;
};

// The thread-milling calculator behind its window: it keeps the unit the thread field
// is read in and answers each act with what the window shows.
class ThreadMillCalculator {
public:
    enum class Field { Thread, Rpm, Ratio };

    // A field was left: the thread field takes its pitch rule, the ratio computes.
    Reply leave(Field field, const ThreadMillFields& texts) const;
    // Enter in the ratio: the feeds, and the report may be printed from now on.
    Reply enterInRatio(const ThreadMillFields& texts) const;
    // An option of the unit frame: the thread field starts again in that unit.
    Reply chooseUnit(ThreadUnit unit);

    ThreadUnit unit() const { return unit_; }
    // The unit written beside both feeds: "in/min", or "mm/min" for a pitch in mm.
    static const char* feedUnit(ThreadUnit unit);
    Report report(const ThreadMillFields& texts) const;

private:
    Reply computeFeeds(const ThreadMillFields& texts) const;

    ThreadUnit unit_ = ThreadUnit::Inch;
};

} // namespace qm
