#pragma once

#include "common/numberformat.h"

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The window's title in each mode.
inline constexpr const char* kRightTriangleTitle = "Right Angle Triangles";
inline constexpr const char* kObliqueTriangleTitle = "Oblique Angle Triangles";

inline constexpr const char* kTriangleMessageTitle = "Wait a Minute !";
inline constexpr const char* kNotATriangle = " The Values Given Cannot Form a Triangle ";
inline constexpr const char* kTriangleTooLarge = " The Results Are Too Large to Show ";

// Every side and angle field shows its number this way.
inline constexpr const char* kTrianglePattern = kLengthPattern;

// The texts of the six fields and of the six labels on the sketch.
struct TriangleTexts {
    std::string sideA, sideB, sideC, angleA, angleB, angleC;
    std::string labelSideA, labelSideB, labelSideC, labelAngleA, labelAngleB, labelAngleC;
};

// What the window shows after a solve. When `message` is set the triangle could not
// be worked out: `texts` are the texts given, untouched, and the message says why.
struct TriangleSolution {
    TriangleTexts texts;
    std::string message;
};

// Solves from the two given values (greater than 0) of the first of the nine
// right-angle cases; Angle A is the right angle. With `dms` the three angle fields
// are first read as D.MMSS and rewritten in decimal degrees.
TriangleSolution solveRightTriangle(const TriangleTexts& entered, bool dms);

// Solves from Side A and two angles, or finds the third angle from two.
TriangleSolution solveObliqueTriangle(const TriangleTexts& entered, bool dms);

// An angle as a sketch label shows it: " 30.3000  dms" for 30.5 degrees.
std::string dmsLabel(double degrees);

// A gauge-block stack in ten-thousandths of an inch: two small blocks for the last
// digits, one from the 0.050 series, and the whole inches. `riser` is set when the
// stack is 0.2000 higher than the height asked for, as a height under 0.1000 or a
// remainder the small blocks overshoot needs.
struct BlockStack {
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0;
    bool riser = false;
};
BlockStack selectBlocks(double tenThousandths);
// The entries of the block list, smallest block first.
std::vector<std::string> listedBlocks(const BlockStack& stack);

inline constexpr const char* kRiserNote = "Stack includes 0.2000 riser";

// A stack from the 103-piece metric set (1.005; 1.01 to 1.49 by 0.01; 0.5 to 24.5 by
// 0.5; 25, 50, 75 and 100 mm) for a height in micrometres rounded to the set's 5 µm:
// the blocks in µm, chosen from the smallest decimal place up. A height the set cannot
// reach from below stands on a 5 mm riser.
struct MetricStack {
    std::vector<double> blocks;
    bool riser = false;
};
MetricStack selectMetricBlocks(double micrometres);
inline constexpr const char* kMetricRiserNote = "Stack includes 5.000 riser";

// The sine bars offered: 5 and 10 inch, or 100 and 200 mm.
struct SineBarSize {
    double length;
    const char* caption; // in the list and on the button: "5 in"
    const char* name;    // in messages and the report: "5 inch"
};
const std::vector<SineBarSize>& sineBarSizes(LengthUnit unit);

// A sine bar set to Angle C. When `message` is set the angle was refused and the rest
// is empty.
struct SineBar {
    std::string height;
    std::vector<std::string> blocks;
    bool riser = false;
    std::string riserNote;
    std::string name = "5 inch"; // the bar, as the report names it
    std::string message;
};
SineBar sineBar(std::string_view angleCText,
                const SineBarSize& size = sineBarSizes(LengthUnit::Inch)[0],
                LengthUnit unit = LengthUnit::Inch);

// The printed right-angle solution: the sketch with its values, then the sine bar
// when blocks were worked out.
Report rightTriangleReport(const TriangleTexts& shown, const SineBar& bar);

// The two triangles the window solves: a right-angle one (Angle A the right angle,
// with the sine bar for Angle C) or an oblique one.
enum class TriangleMode { RightAngle, Oblique };

// The mode a menu command opens the window in.
TriangleMode triangleModeFor(std::string_view command);

// The texts of the six entry fields.
struct TriangleFields {
    std::string sideA, sideB, sideC, angleA, angleB, angleC;
};

// The triangle calculator behind its window: it takes the field texts with each act and
// answers with what the window shows. It keeps the mode, the texts of the sketch labels,
// whether the gauge-block strip shows and the sine bar last worked out.
class TrianglesCalculator {
public:
    enum class Field { SideA, SideB, SideC, AngleA, AngleB, AngleC };

    // `unit`: the unit the sides are in, the one the user works in.
    explicit TrianglesCalculator(LengthUnit unit = LengthUnit::Inch);
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // The window's first caption and the sketch labels' first texts.
    Reply start() const;
    // A menu command sets the mode: the caption, Angle A and its label; the blocks hide.
    Reply prepare(TriangleMode mode);
    TriangleMode mode() const { return mode_; }
    // Where Enter and leaving Side C go: Angle B beside the right angle, else Angle A.
    Field afterSideC() const;

    // A field was entered: its sketch label turns red while it has the focus.
    Reply enter(Field field) const;
    // A field was left: its leave rule; leaving Angle C solves. `dms`: angles are typed
    // as D.MMSS.
    Reply leave(Field field, const TriangleFields& texts, bool dms);
    // Degrees or DMS chosen: the entries start again at Side A.
    Reply chooseUnits() const;
    // The sine bar chosen and its gauge blocks for Angle C, or why it cannot be set.
    Reply sineBar(std::string_view angleC);
    // Another sine bar from the list: the button names it, the old blocks go.
    Reply chooseSineBar(int index);
    Reply clear();
    // Whether the blocks strip shows beside the triangle.
    bool blocksShown() const { return blocksShown_; }

    // Only the right-angle triangle has a report; the oblique one just asks.
    bool hasReport() const { return mode_ == TriangleMode::RightAngle; }
    Report report(const TriangleFields& texts) const;

private:
    Reply calculate(const TriangleFields& texts, bool dms);
    TriangleTexts withLabels(const TriangleFields& texts) const;

    // The list of sine bars for the unit in use, the first chosen.
    Reply sineBarList();

    LengthUnit unit_;
    int sineBarIndex_ = 0;
    LengthUnit listedUnit_ = LengthUnit::None; // the unit the bars on offer are for
    TriangleMode mode_ = TriangleMode::RightAngle;
    std::array<std::string, 6> labels_;
    SineBar bar_;
    bool blocksShown_ = false;
};

} // namespace qm
