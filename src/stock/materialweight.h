#pragma once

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

// Text1(0) to Text1(3) hold the dimensions, Text1(4) the price per pound.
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

// The volume of one bar in cubic inches, the dimensions given by field index.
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
// material (none when the table is empty) and the price per pound in Text1(4).
WeightResult calcWeight(BarShape shape, const WeightFields& fields,
                        std::optional<std::string_view> densityText);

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

    // The lists as the window opens: every shape, Rectangular chosen; every material,
    // the first chosen.
    Reply start(std::vector<Material> materials);
    // A field was entered or left; leaving the price per pound weighs the bar of the
    // material and shape the lists show.
    Reply enter(int field) const;
    Reply leave(int field, const WeightFields& texts, int material, int shape) const;
    // The shape list was left: the fields its shape uses, with their captions, and the
    // first of them takes the focus.
    Reply leaveShapeList(int shape);
    Reply calculate(const WeightFields& texts, int material, int shape) const;
    Reply clear() const;

    BarShape shape() const { return shape_; }

private:
    std::vector<Material> materials_;
    BarShape shape_ = BarShape::Rectangular;
};

} // namespace qm
