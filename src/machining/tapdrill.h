#pragma once

#include "common/numberformat.h"

#include "common/datafile.h"
#include "common/lengthunit.h"
#include "common/reply.h"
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

// The thread types in list order; None is the list's prompt.
enum class ThreadType {
    None,
    Unified,
    UnifiedRollform,
    Whitworth,
    Metric,
    MetricRollform,
    UnifiedPipe,
    BritishPipe,
    Inserts,
};
const std::vector<std::string>& threadTypeNames();
// The type at a list position; None for the prompt or a position past the list.
ThreadType threadTypeAt(int listIndex);
// The table file of a thread type; empty for None.
std::string threadTableFile(ThreadType type);
bool isMetricType(ThreadType type);     // millimetre sizes
bool isTableOnlyType(ThreadType type);  // pipe threads and inserts, nothing to calculate
bool isPipeType(ThreadType type);       // the diameter field holds the depth of tap
bool isCalculatedType(ThreadType type); // the types with a tap-drill formula

// Whether a size is a metric one, its pitch in millimetres ("M6 x 1.0").
bool isMetricSize(std::string_view sizeName);
// The caption of the pitch field for a size: "Pitch : " for metric names, else "TPI : ".
std::string pitchCaption(std::string_view sizeName);

// The pitch label for a pitch-field value: the threads per inch of a metric pitch
// ("25.40 TPI "), else the pitch of a thread count (" 0.0500  P "). Empty when the
// value gives none (0 or less).
std::string pitchLabel(ThreadType type, double value);

struct PitchEntry {
    std::string field; // what the pitch field shows once left
    std::string label; // the pitch label
};

// Leaving the pitch field: the "P" rule turns a pitch into threads per inch, the
// label follows, and the field is shown in kRatePattern.
PitchEntry leavePitchField(ThreadType type, std::string_view text);

struct TapDrillEntry {
    ThreadType type = ThreadType::None;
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

// The tap drill of a calculated thread type at the given percentage of thread. None for
// the other types, and when the entry gives no tap drill (no pitch, or a drill of no
// size).
// In millimetres every type's tap drill is shown in mm with the inch line beside.
std::optional<TapDrillResult> calculateTapDrill(const TapDrillEntry& entry,
                                                LengthUnit unit = LengthUnit::Inch);

// The texts the report prints, as the window shows them.
struct TapDrillSheet {
    ThreadType type = ThreadType::None;
    std::string threadType;
    std::string threadSize;
    std::string threadDia;
    bool metricPitch = false; // the pitch field holds a pitch in millimetres, not a TPI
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

class DrillFinder;

// The texts of the tap-drill tab a calculation reads, with the thread type chosen.
struct TapDrillFields {
    ThreadType type = ThreadType::None;
    std::string threadDia;
    std::string pitch;
    std::string percent;
    std::string tapDrill;
};

// The tap-drill calculator behind its tab: it holds the thread table of the chosen
// type, the size chosen, the last tap drill in inches, the pitch label and the layout
// the type asks for. A tap drill found chooses the nearest drill on the drill finder's
// tab, which also gives the report its drill. `tabShowing` says whether the tap-drill
// tab is the one showing: a tab that is not showing takes no focus.
class TapDrillCalculator {
public:
    static constexpr const char* kTitle = "Tap Drills";

    explicit TapDrillCalculator(DrillFinder& finder) : finder_(finder) {}

    // The unit the user works in, taken when the window opens and on a Clear; the
    // drill finder follows it.
    void useUnit(LengthUnit unit);

    // The type list, the prompt chosen.
    Reply start() const;
    // The type list was left: after clear, the form is cleared and laid out for the
    // type; its table (tableFile) is still to come.
    Reply leaveType(ThreadType type, bool tabShowing, std::string_view angle);
    std::string tableFile() const { return threadTableFile(type_); }
    // The sizes of the table; the first is chosen.
    Reply takeTable(std::vector<TapRecord> taps);
    Reply chooseSize(int index);
    Reply leavePitch(const TapDrillFields& texts, bool tabShowing);
    // The percentage left or entered, or the tap-drill field clicked.
    Reply calculate(const TapDrillFields& texts, bool tabShowing, std::string_view angle);
    // Clear: on the tap-drill tab every field is emptied and the size list takes the
    // focus; then (cleared, with the point angle as it now reads) the first drill is
    // shown and there is nothing to print.
    Reply clear(bool tabShowing);
    Reply cleared(std::string_view angle);
    // Coming back to the tab: the size list takes the focus (leaving what had it).
    Reply shown() const;
    // Then Print is there only for a tap drill that reads as a size; a letter drill
    // ("R") waits until the type list enables Print again.
    Reply settled(std::string_view tapDrill) const;

    // Pipe threads and inserts show the tap drill in the percentage row.
    bool tapDrillRaised() const { return raised_; }
    Report report(const TapDrillFields& texts, std::string_view angle) const;

private:
    DrillFinder& finder_;
    LengthUnit unit_ = LengthUnit::Inch;
    ThreadType type_ = ThreadType::None; // the type the list was last left with
    std::vector<TapRecord> taps_;
    int size_ = -1;
    bool metricPitch_ = false;
    std::string pitchLabel_;
    double tapDrillInch_ = 0;
    bool raised_ = false;
};

// The tab and the title a menu command shows, the focus where the command puts it.
Reply tapDrillCommand(std::string_view command);

} // namespace qm
