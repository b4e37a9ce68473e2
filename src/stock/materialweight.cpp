#include "stock/materialweight.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"
#include "stock/money.h"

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

BarShape shapeAt(int position) {
    const int count = static_cast<int>(shapeNames().size());
    return position >= 0 && position < count ? static_cast<BarShape>(position)
                                             : BarShape::Rectangular;
}

std::vector<ShapeInput> shapeInputs(BarShape shape) {
    switch (shape) {
    case BarShape::Round:
        return {{0, kDiameter}, {1, kLength}};
    case BarShape::Hexagonal:
    case BarShape::Octagonal:
        return {{0, kAcrossFlats}, {1, kLength}};
    case BarShape::RoundTube:
        return {{0, kDiameter}, {1, kLength}, {2, kWall}};
    case BarShape::SquareTube:
        return {{0, kWidth}, {1, kHeight}, {2, kLength}, {3, kWall}};
    case BarShape::Angle:
        return {{0, kWidth}, {1, kWall}, {2, kLength}};
    case BarShape::Rectangular:
    default:
        return {{0, kWidth}, {1, kHeight}, {2, kLength}};
    }
}

float barVolume(BarShape shape, const Dimensions& dims) {
    const double a = dims[0], b = dims[1], c = dims[2], d = dims[3];
    switch (shape) {
    case BarShape::Round:
        return toSingle(pi() * square(a / 2) * b);
    case BarShape::Hexagonal:
        return toSingle(square(a / 2) * kHexagonFactor * b);
    case BarShape::Octagonal:
        return toSingle(square(a / 2) * kOctagonFactor * b);
    case BarShape::RoundTube: {
        const double radius = a / 2;
        return toSingle(pi() * (square(radius) - square(radius - c)) * b);
    }
    case BarShape::SquareTube:
        return toSingle(a * b * c - (a - 2 * d) * (b - 2 * d) * c);
    case BarShape::Angle:
        return toSingle(((a - b) * b + a * b) * c);
    case BarShape::Rectangular:
    default:
        return toSingle(a * b * c);
    }
}

std::string wallProblem(BarShape shape, const Dimensions& dims) {
    switch (shape) {
    case BarShape::RoundTube:
        if (dims[2] > dims[0] / 2)
            return " The wall can not be thicker than half the diameter. ";
        break;
    case BarShape::SquareTube:
        if (2 * dims[3] > dims[0] || 2 * dims[3] > dims[1])
            return " The wall can not be thicker than half the width or the height. ";
        break;
    case BarShape::Angle:
        if (dims[1] > dims[0])
            return " The wall can not be thicker than the width of the leg. ";
        break;
    default:
        break;
    }
    return {};
}

double gramsPerCubicCentimetre(double poundsPerCubicInch) {
    // 453.59237 g to the pound over 16.387064 cm3 to the cubic inch.
    return poundsPerCubicInch * (453.59237 / 16.387064);
}

WeightResult calcWeight(BarShape shape, const WeightFields& fields,
                        std::optional<std::string_view> densityText, LengthUnit unit) {
    WeightResult result;
    result.fields = fields;
    if (!densityText)
        return result;
    result.ran = true;

    Dimensions dims{};
    for (const ShapeInput& input : shapeInputs(shape))
        dims[input.field] = toSingle(fieldNumber(fields[input.field], unit));
    result.message = wallProblem(shape, dims);
    if (!result.message.empty())
        return result;

    const bool metric = unit == LengthUnit::Millimetre;
    // Millimetres: cubic millimetres to cubic centimetres, grams to kilograms.
    const float volume =
        metric ? toSingle(barVolume(shape, dims) / 1000.0) : barVolume(shape, dims);
    const double density = metric ? gramsPerCubicCentimetre(fieldNumber(*densityText)) / 1000.0
                                  : fieldNumber(*densityText);
    const float weight = toSingle(density * volume);
    const auto cost = Money::fromDouble(weight * fieldNumber(fields[kPriceField]));
    // Sizes beyond any real bar: no numbers rather than overflowed ones.
    if (!std::isfinite(volume) || !std::isfinite(weight) || !cost)
        return result;

    result.volumeValue = volume;
    result.weight = applyPattern(weight, " ##,##0.000") + (metric ? " kg " : " lbs ");
    result.volume = applyPattern(volume, kRatePattern) + (metric ? " cu.cm " : " cu.ins ");
    for (int i = 0; i < kDimensionFields; ++i)
        result.fields[i] = applyPattern(std::string_view(fields[i]), " ##,##0.000 ");
    result.fields[kPriceField] = applyPattern(std::string_view(fields[kPriceField]), " $##0.00 ");
    result.cost = applyPattern(cost->toDouble(), " $#,##0.00 ");
    return result;
}

