#pragma once

#include "common/datafile.h"
#include "common/reply.h"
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

// The three-wire calculator behind its window: it holds the limits table, the last
// basic-dimension calculation, whether the dimensions are computed or read from the
// table, what the form shows (the size list, the search, the angle, the profile) and
// whether the window is rearranging itself, when a field the focus leaves is not
// being left by the user. The thread list's choice and the field texts come with
// the acts that read them.
class ThreeWireCalculator {
public:
    // The list gets the focus, perhaps from the window's activation alone.
    Reply listEntered();
    // The list was left: unless the activation alone put the focus there and the choice
    // stands, the form is set up for the chosen thread. A Unified thread then wants
    // its table (needsTable).
    Reply listLeft(ThreadFamily family);
    void listChosen() { listByActivation_ = false; }
    bool needsTable() const { return needsTable_; }
    // The limits table of a Unified thread; its first size is chosen (chooseSize).
    Reply takeTable(std::vector<Record> records);
    // Then the size list takes the focus, and the form can be printed.
    Reply tableShown() const;

    Reply fieldLeft(ThreadFamily family, int index, const ThreadFields& texts);
    // A size chosen from the list fills the limits; then (overWires) the measurements
    // over the wires follow from the fields as they now read.
    bool canChooseSize(int index) const;
    Reply chooseSize(int index) const;
    Reply overWires(const ThreadFields& texts) const;
    // The thread count changed: the pitch label, and in table mode the values that
    // follow from the count (then overWires).
    Reply countChanged(ThreadFamily family, std::string_view count) const;
    bool showsTable() const { return sizeListShowing_; }

    Reply calculateBasic(ThreadFamily family);
    Reply toggleSearch();
    // The size typed in the search box; `found` is then the list position to choose,
    // and searchDone ends the search.
    Reply search(std::string_view entry);
    int found() const { return found_; }
    Reply searchDone() const;
    // The search box closes (Cancel, or after a search).
    Reply closeSearch();
    Reply clear();

    // While the window rearranges itself a field the focus leaves runs no leave act;
    // returns what it was.
    bool arranging(bool on) { return std::exchange(arranging_, on); }
    // Around the window's activation, which puts the focus in the thread list.
    void activating(bool on) { activating_ = on; }

    // The profile to draw; none before a thread is chosen.
    const ThreadProfile* profile() const { return profile_; }
    Report report(ThreadFamily family, std::string_view size, const ThreadFields& texts) const;

private:
    Reply clearFields();
    Reply chooseUnified();
    Reply chooseComputedFamily(ThreadFamily family);
    Reply calc(ThreadFamily family, const ThreadFields& texts);
    Reply wireStep(ThreadFamily family, const ThreadFields& texts) const;
    Reply showSizeList(bool on);

    std::vector<Record> records_;
    ThreadBasics basics_;
    bool basicMode_ = false;
    bool sizeListShowing_ = true;
    bool calcEnabled_ = false;
    bool searchShowing_ = false;
    bool needsTable_ = false;
    bool arranging_ = false;
    bool activating_ = false;
    bool listByActivation_ = false;
    int found_ = -1;
    std::string angle_;
    const ThreadProfile* profile_ = nullptr;
};

} // namespace qm
