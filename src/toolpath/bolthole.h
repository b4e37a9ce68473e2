#pragma once

#include "common/numberformat.h"

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// How a co-ordinate and an angle are shown in the fields, the grid and the report.
inline constexpr const char* kBoltCoordinatePattern = kLengthPattern;
inline constexpr const char* kBoltAnglePattern = kRatePattern;

// The texts of the bolt-hole fields a calculation reads.
struct BoltHoleFields {
    std::string xCentre;
    std::string yCentre;
    std::string radius;
    std::string holes;
    std::string start;
    std::string end;
};

struct BoltHole {
    double x = 0;
    double y = 0;
    double angle = 0; // degrees, counter-clockwise from +X
    // The hole mark's centre in the drawing, about the circle's centre, y downward.
    double markX = 0;
    double markY = 0;
    std::string xText;
    std::string yText;
    std::string angleText;
};

struct BoltHolePattern {
    bool ok = false; // false: the entries do not make a pattern
    double radius = 0;
    double markRadius = 0;
    // The drawing's user scale, its origin in the middle: width and height.
    double drawingWidth = 0;
    double drawingHeight = 0;
    std::vector<BoltHole> holes;
    std::string span;  // the angular span for "Length of Arc"
    std::string end;   // the last hole's angle
    std::string angle; // the step between holes; empty for one hole
};

// Settles the step, end and span of the pattern the fields describe and lists every
// hole. An equal start and end, or an end of 0 or less, means a full circle; a span
// under 360 with more than one hole is an arc with a hole at each end, and a negative
// span runs clockwise. The centre and radius are lengths in `unit` (a length typed with
// its own unit is converted); the count and angles are plain numbers.
BoltHolePattern Calc(const BoltHoleFields& fields, LengthUnit unit = LengthUnit::Inch);

// What the fields show once left.
// The radius: a trailing "D" or "d" marks a diameter, which is halved.
std::string radiusFieldText(std::string_view text, LengthUnit unit = LengthUnit::Inch);
// The hole count: the leading number rounded down, as a plain integer.
std::string holeCountFieldText(std::string_view text);
// The start angle: reformatted, not evaluated.
std::string startFieldText(std::string_view text);
// The end angle an "Angle Between" step gives: step × (holes − 1) + start, written
// with a leading blank when it is not negative.
std::string endForStep(std::string_view step, std::string_view holes, std::string_view start);

// The first and last hole rows of a grid of `rowCount` rows (heading first, blank
// row last) that a mouse selection from `pressRow` to `releaseRow` covers, in either
// direction; first > last when it covers none.
struct RowRange {
    int first;
    int last;
    bool empty() const { return first > last; }
};
RowRange coveredHoleRows(int pressRow, int releaseRow, int rowCount);

// One part-program line from the X and Y cells of a grid row: "X 1.2345 Y -0.5000 ".
// The sign of a negative cell is written against its digits so the word reads as one.
std::string programLine(std::string_view xCell, std::string_view yCell);

// Lines joined by carriage return and line feed, with no line end after the last.
std::string joinLines(const std::vector<std::string>& lines);

// The texts the report prints, as the window shows them.
struct BoltHoleReportFields {
    BoltHoleFields entries;
    std::string angle;
    std::string span;
    std::string slugCaption; // empty when the drill-out caption is not showing
};

// The solution report: the entries, every hole and a drawing of the pattern.
Report boltHoleReport(const BoltHoleReportFields& fields, const std::vector<BoltHole>& holes);

// The holes above which the report warns that it runs over several pages.
inline constexpr std::size_t kBoltHolesOnOnePage = 20;

struct SlugRing;

// The bolt-hole calculator behind its window: it takes the field texts with each act
// and answers with what the window shows. It keeps the holes of the last calculation,
// whether leaving the Y centre calculates (after the drill-out dialog) and the drill-out
// caption.
class BoltHoleCalculator {
public:
    enum class Field { XCentre, YCentre, Radius, Holes, Start, End, Angle, Span };

    // `unit`: the unit the centre and radius are in, the one the user works in.
    explicit BoltHoleCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // A field was left: its leave rule, and the calculation that leaving it starts.
    // `angle` is the step between holes, read only when it is the field left.
    Reply leave(Field field, const BoltHoleFields& texts, std::string_view angle);
    // Enter in the end angle, or a field that completes the pattern: lists the holes, or
    // says the entries are wrong and clears the form.
    Reply calculate(const BoltHoleFields& texts);
    Reply clear();
    // A key typed in the end angle: "X" goes on to the angle between holes, the letter
    // kept in the end field; any other key is the field's own (nothing to show).
    Reply keyInEnd(std::string_view typed, std::string_view endText) const;
    // Leaving the Y centre calculates from now until the next calculation or Clear.
    void calculateOnLeavingYCentre() { autoCalculate_ = true; }
    // The ring of holes the drill-out dialog laid out; the centre is still to come.
    Reply takeSlugRing(const SlugRing& ring);

    const std::vector<BoltHole>& holes() const { return pattern_.holes; }
    // The last pattern, for the drawing; not ok before a calculation.
    const BoltHolePattern& pattern() const { return pattern_; }
    bool warnsSeveralPages() const { return holes().size() > kBoltHolesOnOnePage; }
    Report report(const BoltHoleFields& texts, std::string_view angle, std::string_view span) const;

private:
    LengthUnit unit_;
    BoltHolePattern pattern_;
    bool autoCalculate_ = false;
    std::string slugCaption_; // empty while the drill-out caption is hidden
};

} // namespace qm
