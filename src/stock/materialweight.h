#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Bar cross-sections, in the order of the shape list.
enum BarShape {
    kRectangular,
    kRound,
    kHexagonal,
    kOctagonal,
    kRoundTube,
    kSquareTube,
    kAngle,
};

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
std::vector<ShapeInput> shapeInputs(int shape);

// The volume of one bar in cubic inches, the dimensions given by field index.
float barVolume(int shape, const Dimensions& dims);

// Why the dimensions give no bar (a wall thicker than the section allows); empty
// when they are fine.
std::string wallProblem(int shape, const Dimensions& dims);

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
WeightResult calcWeight(int shape, const WeightFields& fields,
                        std::optional<std::string_view> densityText);

} // namespace qm
