#pragma once

#include "common/numberformat.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A point of the polygon drawing, in the drawing's own units (twice the true size).
struct PolygonPoint {
    double x;
    double y;
};

struct PolygonSolution {
    // False when there is no polygon to show: the results stay empty.
    bool ok = false;
    bool tooFewSides = false; // the number of sides is missing or below three
    std::string diameter;     // bar diameter required, kLengthPattern
    std::string side;         // length of one side, kLengthPattern
    float barDiameter = 0;
    float flats = 0;
    int sides = 0;
};

// The number-of-sides field once left: the whole part of its evaluated value.
std::string polygonSidesText(std::string_view text);

// Enter moves on only once the polygon has at least three sides.
bool polygonHasSides(std::string_view sidesText);

// The bar diameter and side length from the number of sides and the distance over flats.
PolygonSolution solvePolygon(std::string_view sidesText, std::string_view flatsText);

// The corners of the drawn polygon, from (D, 0) round to the start again, then the
// centre, where the last line of the drawing ends.
std::vector<PolygonPoint> polygonPath(float barDiameter, int sides);

} // namespace qm
