#include "common/entrytext.h"
#include "common/numberformat.h"
#include "stock/materialweight.h"
#include "stock/money.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qm {
namespace {

struct VolumeCase {
    BarShape shape;
    Dimensions dims; // by field index
    float volume;
};

// Each shape with the field layout of its list entry, worked out by hand.
TEST(BarVolume, EveryShape) {
    const VolumeCase cases[] = {
        {BarShape::Rectangular, {2, 3, 4, 0}, 24},
        {BarShape::Round, {2, 12, 0, 0}, static_cast<float>(12 * M_PI)},
        {BarShape::Hexagonal, {2, 10, 0, 0}, 34.64f},
        {BarShape::Octagonal, {2, 10, 0, 0}, 33.14f},
        {BarShape::RoundTube, {2, 10, 0.25f, 0}, static_cast<float>(4.375 * M_PI)},
        {BarShape::SquareTube, {2, 3, 10, 0.25f}, 22.5f},
        {BarShape::Angle, {2, 0.25f, 10, 0}, 9.375f},
    };
    for (const VolumeCase& c : cases)
        EXPECT_FLOAT_EQ(barVolume(c.shape, c.dims), c.volume)
            << shapeNames()[static_cast<std::size_t>(c.shape)];
}

TEST(ShapeInputs, FieldsAndCaptions) {
    EXPECT_EQ(shapeNames().size(), 7u);
    const auto hexagon = shapeInputs(BarShape::Hexagonal);
    ASSERT_EQ(hexagon.size(), 2u);
    EXPECT_EQ(hexagon[0].caption, "Distance \r\nAcross Flats ");
    EXPECT_EQ(hexagon[1].caption, "Length : ");
    const auto tube = shapeInputs(BarShape::SquareTube);
    ASSERT_EQ(tube.size(), 4u);
    EXPECT_EQ(tube[3].field, 3);
    EXPECT_EQ(tube[3].caption, "Wall :\r\nThickness  ");
    const auto angle = shapeInputs(BarShape::Angle);
    ASSERT_EQ(angle.size(), 3u);
    EXPECT_EQ(angle[1].caption, "Wall :\r\nThickness  ");
    EXPECT_EQ(angle[2].caption, "Length : ");
}

WeightFields fields(const char* f0, const char* f1, const char* f2, const char* f3,
                    const char* price) {
    return {f0, f1, f2, f3, price};
}

TEST(CalcWeight, RoundCarbonSteelBar) {
    const WeightResult r = calcWeight(BarShape::Round, fields("2", "12", "", "7", "2"), "0.2833");
    ASSERT_TRUE(r.ran);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.weight, " 10.680 lbs ");
    EXPECT_EQ(r.volume, " 37.70  cu.ins ");
    EXPECT_EQ(r.cost, " $21.36 ");
    EXPECT_EQ(r.fields, fields(" 2.000 ", " 12.000 ", "", " 7.000 ", " $2.00 "));
}

TEST(CalcWeight, EmptyDimensionCountsAsZero) {
    const WeightResult r = calcWeight(BarShape::Rectangular, fields("", "2", "3", "", "0"), "0.1");
    EXPECT_EQ(r.weight, " 0.000 lbs ");
    EXPECT_EQ(r.volume, " 0.00  cu.ins ");
    EXPECT_EQ(r.cost, " $0.00 ");
}

// The fields show grouped numbers after a calculation; the next one reads them whole.
TEST(CalcWeight, GroupedLengthReadsWhole) {
    const WeightResult r = calcWeight(BarShape::RoundTube,
                                      fields(" 2.000 ", " 1,250.000 ", " 0.250 ", "", "0"), "0.1");
    EXPECT_EQ(r.volume, " 1,718.06  cu.ins ");
}

TEST(CalcWeight, NoMaterialDoesNothing) {
    const WeightResult r =
        calcWeight(BarShape::Round, fields("2", "12", "", "", "1"), std::nullopt);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.fields[0], "2");
    EXPECT_EQ(r.weight, kBlankResult);
}

