#pragma once

#include "common/numberformat.h"

#include "common/report.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

inline constexpr const char* kInterceptPattern = "##0.0000";
inline constexpr const char* kCornerPattern = kLengthPattern;
inline constexpr const char* kNoVerticalLines = "  No Vertical Lines  ";
inline constexpr const char* kNoParallelLines = "  No Parallel Lines  ";

// Line 1 from (x1, y1) to (x2, y2), line 2 from (x3, y3) to (x4, y4).
struct TwoLines {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

struct Intersection {
    const char* refusal = nullptr; // the message when the lines cannot be taken
    // Line 1 running towards +X and line 2 towards -X, whichever way they were typed:
    // the tangent directions below rest on that order.
    TwoLines lines;
    float xi = 0, yi = 0;
    std::string xText, yText;
};

// Where the two lines of fields 0 to 7 (as they stand) cross.
Intersection intersectLines(const std::array<std::string, 8>& fields);

// The user scale of the drawing, centred on the intersection; points are plotted at
// (x, -y) so that Y points up.
struct View {
    double left, top, width, height;
};
View drawingView(const Intersection& at);

struct Point {
    double x, y;
};

// One of the four corners the lines form: the cutter centre lies `distance` along
// `bisector` from the intersection, the tangent points a radius from the centre along
// `toLine2` and `toLine1`.
struct Corner {
    double bisector, distance, toLine2, toLine1;
};

struct CornerPoints {
    Point centre, onLine2, onLine1;
};

struct Tangents {
    double radius = 0;
    double theta1 = 0, theta2 = 0; // line angles, radians
    double a1 = 0, a2 = 0;         // back along line 1, along line 2
    std::array<Corner, 4> corners{};
    std::string angle1, angle2; // the angles of the lines as the fields show them
};

// The cutter of diameter `cutterDia` in each corner of the intersection.
Tangents tangentPoints(const Intersection& at, std::string_view cutterDia);

// A corner placed about `origin`, in the same axes as the corner's angles.
CornerPoints cornerPoints(const Corner& corner, double radius, Point origin);

// Centre, tangent 1 and tangent 2 as the fields show them (X, Y each).
std::array<std::string, 6> cornerTexts(const CornerPoints& points);

// The corner shown after `corner` (1 to 4, then 1 again).
int nextCorner(int corner);

// The landscape report: the texts shown in fields 0 to 18, and a schematic of the
// lines with the cutter in corner `corner`.
Report intersectionReport(const std::array<std::string, 19>& shown, const Tangents& tangents,
                          int corner);

} // namespace qm
