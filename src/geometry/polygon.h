#pragma once

#include "common/lengthunit.h"
#include "common/numberformat.h"
#include "common/reply.h"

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

// The texts of the four polygon fields.
struct PolygonFields {
    std::string sides;
    std::string flats;
    std::string diameter;
    std::string side;
};

// The polygon calculator behind its window: it takes the field texts with each act and
// answers with what the window shows. It keeps the last solution, which the window draws.
class PolygonCalculator {
public:
    enum class Field { Sides, Flats, Diameter, Side };

    // `unit`: the unit the sizes are in, the one the user works in.
    explicit PolygonCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // A field was entered: its caption turns bold while it has the focus.
    Reply enter(Field field) const;
    // A field was left: its text evaluated; the number of sides is cut to a whole
    // number, and the flats solve the polygon.
    Reply leave(Field field, const PolygonFields& texts);
    // Enter moves on as Tab does, but only once the polygon has three sides.
    Reply pressEnter(const PolygonFields& texts) const;
    Reply clear();

    // The last solution; not ok before a calculation, or after one that failed.
    const PolygonSolution& solution() const { return solution_; }

private:
    Reply calculate(const std::string& sides, const std::string& flats);

    LengthUnit unit_;
    PolygonSolution solution_;
};

} // namespace qm