Reply BarWeightCalculator::start(std::vector<Material> materials) {
    materials_ = std::move(materials);
    shape_ = BarShape::Rectangular;
    std::vector<std::string> names;
    names.reserve(materials_.size());
    for (const Material& material : materials_)
        names.push_back(material.name);
    return priceCaption()
        .list("Combo2", shapeNames())
        .choose("Combo2", static_cast<int>(shape_))
        .list("Combo1", std::move(names))
        .choose("Combo1", materials_.empty() ? -1 : 0);
}

LengthUnit BarWeightCalculator::fieldUnit(int field) const {
    return field < kDimensionFields ? unit_ : LengthUnit::None;
}

Reply BarWeightCalculator::priceCaption() const {
    return Reply().text(indexedControl("Label1", kPriceField),
                        unit_ == LengthUnit::Millimetre ? "Cost/kg : " : "Cost/lb : ");
}

Reply BarWeightCalculator::enter(int field) const {
    return Reply().embolden(indexedControl("Label1", field));
}

Reply BarWeightCalculator::leave(int field, const WeightFields& texts, int material,
                                 int shape) const {
    WeightFields now = texts;
    const auto at = static_cast<std::size_t>(field);
    now[at] = evaluatedText(texts[at], fieldUnit(field));
    Reply reply = Reply()
                      .statusOf(readField(texts[at], fieldUnit(field)).reason)
                      .text(indexedControl("Text1", field), now[at])
                      .embolden(indexedControl("Label1", field), false);
    if (field == kPriceField)
        reply.then(calculate(now, material, shape));
    return reply;
}

Reply BarWeightCalculator::leaveShapeList(int shape) {
    shape_ = shapeAt(shape);
    Reply reply;
    for (int i = 1; i < kDimensionFields; ++i)
        reply.show(indexedControl("Label1", i), false).show(indexedControl("Text1", i), false);
    for (const ShapeInput& input : shapeInputs(shape_))
        reply.text(indexedControl("Label1", input.field), input.caption)
            .show(indexedControl("Label1", input.field))
            .show(indexedControl("Text1", input.field));
    return reply.focusOn(indexedControl("Text1", 0));
}

Reply BarWeightCalculator::calculate(const WeightFields& texts, int material, int shape) const {
    std::optional<std::string_view> density;
    if (material >= 0 && material < static_cast<int>(materials_.size()))
        density = materials_[static_cast<std::size_t>(material)].density;
    const WeightResult result = calcWeight(shapeAt(shape), texts, density, unit_);
    Reply reply;
    if (!result.ran)
        return reply;
    if (!result.message.empty())
        reply.say(
            {result.message, "Wait a Minute !", Message::Buttons::Ok, Message::Icon::Warning});
    reply.text("Label2(0)", result.weight)
        .text("Label2(1)", result.volume)
        .text("Label3", result.cost);
    for (int i = 0; i < kDimensionFields + 1; ++i)
        reply.text(indexedControl("Text1", i), result.fields[static_cast<std::size_t>(i)]);
    return reply;
}

Reply BarWeightCalculator::clear() const {
    Reply reply = priceCaption();
    for (int i = 0; i < kDimensionFields + 1; ++i)
        reply.text(indexedControl("Text1", i), "");
    return reply.text("Label2(0)", kBlankResult)
        .text("Label2(1)", kBlankResult)
        .text("Label3", kBlankResult)
        .focusOn(indexedControl("Text1", 0));
}

} // namespace qm
