#include "common/entrytext.h"
#include "stock/materialweight.h"
#include "stock/money.h"
#include "common/numberformat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qm {
namespace {

struct VolumeCase {
    int shape;
    Dimensions dims; // by field index
    float volume;
};

// Each shape with the field layout of its list entry, worked out by hand.
TEST(BarVolume, EveryShape) {
    const VolumeCase cases[] = {
        {kRectangular, {2, 3, 4, 0}, 24},
        {kRound, {2, 12, 0, 0}, static_cast<float>(12 * M_PI)},
        {kHexagonal, {2, 10, 0, 0}, 34.64f},
        {kOctagonal, {2, 10, 0, 0}, 33.14f},
        {kRoundTube, {2, 10, 0.25f, 0}, static_cast<float>(4.375 * M_PI)},
        {kSquareTube, {2, 3, 10, 0.25f}, 22.5f},
        {kAngle, {2, 0.25f, 10, 0}, 9.375f},
    };
    for (const VolumeCase& c : cases)
        EXPECT_FLOAT_EQ(barVolume(c.shape, c.dims), c.volume) << shapeNames()[c.shape];
}

TEST(ShapeInputs, FieldsAndCaptions) {
    EXPECT_EQ(shapeNames().size(), 7u);
    const auto hexagon = shapeInputs(kHexagonal);
    ASSERT_EQ(hexagon.size(), 2u);
    EXPECT_EQ(hexagon[0].caption, "Distance \r\nAcross Flats ");
    EXPECT_EQ(hexagon[1].caption, "Length : ");
    const auto tube = shapeInputs(kSquareTube);
    ASSERT_EQ(tube.size(), 4u);
    EXPECT_EQ(tube[3].field, 3);
    EXPECT_EQ(tube[3].caption, "Wall :\r\nThickness  ");
    const auto angle = shapeInputs(kAngle);
    ASSERT_EQ(angle.size(), 3u);
    EXPECT_EQ(angle[1].caption, "Wall :\r\nThickness  ");
    EXPECT_EQ(angle[2].caption, "Length : ");
}

WeightFields fields(const char* f0, const char* f1, const char* f2, const char* f3,
                    const char* price) {
    return {f0, f1, f2, f3, price};
}

TEST(CalcWeight, RoundCarbonSteelBar) {
    const WeightResult r = calcWeight(kRound, fields("2", "12", "", "7", "2"), "0.2833");
    ASSERT_TRUE(r.ran);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.weight, " 10.680 lbs ");
    EXPECT_EQ(r.volume, " 37.70  cu.ins ");
    EXPECT_EQ(r.cost, " $21.36 ");
    EXPECT_EQ(r.fields, fields(" 2.000 ", " 12.000 ", "", " 7.000 ", " $2.00 "));
}

TEST(CalcWeight, EmptyDimensionCountsAsZero) {
    const WeightResult r = calcWeight(kRectangular, fields("", "2", "3", "", "0"), "0.1");
    EXPECT_EQ(r.weight, " 0.000 lbs ");
    EXPECT_EQ(r.volume, " 0.00  cu.ins ");
    EXPECT_EQ(r.cost, " $0.00 ");
}

// The fields show grouped numbers after a calculation; the next one reads them whole.
TEST(CalcWeight, GroupedLengthReadsWhole) {
    const WeightResult r =
        calcWeight(kRoundTube, fields(" 2.000 ", " 1,250.000 ", " 0.250 ", "", "0"), "0.1");
    EXPECT_EQ(r.volume, " 1,718.06  cu.ins ");
}

TEST(CalcWeight, NoMaterialDoesNothing) {
    const WeightResult r = calcWeight(kRound, fields("2", "12", "", "", "1"), std::nullopt);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.fields[0], "2");
    EXPECT_EQ(r.weight, kBlankResult);
}

struct WallCase {
    int shape;
    WeightFields fields;
    bool refused;
};

TEST(CalcWeight, WallsThickerThanTheSectionAreRefused) {
    const WallCase cases[] = {
        {kRoundTube, fields("2", "10", "1.01", "", "0"), true},
        {kRoundTube, fields("2", "10", "1", "", "0"), false}, // a solid bar
        {kSquareTube, fields("2", "1", "10", "0.6", "0"), true},
        {kSquareTube, fields("1", "2", "10", "0.6", "0"), true},
        {kSquareTube, fields("2", "1", "10", "0.5", "0"), false},
        {kAngle, fields("2", "2.5", "10", "", "0"), true},
        {kAngle, fields("2", "2", "10", "", "0"), false},
    };
    for (const WallCase& c : cases) {
        const WeightResult r = calcWeight(c.shape, c.fields, "0.3");
        EXPECT_EQ(!r.message.empty(), c.refused) << shapeNames()[c.shape] << " " << c.fields[2];
        if (c.refused) {
            EXPECT_EQ(r.weight, kBlankResult);
            EXPECT_EQ(r.volume, kBlankResult);
            EXPECT_EQ(r.cost, kBlankResult);
        }
    }
}

TEST(CalcWeight, SizesBeyondRangeShowNothing) {
    const WeightResult r = calcWeight(kRound, fields("1e30", "1e30", "", "", "1"), "0.3");
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.weight, kBlankResult);
    EXPECT_EQ(r.volume, kBlankResult);
    EXPECT_EQ(r.cost, kBlankResult);
}

TEST(Money, RoundsToFourDecimals) {
    EXPECT_EQ(Money::fromDouble(2.25)->units(), 22500);
    EXPECT_EQ(Money::fromDouble(1.23456)->units(), 12346);
    EXPECT_EQ(Money::fromDouble(-1.23456)->units(), -12346);
    EXPECT_DOUBLE_EQ(Money::fromDouble(144)->toDouble(), 144);
    EXPECT_FALSE(Money::fromDouble(1e16));
    EXPECT_FALSE(Money::fromDouble(INFINITY));
    EXPECT_FALSE(Money::fromDouble(NAN));
}

TEST(FieldNumber, GroupedNumbersReadWhole) {
    const std::pair<const char*, double> cases[] = {
        {"1,250.000", 1250}, {" 6,000.0 ", 6000}, {" 12.5000 ", 12.5}, {"", 0},
        {"7.5D", 7.5},       {"- 1.5000", -1.5},  {" $5.00 ", 0},      {"12 abc", 12},
        {"1,25", 0},         {"3/8", 0.375},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(fieldNumber(text), value) << text;
}

} // namespace
} // namespace qm
