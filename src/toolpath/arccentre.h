#pragma once

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

inline constexpr const char* kArcFieldPattern = "#,##0.0000";
inline constexpr const char* kArcResultPattern = "##0.0000";
inline constexpr const char* kRadiusTooSmall = " Radius Too Small For These Points ";
inline constexpr const char* kNoChord = " The Start and End Points Are The Same ";
inline constexpr const char* kArcMessageTitle = "Wait a Minute !";
inline constexpr const char* kLongArcCaption = "Arc over 180°";

enum class ArcMode { G02, G03, FindRadius };

// The caption of a mode's button.
const char* arcModeCaption(ArcMode mode);

struct ArcCentre {
    const char* refusal = nullptr; // the message when no arc fits the points
    std::string i, j;
};

// I and J, the distances from the start point to the centre of the arc of radius R from
// start to end: fields X start, Y start, X end, Y end and radius as they stand. The
// centre is that of the arc of at most 180 degrees in the mode's direction (right of
// the travel for G02, left of it for G03), or with `longArc` that of the arc over 180.
ArcCentre arcCentre(ArcMode mode, const std::array<std::string, 5>& fields, bool longArc = false,
                    LengthUnit unit = LengthUnit::Inch);

// The radius of an arc whose centre lies I and J from its start.
std::string radiusFromCentre(std::string_view i, std::string_view j,
                             LengthUnit unit = LengthUnit::Inch);

// What a start, end or radius field shows once left: the number it holds, formatted.
std::string arcFieldText(std::string_view text, LengthUnit unit = LengthUnit::Inch);

// The start, end and radius fields show their numbers to four places once left, but a
// calculation must read what was typed: a radius of 5.00004 over a chord of 10 puts
// the centre 0.02 off the chord, not on it.
class ArcEntries {
public:
    // Field `field` (0 to 4) was left holding `text`: keeps its value whole and returns
    // what the field shows.
    // The entries are lengths in `unit`; one typed with its own unit is converted.
    std::string leave(int field, std::string_view text, LengthUnit unit = LengthUnit::Inch);
    // The texts a calculation reads: a field still showing what it was left with reads
    // as the value typed; one changed since (or never left) as it shows.
    std::array<std::string, 5> exact(const std::array<std::string, 5>& shown) const;

private:
    std::array<std::string, 5> shown_;
    std::array<std::string, 5> exact_;
};

// The part-program block of the arc; empty in the "Find Radius" mode.
std::string arcBlock(ArcMode mode, std::string_view endX, std::string_view endY, std::string_view i,
                     std::string_view j);

// The same block with the radius word in place of I and J: "G02 X… Y… R…", R negative
// for the arc over 180 degrees, which R alone cannot tell from the short one.
std::string arcRadiusBlock(ArcMode mode, std::string_view endX, std::string_view endY,
                           std::string_view radius, bool longArc);

inline constexpr const char* kRWordCaption = "R word";

// The printed solution from the texts shown in fields 0 to 6; an arc over 180 degrees
// says so under the mode.
Report arcCentreReport(ArcMode mode, bool longArc, const std::array<std::string, 7>& shown);

// The I and J calculator behind its window. Its fields "Text1(0)" to "Text1(6)" are
// X start, Y start, X end, Y end, radius, I and J. It keeps the mode, whether the arc
// runs over half a turn, the entries as typed, the point labels of the sketch and
// whether I and J stand for the entries now.
class ArcCentreCalculator {
public:
    using Fields = std::array<std::string, 7>;

    // `unit`: the unit the points and radius are in, the one the user works in.
    explicit ArcCentreCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // Field `field` was entered: its caption turns bold.
    Reply enter(int field) const;
    // Field `field` was left: a start, end or radius field shows its number (its value
    // kept whole); leaving a Y writes its point beside the sketch.
    Reply leave(int field, const Fields& texts);
    // A mode was chosen: in "Find Radius" the points are shut off and I is the first entry.
    Reply chooseMode(ArcMode mode);
    // The box for the arc over half a turn: the point labels change places, and I and J
    // standing on the screen are worked out again for the arc it asks for.
    Reply chooseLongArc(bool on, const Fields& texts);
    // The box "R word": the copied block gives the radius instead of I and J.
    void chooseRWord(bool on) { rWord_ = on; }
    // Calc: I and J from the points and radius, or the radius from I and J.
    Reply calculate(const Fields& texts);
    Reply clear();
    // The part-program block to copy; empty when there is none.
    std::string block(const Fields& texts) const;
    Report report(const Fields& texts) const;

    ArcMode mode() const { return mode_; }
    bool longArc() const { return longArc_; }
    // The field the focus goes to first: I in the "Find Radius" mode, else X start.
    std::string firstField() const;
    // Whether the move the sketch shows starts at its upper end: the short clockwise arc
    // and the long counter-clockwise one do, the others start at the right end.
    bool startsUpper() const { return (mode_ == ArcMode::G02) != longArc_; }

private:
    Reply resultsMarked(bool on) const;

    ArcMode mode_ = ArcMode::G02;
    bool longArc_ = false;
    bool rWord_ = false;
    bool found_ = false; // I and J are shown for the entries
    LengthUnit unit_;
    ArcEntries entries_;
    std::string upper_; // the label at the upper end of the sketched arc
    std::string right_; // the label at its right end
};

} // namespace qm