struct WallCase {
    BarShape shape;
    WeightFields fields;
    bool refused;
};

TEST(CalcWeight, WallsThickerThanTheSectionAreRefused) {
    const WallCase cases[] = {
        {BarShape::RoundTube, fields("2", "10", "1.01", "", "0"), true},
        {BarShape::RoundTube, fields("2", "10", "1", "", "0"), false}, // a solid bar
        {BarShape::SquareTube, fields("2", "1", "10", "0.6", "0"), true},
        {BarShape::SquareTube, fields("1", "2", "10", "0.6", "0"), true},
        {BarShape::SquareTube, fields("2", "1", "10", "0.5", "0"), false},
        {BarShape::Angle, fields("2", "2.5", "10", "", "0"), true},
        {BarShape::Angle, fields("2", "2", "10", "", "0"), false},
    };
    for (const WallCase& c : cases) {
        const WeightResult r = calcWeight(c.shape, c.fields, "0.3");
        EXPECT_EQ(!r.message.empty(), c.refused)
            << shapeNames()[static_cast<std::size_t>(c.shape)] << " " << c.fields[2];
        if (c.refused) {
            EXPECT_EQ(r.weight, kBlankResult);
            EXPECT_EQ(r.volume, kBlankResult);
            EXPECT_EQ(r.cost, kBlankResult);
        }
    }
}

TEST(CalcWeight, SizesBeyondRangeShowNothing) {
    const WeightResult r = calcWeight(BarShape::Round, fields("1e30", "1e30", "", "", "1"), "0.3");
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.weight, kBlankResult);
    EXPECT_EQ(r.volume, kBlankResult);
    EXPECT_EQ(r.cost, kBlankResult);
}

std::vector<BarWeightCalculator::Material> densities() {
    return {{"Aluminium", "0.098"}, {"Carbon Steel 1045", "0.2833"}};
}

TEST(BarWeightCalculator, StartsWithEveryShapeAndTheFirstMaterial) {
    BarWeightCalculator calc;
    const Reply reply = calc.start(densities());
    EXPECT_EQ(*reply.itemsOf("Combo2"), shapeNames());
    EXPECT_EQ(*reply.chosenOf("Combo2"), 0);
    EXPECT_EQ(*reply.itemsOf("Combo1"),
              (std::vector<std::string>{"Aluminium", "Carbon Steel 1045"}));
    EXPECT_EQ(*reply.chosenOf("Combo1"), 0);
    EXPECT_EQ(*BarWeightCalculator().start({}).chosenOf("Combo1"), -1);
}

struct ShapeLayoutCase {
    BarShape shape;
    std::vector<bool> shown; // Text1(1) to Text1(3)
    const char* firstCaption;
};

TEST(BarWeightCalculator, LeavingTheShapeListLaysOutItsFields) {
    const ShapeLayoutCase cases[] = {
        {BarShape::Rectangular, {true, true, false}, "Width : "},
        {BarShape::Round, {true, false, false}, "Diameter : "},
        {BarShape::Hexagonal, {true, false, false}, "Distance \r\nAcross Flats "},
        {BarShape::RoundTube, {true, true, false}, "Diameter : "},
        {BarShape::SquareTube, {true, true, true}, "Width : "},
        {BarShape::Angle, {true, true, false}, "Width : "},
    };
    for (const ShapeLayoutCase& c : cases) {
        BarWeightCalculator calc;
        const Reply reply = calc.leaveShapeList(static_cast<int>(c.shape));
        const std::string what = shapeNames()[static_cast<std::size_t>(c.shape)];
        EXPECT_EQ(calc.shape(), c.shape) << what;
        EXPECT_EQ(*reply.textOf("Label1(0)"), c.firstCaption) << what;
        for (int i = 1; i <= 3; ++i) {
            const std::string field = "Text1(" + std::to_string(i) + ")";
            EXPECT_EQ(*reply.visibleOf(field), c.shown[static_cast<std::size_t>(i - 1)])
                << what << " " << field;
        }
        EXPECT_EQ(reply.focus, "Text1(0)") << what;
    }
}

