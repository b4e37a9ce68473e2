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

constexpr const char* kTooFewSides = "Polygon Must Have at Least Three(3) Sides";
constexpr const char* kMessageTitle = "Wait a Minute !";

constexpr const char* kFieldNames[] = {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)"};
constexpr const char* kCaptionNames[] = {"Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)"};

const std::string& textOf(const PolygonFields& texts, PolygonCalculator::Field field) {
    using Field = PolygonCalculator::Field;
    switch (field) {
    case Field::Sides:
        return texts.sides;
    case Field::Flats:
        return texts.flats;
    case Field::Diameter:
        return texts.diameter;
    case Field::Side:
        break;
    }
    return texts.side;
}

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

Reply PolygonCalculator::enter(Field field) const {
    return Reply().embolden(kCaptionNames[static_cast<int>(field)]);
}

Reply PolygonCalculator::leave(Field field, const PolygonFields& texts) {
    const int index = static_cast<int>(field);
    // The sides are a count; the rest are sizes, which may be typed in another unit.
    const LengthUnit unit = field == Field::Sides ? LengthUnit::None : unit_;
    const std::string evaluated = evaluatedText(textOf(texts, field), unit);
    Reply reply;
    reply.statusOf(readField(textOf(texts, field), unit).reason)
        .embolden(kCaptionNames[index], false);
    switch (field) {
    case Field::Sides:
        return reply.text(kFieldNames[index], polygonSidesText(evaluated));
    case Field::Flats:
        reply.text(kFieldNames[index], evaluated);
        return reply.then(calculate(texts.sides, evaluated));
    case Field::Diameter:
    case Field::Side:
        break;
    }
    return reply.text(kFieldNames[index], evaluated);
}

Reply PolygonCalculator::pressEnter(const PolygonFields& texts) const {
    if (polygonHasSides(texts.sides))
        return Reply().moveOnAsTab();
    return Reply().say({kTooFewSides, kMessageTitle}).selectAll(kFieldNames[0]);
}

Reply PolygonCalculator::calculate(const std::string& sides, const std::string& flats) {
    solution_ = solvePolygon(sides, flats);
    Reply reply;
    if (!solution_.ok) {
        reply.text(kFieldNames[2], "").text(kFieldNames[3], "");
        if (solution_.tooFewSides)
            reply.say({kTooFewSides, kMessageTitle});
        return reply;
    }
    return reply.text(kFieldNames[2], solution_.diameter).text(kFieldNames[3], solution_.side);
}

Reply PolygonCalculator::clear() {
    solution_ = {};
    Reply reply;
    for (const char* name : kFieldNames)
        reply.text(name, "");
    return reply.focusOn(kFieldNames[0]);
}

} // namespace qm
