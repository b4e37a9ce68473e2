#pragma once

#include "common/numberformat.h"

#include "common/datafile.h"
#include "common/report.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr int kTapFields = 4;

// One size of a thread table ("UN_Taps.Dat" and its kin). For pipe threads ThreadDia
// holds the depth of tap; for metric sizes (names beginning with "M") the diameter
// and the pitch are in millimetres.
struct TapRecord {
    std::string SizeName;
    std::string ThreadDia;
    std::string PitchField;
    std::string TableTapDrill;
};

std::vector<TapRecord> tapRecords(const std::vector<Record>& records);

// The thread-type list: 0 is the prompt, 1 to 8 the thread families.
const std::vector<std::string>& threadTypeNames();
// The table file of a thread type; empty for the prompt or an unknown index.
std::string threadTableFile(int type);
bool isMetricType(int type);    // 4, 5: millimetre sizes
bool isTableOnlyType(int type); // 6, 7, 8: pipe threads and inserts, nothing to calculate
bool isPipeType(int type);      // 6, 7: the diameter field holds the depth of tap

// The caption of the pitch field for a size: "Pitch : " for metric names, else "TPI : ".
std::string pitchCaption(std::string_view sizeName);

// The pitch label for a pitch-field value: the threads per inch of a metric pitch
// ("25.40 TPI "), else the pitch of a thread count (" 0.0500  P "). Empty when the
// value gives none (0 or less).
std::string pitchLabel(int type, double value);

struct PitchEntry {
    std::string field; // what the pitch field shows once left
    std::string label; // the pitch label
};

// Leaving the pitch field: the "P" rule turns a pitch into threads per inch, the
// label follows, and the field is shown in kRatePattern.
PitchEntry leavePitchField(int type, std::string_view text);

struct TapDrillEntry {
    int type = 0;
    std::string threadDia;
    std::string pitchField;
    std::string pitchLabel;
    std::string percent;
};

struct TapDrillResult {
    double tapDrillInch = 0;
    std::string tapDrill;   // the tap-drill field
    std::string inchDrill;  // the inch line of a metric result; empty for inch threads
    std::string threadDia;  // the fields as they show afterwards
    std::string pitchField; //
};

// The tap drill for thread types 1 to 5 at the given percentage of thread. None for
// the other types, and when the entry gives no tap drill (no pitch, or a drill of no
// size).
std::optional<TapDrillResult> calculateTapDrill(const TapDrillEntry& entry);

// The texts the report prints, as the window shows them.
struct TapDrillSheet {
    int type = 0;
    std::string threadType;
    std::string threadSize;
    std::string threadDia;
    std::string pitchCaption; // the caption of the pitch field
    std::string pitchField;
    std::string pitchLabel;
    std::string percent;
    std::string tapDrill;
    std::string nearestDrill;
    std::string drillDia;
    std::string pointDepth;
    std::string pointAngle;
};

Report tapDrillReport(const TapDrillSheet& sheet);

} // namespace qm
