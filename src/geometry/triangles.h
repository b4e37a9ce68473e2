#pragma once

#include "common/numberformat.h"

#include "common/report.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The title that puts the triangle window in right-angle mode; any other title is
// the oblique mode.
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

// A 5-inch sine bar set to Angle C. When `message` is set the angle was refused and
// the rest is empty.
struct SineBar {
    std::string height;
    std::vector<std::string> blocks;
    bool riser = false;
    std::string message;
};
SineBar sineBar(std::string_view angleCText);

// The printed right-angle solution: the sketch with its values, then the sine bar
// when blocks were worked out.
Report rightTriangleReport(const TriangleTexts& shown, const SineBar& bar);

} // namespace qm
