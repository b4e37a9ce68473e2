#include "stock/materialweight.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "stock/money.h"
#include "common/numberformat.h"

#include <cmath>
#include <limits>

namespace qm {

namespace {

const std::string kWidth = "Width : ";
const std::string kHeight = "Height : ";
const std::string kLength = "Length : ";
const std::string kDiameter = "Diameter : ";
const std::string kAcrossFlats = "Distance \r\nAcross Flats ";
const std::string kWall = "Wall :\r\nThickness  ";

// Area factors of the hexagon and octagon on (flats / 2) squared.
constexpr double kHexagonFactor = 3.464;
constexpr double kOctagonFactor = 3.314;

// Stores a value in single precision; a value beyond its range becomes infinite.
float toSingle(double value) {
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

double pi() {
    return 4 * std::atan(1.0);
}

double square(double x) {
    return x * x;
}

} // namespace

const std::vector<std::string>& shapeNames() {
    static const std::vector<std::string> kNames = {
        "Rectangular", "Round", "Hexagonal", "Octagonal", "Round Tube", "Square Tube", "Angle",
    };
    return kNames;
}

std::vector<ShapeInput> shapeInputs(int shape) {
    switch (shape) {
    case kRound:
        return {{0, kDiameter}, {1, kLength}};
    case kHexagonal:
    case kOctagonal:
        return {{0, kAcrossFlats}, {1, kLength}};
    case kRoundTube:
        return {{0, kDiameter}, {1, kLength}, {2, kWall}};
    case kSquareTube:
        return {{0, kWidth}, {1, kHeight}, {2, kLength}, {3, kWall}};
    case kAngle:
        return {{0, kWidth}, {1, kWall}, {2, kLength}};
    case kRectangular:
    default:
        return {{0, kWidth}, {1, kHeight}, {2, kLength}};
    }
}

float barVolume(int shape, const Dimensions& dims) {
    const double a = dims[0], b = dims[1], c = dims[2], d = dims[3];
    switch (shape) {
    case kRound:
        return toSingle(pi() * square(a / 2) * b);
    case kHexagonal:
        return toSingle(square(a / 2) * kHexagonFactor * b);
    case kOctagonal:
        return toSingle(square(a / 2) * kOctagonFactor * b);
    case kRoundTube: {
        const double radius = a / 2;
        return toSingle(pi() * (square(radius) - square(radius - c)) * b);
    }
    case kSquareTube:
        return toSingle(a * b * c - (a - 2 * d) * (b - 2 * d) * c);
    case kAngle:
        return toSingle(((a - b) * b + a * b) * c);
    case kRectangular:
    default:
        return toSingle(a * b * c);
    }
}

std::string wallProblem(int shape, const Dimensions& dims) {
    switch (shape) {
    case kRoundTube:
        if (dims[2] > dims[0] / 2)
            return " The wall can not be thicker than half the diameter. ";
        break;
    case kSquareTube:
        if (2 * dims[3] > dims[0] || 2 * dims[3] > dims[1])
            return " The wall can not be thicker than half the width or the height. ";
        break;
    case kAngle:
        if (dims[1] > dims[0])
            return " The wall can not be thicker than the width of the leg. ";
        break;
    default:
        break;
    }
    return {};
}

WeightResult calcWeight(int shape, const WeightFields& fields,
                        std::optional<std::string_view> densityText) {
    WeightResult result;
    result.fields = fields;
    if (!densityText)
        return result;
    result.ran = true;

    Dimensions dims{};
    for (const ShapeInput& input : shapeInputs(shape))
        dims[input.field] = toSingle(fieldNumber(fields[input.field]));
    result.message = wallProblem(shape, dims);
    if (!result.message.empty())
        return result;

    const float volume = barVolume(shape, dims);
    const float weight = toSingle(fieldNumber(*densityText) * volume);
    const auto cost = Money::fromDouble(weight * fieldNumber(fields[kPriceField]));
    // Sizes beyond any real bar: no numbers rather than overflowed ones.
    if (!std::isfinite(volume) || !std::isfinite(weight) || !cost)
        return result;

    result.volumeValue = volume;
    result.weight = applyPattern(weight, " ##,##0.000") + " lbs ";
    result.volume = applyPattern(volume, kRatePattern) + " cu.ins ";
    for (int i = 0; i < kDimensionFields; ++i)
        result.fields[i] = applyPattern(std::string_view(fields[i]), " ##,##0.000 ");
    result.fields[kPriceField] = applyPattern(std::string_view(fields[kPriceField]), " $##0.00 ");
    result.cost = applyPattern(cost->toDouble(), " $#,##0.00 ");
    return result;
}

} // namespace qm
