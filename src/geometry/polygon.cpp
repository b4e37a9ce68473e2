#include "geometry/polygon.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/evaluator.h"
#include "common/numberformat.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr const char* kResultPattern = kLengthPattern;
// Past this many sides the drawing is a circle to the eye; it keeps drawing quick.
constexpr float kMostDrawnSides = 3600;

} // namespace

std::string polygonSidesText(std::string_view text) {
    return standardText(std::floor(fieldNumber(text)));
}

bool polygonHasSides(std::string_view sidesText) {
    return fieldNumber(sidesText) >= 3;
}

PolygonSolution solvePolygon(std::string_view sidesText, std::string_view flatsText) {
    PolygonSolution out;
    if (!polygonHasSides(sidesText)) {
        out.tooFewSides = true;
        return out;
    }
    const float count = static_cast<float>(fieldNumber(sidesText));
    const float sides = std::nearbyint(count);
    // The count, the half angle, the flats and both results are held in single
    // precision; the arithmetic between them is double, so that only the held values
    // carry a single's rounding into the last shown decimal.
    const float theta = static_cast<float>(DegToRad(360.0 / count / 2));
    const float flats = static_cast<float>(fieldNumber(flatsText));
    const double half = flats / 2.0;
    const float diameter = static_cast<float>(half / std::cos(double(theta)) * 2);
    const float side = static_cast<float>(diameter / 2.0 * std::sin(double(theta)) * 2);
    if (!std::isfinite(diameter) || !std::isfinite(side))
        return out;
    out.ok = true;
    out.diameter = applyPattern(diameter, kResultPattern);
    out.side = applyPattern(side, kResultPattern);
    out.barDiameter = diameter;
    out.flats = flats;
    out.sides = static_cast<int>(std::min(sides, kMostDrawnSides));
    return out;
}

std::vector<PolygonPoint> polygonPath(float barDiameter, int sides) {
    std::vector<PolygonPoint> path;
    if (sides < 1)
        return path;
    const double d = barDiameter;
    path.push_back({d, 0});
    // Whole steps, so that rounding never loses the corner that closes the polygon.
    for (int i = 0; i <= sides; ++i) {
        const double t = 360.0 * i / sides;
        path.push_back({d * std::sin(DegToRad(t + 90)), -d * std::cos(DegToRad(t - 90))});
    }
    path.push_back({0, 0});
    return path;
}

} // namespace qm