TEST(BarWeightCalculator, LeavingThePriceWeighsTheBar) {
    BarWeightCalculator calc;
    calc.start(densities());
    const Reply reply = calc.leave(kPriceField, fields("2", "12", "", "", "2"), 1,
                                   static_cast<int>(BarShape::Round));
    EXPECT_EQ(*reply.textOf("Label2(0)"), " 10.680 lbs ");
    EXPECT_EQ(*reply.textOf("Label2(1)"), " 37.70  cu.ins ");
    EXPECT_EQ(*reply.textOf("Text1(0)"), " 2.000 ");
    EXPECT_EQ(*reply.textOf("Text1(4)"), " $2.00 ");
    EXPECT_FALSE(reply.message);
    // Any other field only loses its bold caption.
    const Reply other = calc.leave(1, fields("2", "12", "", "", "2"), 1, 1);
    EXPECT_EQ(other.textOf("Label2(0)"), nullptr);
    ASSERT_EQ(other.bold.size(), 1u);
    EXPECT_EQ(other.bold[0], (std::pair<std::string, bool>{"Label1(1)", false}));
}

TEST(BarWeightCalculator, AWallTooThickIsAWarningAndBlankResults) {
    BarWeightCalculator calc;
    calc.start(densities());
    const Reply reply = calc.calculate(fields("2", "10", "1.01", "", "0"), 0,
                                       static_cast<int>(BarShape::RoundTube));
    ASSERT_TRUE(reply.message);
    EXPECT_EQ(reply.message->text, " The wall can not be thicker than half the diameter. ");
    EXPECT_EQ(reply.message->title, "Wait a Minute !");
    EXPECT_EQ(reply.message->icon, Message::Icon::Warning);
    EXPECT_EQ(*reply.textOf("Label2(0)"), kBlankResult);
}

TEST(BarWeightCalculator, NoMaterialNoAnswer) {
    const BarWeightCalculator calc;
    const Reply reply = calc.calculate(fields("2", "12", "", "", "2"), -1, 1);
    EXPECT_TRUE(reply.texts.empty());
    EXPECT_FALSE(reply.message);
}

TEST(BarWeightCalculator, ClearEmptiesTheFieldsAndResults) {
    const Reply reply = BarWeightCalculator().clear();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*reply.textOf("Text1(" + std::to_string(i) + ")"), "");
    EXPECT_EQ(*reply.textOf("Label3"), kBlankResult);
    EXPECT_EQ(reply.focus, "Text1(0)");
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
        {"1,250.000", 1250}, {" 6,000.0 ", 6000}, {" 12.5000 ", 12.5}, {"", 0},     {"7.5D", 7.5},
        {"- 1.5000", -1.5},  {" $5.00 ", 0},      {"12 abc", 12},      {"1,25", 0}, {"3/8", 0.375},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(fieldNumber(text), value) << text;
}

// In millimetres a bar weighs in kilograms by its volume in cubic centimetres; the
// table's pounds per cubic inch are 27.6799 times as many grams per cubic centimetre.
TEST(CalcWeight, MillimetresWeighInKilograms) {
    EXPECT_NEAR(gramsPerCubicCentimetre(1), 27.6799, 1e-4);
    const WeightResult inches = calcWeight(BarShape::Round, {"2", "12", "", "", "1"}, "0.2833");
    const WeightResult mm = calcWeight(BarShape::Round, {"50.8", "304.8", "", "", "1"}, "0.2833",
                                       LengthUnit::Millimetre);
    EXPECT_EQ(inches.weight, " 10.680 lbs ");
    EXPECT_EQ(mm.weight, " 4.844 kg ");
    EXPECT_EQ(mm.volume, " 617.78  cu.cm ");
    EXPECT_EQ(mm.cost, " $4.84 ");
}

} // namespace
} // namespace qm
