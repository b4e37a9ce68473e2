#pragma once

#include "common/datafile.h"
#include "common/report.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// The thread list, in list order; entry 0 is the prompt.
enum class ThreadFamily { None, Unified, Metric, BritishStandard, Acme };
const std::vector<std::string>& threadFamilyNames();

// Text1(0) to Text1(22) and their captions Label1(0) to Label1(14).
inline constexpr int kThreadFieldCount = 23;
inline constexpr int kThreadCaptionCount = 15;
inline constexpr int kThreadRecordFields = 13;
using ThreadFields = std::array<std::string, kThreadFieldCount>;

// Field indices with a meaning of their own.
inline constexpr int kDiameterField = 0;
inline constexpr int kCountField = 1;
inline constexpr int kWireField = 2;
inline constexpr int kMaxPitchField = 5;
inline constexpr int kMinPitchField = 6;
inline constexpr int kMaxOverWireField = 13;
inline constexpr int kMinOverWireField = 14;

// Shown where the table has no value (internal major max, external minor min).
inline constexpr const char* kNoLimit = "----";

// One row of the form: its caption and its external and internal fields (-1: none).
struct ThreadRow {
    int caption;
    int external;
    int internal;
};
const std::vector<ThreadRow>& threadRows();

// The captions as the form is designed, and those of the limit rows in table mode.
const std::array<std::string, kThreadCaptionCount>& designCaptions();
using CaptionTexts = std::vector<std::pair<int, std::string>>;
const CaptionTexts& limitCaptions();

// Field texts to show, by field index.
using FieldTexts = std::vector<std::pair<int, std::string>>;

// What a field shows once left: the evaluated entry, the diameter and the wire in
// the length pattern. The "----" of a missing limit stays as it is.
std::string leftThreadField(int index, std::string_view text);

// The basic dimensions of a thread from its diameter and thread count (a pitch in
// millimetres for metric threads).
struct ThreadBasics {
    bool valid = false;          // a diameter and a count that make a thread
    double pitch = 0;            // P
    double pitchDiameter = 0;    // E
    FieldTexts fields;           // every field the family computes; "" when !valid
    CaptionTexts captions;       // rows relabelled for the family
    std::vector<int> hiddenRows; // by caption index
    bool wireNext = false;       // the wire is the next thing to enter
};
ThreadBasics calcThread(ThreadFamily family, std::string_view diameterText,
                        std::string_view countText);

// The measurement over three wires of a thread with pitch diameter E and pitch P;
// "" when there is no thread or no wire to measure with.
std::string overWireText(ThreadFamily family, double pitchDiameter, double pitch, double wire);

// The fields a table record fills: the limits in the length pattern, the thread
// count in the thread-count pattern.
FieldTexts recordFieldTexts(const Record& record);

// In table mode, the thread count gives the depths, root and crest widths and the
// best wire; all "" when the count is 0 or missing.
FieldTexts countFieldTexts(std::string_view countText);

// Maximum and minimum over the wire from the pitch diameter limits of table mode.
FieldTexts tableOverWireTexts(const ThreadFields& fields);

// The pitch label beside the thread count: the pitch for a count, the threads per
// inch for a metric pitch; "" when the field holds no number above 0.
std::string pitchLabelText(ThreadFamily family, std::string_view countText);

// The pitch a thread count stands for; 0 when the field holds no count.
double pitchOfCount(std::string_view countText);

// The list position of the last designation equal to the upper-cased entry; -1
// when none is.
int findThreadSize(const std::vector<Record>& records, std::string_view entry);

struct ThreadReportInput {
    std::string family; // the thread list's text
    std::string angle;  // "60", "55" or "29"
    bool table = false; // the size list is showing
    bool metric = false;
    std::string size;
    ThreadFields fields;
    double pitch = 0; // 0: none to print
};
Report threadReport(const ThreadReportInput& input);

// The thread profiles drawn beside the fields, in inches on a picture 1.5 high and
// 1.86138613861386 times as wide, y growing downwards.
struct ProfilePoint {
    double x;
    double y;
};
struct ThreadProfile {
    std::vector<ProfilePoint> points; // one connected line
    std::string caption;
};
inline constexpr double kProfileScaleHeight = 1.5;
inline constexpr double kProfileAspect = 1.86138613861386;
inline constexpr ProfilePoint kCentreLineFrom{0.125, 1.375};
inline constexpr ProfilePoint kCentreLineTo{2.3, 1.375};
const ThreadProfile& sixtyDegreeProfile();
const ThreadProfile& acmeProfile();

} // namespace qm
