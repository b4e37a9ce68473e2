#pragma once

#include "common/lengthunit.h"
#include "common/reply.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Bar cross-sections, in the order of the shape list.
enum class BarShape {
    Rectangular,
    Round,
    Hexagonal,
    Octagonal,
    RoundTube,
    SquareTube,
    Angle,
};

// The shape at a position of the shape list; Rectangular for one outside it.
BarShape shapeAt(int position);

// Text1(0) to Text1(3) hold the dimensions, Text1(4) the price per pound (per kilogram
// in millimetres).
inline constexpr int kDimensionFields = 4;
inline constexpr int kPriceField = 4;
using WeightFields = std::array<std::string, 5>;
using Dimensions = std::array<float, kDimensionFields>;

// What a result label shows before anything is calculated, and after Clear.
inline constexpr const char* kBlankResult = "           ";

const std::vector<std::string>& shapeNames();

// One dimension field a shape uses and the caption it takes.
struct ShapeInput {
    int field;
    std::string caption;
};

// The fields a shape uses, in field order; field 0 is always one of them.
std::vector<ShapeInput> shapeInputs(BarShape shape);

// The volume of one bar in the cube of the dimensions' unit, the dimensions given by
// field index.
float barVolume(BarShape shape, const Dimensions& dims);

// Why the dimensions give no bar (a wall thicker than the section allows); empty
// when they are fine.
std::string wallProblem(BarShape shape, const Dimensions& dims);

struct WeightResult {
    bool ran = false;    // false: no material to weigh, nothing changes
    std::string message; // said to the user; the results are then blank
    std::string weight = kBlankResult;
    std::string volume = kBlankResult;
    std::string cost = kBlankResult;
    WeightFields fields; // the field texts once calculated
    float volumeValue = 0;
};

// Weighs one bar: the shape's dimensions from the fields, the density of the chosen
// material in pounds per cubic inch (none when the table is empty) and the price in
// Text1(4). In inches the weight is in pounds, the volume in cubic inches and the price
// per pound; in millimetres the dimensions are in mm, the weight in kilograms, the
// volume in cubic centimetres and the price per kilogram.
WeightResult calcWeight(BarShape shape, const WeightFields& fields,
                        std::optional<std::string_view> densityText,
                        LengthUnit unit = LengthUnit::Inch);

// A density of the table, in pounds per cubic inch, in grams per cubic centimetre.
double gramsPerCubicCentimetre(double poundsPerCubicInch);

// The weight calculator behind its window: it keeps the materials and their densities
// and the shape the fields are laid out for, and answers each act with what the window
// shows.
class BarWeightCalculator {
public:
    // One entry of the density table: the material's name and its pounds per cubic inch.
    struct Material {
        std::string name;
        std::string density;
    };

    // `unit`: the unit the dimensions are in, the one the user works in.
    explicit BarWeightCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // The lists as the window opens: every shape, Rectangular chosen; every material,
    // the first chosen.
    Reply start(std::vector<Material> materials);
    // A field was entered or left: the left field shows its evaluated entry (a
    // dimension may carry its own length unit) and leaving the price weighs the bar of
    // the material and shape the lists show.
    Reply enter(int field) const;
    Reply leave(int field, const WeightFields& texts, int material, int shape) const;
    // The shape list was left: the fields its shape uses, with their captions, and the
    // first of them takes the focus.
    Reply leaveShapeList(int shape);
    Reply calculate(const WeightFields& texts, int material, int shape) const;
    Reply clear() const;

    BarShape shape() const { return shape_; }

private:
    LengthUnit fieldUnit(int field) const;
    Reply priceCaption() const;

    LengthUnit unit_;
    std::vector<Material> materials_;
    BarShape shape_ = BarShape::Rectangular;
};

} // namespace qm
