#pragma once

#include "common/lengthunit.h"

#include "common/numberformat.h"

#include "common/datafile.h"
#include "common/reply.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr char kDrillFile[] = "Drills.Dat";
inline constexpr int kDrillFields = 2;

// One drill of "Drills.Dat": its diameter in inches and its number, letter or other
// designation, both kept as the file has them.
struct DrillRecord {
    std::string DrillDia;
    std::string DrillName;
};

std::vector<DrillRecord> drillRecords(const std::vector<Record>& records);
std::vector<Record> drillFileRecords(const std::vector<DrillRecord>& drills);

// The drill nearest to `inches`. Differences are compared in single precision, so of
// two equally near drills the first in the table wins. `previous` is returned when no
// drill lies within 1000 inches (an empty table).
// With `metricFirst` only the metric drills (designations ending in "mm") are looked
// at, when the table has any.
int nearestDrill(const std::vector<DrillRecord>& drills, double inches, int previous,
                 bool metricFirst = false);

// The last drill whose designation is exactly `name`, or -1.
int drillNamed(const std::vector<DrillRecord>& drills, std::string_view name);

// The depth of the point of a drill of diameter `diaText` (inches) ground to the
// angle `angleText` (degrees), in kLengthPattern; 180 is a flat-bottom drill of no
// depth. Empty when the angle gives no point (below 0, over 180); none when the angle
// reads 0 (an emptied field), so the depth shown before stays while one is typed.
// In millimetres the depth is written in mm first with inches beside: "3.0043 mm
// (0.1183 in)".
std::optional<std::string> pointDepthText(std::string_view angleText, std::string_view diaText,
                                          LengthUnit unit = LengthUnit::Inch);

// The number a search entry holds ("3/8" is 0.375); none for an empty or invalid entry.
std::optional<double> searchNumber(std::string_view text);

std::string upperCased(std::string_view text);

// The line a millimetre search shows: " 5.100 mm =  0.2008  ins ".
std::string millimetreLine(double millimetres);

// --- the drill table editor ---

enum class DrillEditMode { None = 0, Edit = 1, Add = 2 };

// Where a new diameter goes when no list entry says: before the first larger one.
int diameterOrderPosition(const std::vector<DrillRecord>& drills, double inches);

struct DrillSave {
    std::vector<DrillRecord> drills;
    int position = -1; // where the saved drill now stands
};

// The table after a save. Add inserts the drill at `listPosition`, moving that entry
// and the rest down one place; Edit replaces the entry there. With no entry chosen
// (`listPosition` outside the table) the drill is inserted in diameter order, so
// nothing typed is lost.
DrillSave saveDrill(std::vector<DrillRecord> drills, DrillEditMode mode, int listPosition,
                    const std::string& diameter, const std::string& name);

// Whether a typed diameter can be saved: one plain number above 0.
bool isDrillDiameter(std::string_view text);

// The drill table editor behind its window: it holds the table as read and the drills
// in it, and whether Save adds a drill, changes one or waits for Edit or Add.
class DrillTableEditor {
public:
    // The table as read from the drill file (empty when there is none).
    Reply takeTable(DataTable table);
    // A diameter chosen in the list: its designation follows.
    Reply choose(int index) const;
    // Edit or Add: Save becomes the one button to press.
    Reply start(DrillEditMode mode);
    // Save with the diameter and designation as typed and the list's chosen entry.
    // `write` puts the new table in the drill file; when it fails, the table and
    // everything typed stay as they were.
    Reply save(std::string_view diameter, std::string_view name, int listPosition,
               const std::function<bool(const DataTable&)>& write);

    const std::vector<DrillRecord>& drills() const { return drills_; }
    DrillEditMode mode() const { return mode_; }

private:
    Reply showTable(int position) const;

    DataTable table_;
    std::vector<DrillRecord> drills_;
    DrillEditMode mode_ = DrillEditMode::None;
};

} // namespace qm
