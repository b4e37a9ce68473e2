// The triangle solver in both modes, the sine bar and its gauge blocks, and the
// printed right-angle solution.
#include "geometry/triangles.h"

#include "common/numberformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

using namespace qm;

namespace {

// Sides A, B, C then angles A, B, C, as typed.
TriangleTexts typed(std::string a, std::string b, std::string c, std::string angA, std::string angB,
                    std::string angC) {
    TriangleTexts t;
    t.sideA = std::move(a);
    t.sideB = std::move(b);
    t.sideC = std::move(c);
    t.angleA = std::move(angA);
    t.angleB = std::move(angB);
    t.angleC = std::move(angC);
    t.labelSideA = "Side A";
    t.labelSideB = "Side B";
    t.labelSideC = "Side C";
    t.labelAngleA = "Angle A";
    t.labelAngleB = "Angle B";
    t.labelAngleC = "Angle C";
    return t;
}

// Cases are shown by their names.
template <typename Case>
requires requires(const Case& k) {
    k.name;
}
std::ostream& operator<<(std::ostream& os, const Case& k) {
    return os << k.name;
}

bool sameTexts(const TriangleTexts& x, const TriangleTexts& y) {
    return x.sideA == y.sideA && x.sideB == y.sideB && x.sideC == y.sideC && x.angleA == y.angleA &&
           x.angleB == y.angleB && x.angleC == y.angleC && x.labelSideA == y.labelSideA &&
           x.labelSideB == y.labelSideB && x.labelSideC == y.labelSideC &&
           x.labelAngleA == y.labelAngleA && x.labelAngleB == y.labelAngleB &&
           x.labelAngleC == y.labelAngleC;
}

struct RightCase {
    const char* name;
    TriangleTexts given;
    const char* a;
    const char* b;
    const char* c;
    const char* angB;
    const char* angC;
};

class RightTriangleCases : public testing::TestWithParam<RightCase> {};

TEST_P(RightTriangleCases, SolvesFromTheFirstCaseGiven) {
    const RightCase& k = GetParam();
    const TriangleSolution s = solveRightTriangle(k.given, false);
    ASSERT_EQ(s.message, "");
    EXPECT_EQ(s.texts.sideA, k.a);
    EXPECT_EQ(s.texts.sideB, k.b);
    EXPECT_EQ(s.texts.sideC, k.c);
    EXPECT_EQ(s.texts.angleB, k.angB);
    EXPECT_EQ(s.texts.angleC, k.angC);
    EXPECT_EQ(s.texts.angleA, "90.0 deg");
    EXPECT_EQ(s.texts.labelSideA, k.a);
    EXPECT_EQ(s.texts.labelSideB, k.b);
    EXPECT_EQ(s.texts.labelSideC, k.c);
    EXPECT_EQ(s.texts.labelAngleA, "Angle A");
    EXPECT_EQ(s.texts.labelAngleC, dmsLabel(leadingNumber(k.angC)));
    EXPECT_EQ(s.texts.labelAngleB, dmsLabel(leadingNumber(k.angB)));
}

INSTANTIATE_TEST_SUITE_P(
    NineCases, RightTriangleCases,
    testing::Values(RightCase{"BC", typed("", "3", "5", " 90 Deg", "", ""), " 4.0000 ", " 3.0000 ",
                              " 5.0000 ", " 36.8699 ", " 53.1301 "},
                    RightCase{"AllSidesTakeBC", typed("10", "3", "5", "", "", ""), " 4.0000 ",
                              " 3.0000 ", " 5.0000 ", " 36.8699 ", " 53.1301 "},
                    RightCase{"AC", typed("3", "", "5", "", "", ""), " 3.0000 ", " 4.0000 ",
                              " 5.0000 ", " 53.1301 ", " 36.8699 "},
                    RightCase{"AB", typed("3", "4", "", "", "45", "45"), " 3.0000 ", " 4.0000 ",
                              " 5.0000 ", " 53.1301 ", " 36.8699 "},
                    RightCase{"AngleCSideC", typed("", "", "10", "", "", "30"), " 5.0000 ",
                              " 8.6603 ", " 10.0000 ", " 60.0000 ", " 30.0000 "},
                    RightCase{"AngleCSideB", typed("", "10", "", "", "", "30"), " 5.7735 ",
                              " 10.0000 ", " 11.5470 ", " 60.0000 ", " 30.0000 "},
                    RightCase{"AngleCSideA", typed("5", "", "", "", "70", "30"), " 5.0000 ",
                              " 8.6603 ", " 10.0000 ", " 60.0000 ", " 30.0000 "},
                    RightCase{"AngleBSideA", typed("5", "", "", "", "60", ""), " 5.0000 ",
                              " 8.6603 ", " 10.0000 ", " 60.0000 ", " 30.0000 "},
                    RightCase{"AngleBSideB", typed("", "10", "", "", "60", ""), " 5.7735 ",
                              " 10.0000 ", " 11.5470 ", " 60.0000 ", " 30.0000 "},
                    RightCase{"AngleBSideC", typed("", "", "10", "", "60", ""), " 5.0000 ",
                              " 8.6603 ", " 10.0000 ", " 60.0000 ", " 30.0000 "},
                    RightCase{"LargeSidesGroup", typed("3000", "4000", "", "", "", ""),
                              " 3,000.0000 ", " 4,000.0000 ", " 5,000.0000 ", " 53.1301 ",
                              " 36.8699 "}),
    [](const testing::TestParamInfo<RightCase>& info) { return std::string(info.param.name); });

TEST(RightTriangle, SketchShowsTheRoundedAngleInDms) {
    const TriangleSolution s = solveRightTriangle(typed("", "3", "5", "", "", ""), false);
    EXPECT_EQ(s.texts.labelAngleC, " 53.0748  dms");
    EXPECT_EQ(dmsLabel(30.5), " 30.3000  dms");
}

// Right-angle mode with two angles and no side, oblique mode with three sides.
TEST(TriangleSolver, ValuesThatMatchNoCaseChangeNothing) {
    const TriangleTexts angles = typed("", "", "", " 90 Deg", "60", "30");
    const TriangleTexts sides = typed("3", "4", "5", "", "", "");
    for (const TriangleSolution& s :
         {solveRightTriangle(angles, false), solveObliqueTriangle(sides, false)}) {
        EXPECT_EQ(s.message, "");
        EXPECT_TRUE(sameTexts(s.texts, s.texts.sideA.empty() ? angles : sides));
    }
}

TEST(RightTriangle, DmsAnglesAreRewrittenInDegreesBeforeSolving) {
    TriangleSolution s = solveRightTriangle(typed("", "", "10", " 90 Deg", "", "30.3"), true);
    EXPECT_EQ(s.texts.angleC, " 30.5000 ");
    EXPECT_EQ(s.texts.angleB, " 59.5000 ");

    // With no side the conversion alone shows, one blank before a number not negative.
    s = solveRightTriangle(typed("", "", "", " 90 Deg", "", "30.3"), true);
    EXPECT_EQ(s.texts.angleC, " 30.5");
    EXPECT_EQ(s.texts.angleB, " 0");
    EXPECT_EQ(s.texts.angleA, " 90");
    s = solveRightTriangle(typed("", "", "", "", "-10.3", "10.1527"), true);
    EXPECT_EQ(s.texts.angleB, "-10.5");
    EXPECT_EQ(s.texts.angleC, " 10.2575");
}

enum class Mode { Right, Oblique };

struct RefusedCase {
    const char* name;
    Mode mode;
    TriangleTexts given;
    bool dms;
    const char* message;
};

class TriangleRefusals : public testing::TestWithParam<RefusedCase> {};

TEST_P(TriangleRefusals, SayWhyAndChangeNoField) {
    const RefusedCase& k = GetParam();
    const TriangleSolution s = k.mode == Mode::Right ? solveRightTriangle(k.given, k.dms)
                                                     : solveObliqueTriangle(k.given, k.dms);
    EXPECT_EQ(s.message, k.message);
    EXPECT_TRUE(sameTexts(s.texts, k.given));
}

constexpr Mode kRight = Mode::Right;
constexpr Mode kOblique = Mode::Oblique;

INSTANTIATE_TEST_SUITE_P(
    CannotForm, TriangleRefusals,
    testing::Values(RefusedCase{"HypotenuseShorterThanB", kRight, typed("", "5", "3", "", "", ""),
                                false, kNotATriangle},
                    RefusedCase{"HypotenuseEqualToA", kRight, typed("5", "", "5", "", "", ""),
                                false, kNotATriangle},
                    RefusedCase{"AngleCOfNinety", kRight, typed("", "", "10", "", "", "90"), false,
                                kNotATriangle},
                    RefusedCase{"AngleBOverNinety", kRight, typed("2", "", "", "", "95", ""), false,
                                kNotATriangle},
                    RefusedCase{"DmsAngleOfNinety", kRight, typed("", "4", "", "", "", "89.60"),
                                true, kNotATriangle},
                    RefusedCase{"HypotenuseOverflows", kRight,
                                typed("3e38", "3e38", "", "", "", ""), false, kTriangleTooLarge},
                    RefusedCase{"TinyAngleOverflows", kRight, typed("1", "", "", "", "", "1e-40"),
                                false, kTriangleTooLarge},
                    RefusedCase{"AnglesAB180", kOblique, typed("", "", "", "100", "80", ""), false,
                                kNotATriangle},
                    RefusedCase{"AngleAOf180", kOblique, typed("10", "", "", "180", "5", ""), false,
                                kNotATriangle},
                    RefusedCase{"SideAAnglesOver180", kOblique,
                                typed("10", "", "", "120", "70", ""), false, kNotATriangle},
                    RefusedCase{"AnglesAC180", kOblique, typed("", "", "", "120", "", "60"), false,
                                kNotATriangle},
                    RefusedCase{"AnglesBCOver180", kOblique, typed("", "", "", "", "90.5", "90"),
                                false, kNotATriangle},
                    RefusedCase{"AngleBeyondSingle", kOblique, typed("", "", "", "1e39", "5", ""),
                                false, kNotATriangle},
                    RefusedCase{"DmsAnglesOf180", kOblique, typed("", "", "", "89.60", "90", ""),
                                true, kNotATriangle},
                    RefusedCase{"SidesOverflow", kOblique, typed("3e38", "", "", "10", "100", ""),
                                false, kTriangleTooLarge}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(ObliqueTriangle, SideAAndTwoAnglesGiveTheOtherSides) {
    TriangleTexts given = typed("10", "", "", "30", "60", "");
    given.labelAngleC = " Angle C ";
    const TriangleSolution s = solveObliqueTriangle(given, false);
    EXPECT_EQ(s.message, "");
    EXPECT_EQ(s.texts.sideA, " 10.0000 ");
    EXPECT_EQ(s.texts.angleA, " 30.0000 ");
    EXPECT_EQ(s.texts.sideB, " 17.3205 ");
    EXPECT_EQ(s.texts.angleB, " 60.0000 ");
    EXPECT_EQ(s.texts.sideC, " 20.0000 ");
    EXPECT_EQ(s.texts.angleC, " 90.0000 ");
    // The sketch names the solved triangle's parts by their values.
    EXPECT_EQ(s.texts.labelSideB, " 17.3205 ");
    EXPECT_EQ(s.texts.labelSideC, " 20.0000 ");
    EXPECT_EQ(s.texts.labelAngleC, " 90.0000  dms");
}

struct ThirdAngleCase {
    const char* name;
    TriangleTexts given;
    TriangleTexts expected;
};

class ObliqueThirdAngle : public testing::TestWithParam<ThirdAngleCase> {};

TEST_P(ObliqueThirdAngle, FillsTheThirdAngleAndLeavesTheSides) {
    const ThirdAngleCase& k = GetParam();
    const TriangleSolution s = solveObliqueTriangle(k.given, false);
    EXPECT_EQ(s.message, "");
    EXPECT_TRUE(sameTexts(s.texts, k.expected))
        << s.texts.angleA << "|" << s.texts.angleB << "|" << s.texts.angleC << "|"
        << s.texts.labelAngleA << "|" << s.texts.labelAngleB << "|" << s.texts.labelAngleC;
}

TriangleTexts withAngles(TriangleTexts t, const char* a, const char* b, const char* c) {
    t.angleA = a;
    t.angleB = b;
    t.angleC = c;
    t.labelAngleA = dmsLabel(leadingNumber(a));
    t.labelAngleB = dmsLabel(leadingNumber(b));
    t.labelAngleC = dmsLabel(leadingNumber(c));
    return t;
}

INSTANTIATE_TEST_SUITE_P(
    TwoAngles, ObliqueThirdAngle,
    testing::Values(
        ThirdAngleCase{"AB", typed("", "", "", "50", "60", ""),
                       withAngles(typed("", "", "", "", "", ""), "50", "60", " 70.0000 ")},
        ThirdAngleCase{"ACWithSideB", typed("", "7", "", "50", "", "60"),
                       withAngles(typed("", "7", "", "", "", ""), "50", " 70.0000 ", "60")},
        ThirdAngleCase{"BC", typed("", "", "4", "", "50.5", "60"),
                       withAngles(typed("", "", "4", "", "", ""), " 69.5000 ", "50.5", "60")}),
    [](const testing::TestParamInfo<ThirdAngleCase>& info) {
        return std::string(info.param.name);
    });

TEST(ObliqueTriangle, DmsAnglesAreConverted) {
    const TriangleSolution s = solveObliqueTriangle(typed("", "", "", "50.3", "60.15", ""), true);
    EXPECT_EQ(s.texts.angleA, " 50.5");
    EXPECT_EQ(s.texts.angleB, " 60.25");
    EXPECT_EQ(s.texts.angleC, " 69.2500 ");
    EXPECT_EQ(s.texts.labelAngleC, " 69.1500  dms");
}

// Angles whose third angle lies close to a rounding half in the last shown decimal:
// the sum of the two given angles is taken in double, only the stored angle is single.
struct NearHalfCase {
    const char* name;
    TriangleTexts given;
    bool dms;
    std::string TriangleTexts::*third;
    const char* shown;
    std::string TriangleTexts::*label;
    const char* labelShown;
};

class ObliqueNearHalves : public testing::TestWithParam<NearHalfCase> {};

TEST_P(ObliqueNearHalves, ThirdAngleRoundsFromTheDoubleSum) {
    const NearHalfCase& k = GetParam();
    const TriangleSolution s = solveObliqueTriangle(k.given, k.dms);
    EXPECT_EQ(s.message, "");
    EXPECT_EQ(s.texts.*k.third, k.shown);
    EXPECT_EQ(s.texts.*k.label, k.labelShown);
}

INSTANTIATE_TEST_SUITE_P(
    Oblique, ObliqueNearHalves,
    testing::Values(
        NearHalfCase{"DmsAB", typed("", "", "", "140.2211", "20.0209", ""), true,
                     &TriangleTexts::angleC, " 19.5944 ", &TriangleTexts::labelAngleC,
                     " 19.3540  dms"},
        NearHalfCase{"DmsABRoundsDown", typed("", "", "", "93.2236", "42.2611", ""), true,
                     &TriangleTexts::angleC, " 44.1869 ", &TriangleTexts::labelAngleA,
                     " 93.2236  dms"},
        NearHalfCase{"DmsAC", typed("", "", "", "131.5412", "", "14.3013"), true,
                     &TriangleTexts::angleB, " 33.5931 ", &TriangleTexts::labelAngleB,
                     " 33.3535  dms"},
        NearHalfCase{"DmsBC", typed("", "", "", "", "63.0757", "68.3701"), true,
                     &TriangleTexts::angleA, " 48.2506 ", &TriangleTexts::labelAngleC,
                     " 68.3701  dms"},
        NearHalfCase{"DmsSideAAndTwoAngles", typed("10", "", "", "42.4959", "1.4921", ""), true,
                     &TriangleTexts::angleC, " 135.3444 ", &TriangleTexts::labelAngleC,
                     " 135.2040  dms"},
        // 22.7582 degrees is 22 deg 45' 29.52": the label rounds up to the 30th second.
        NearHalfCase{"DegreesLabelOfHalfSecond", typed("", "", "", "135", "22.2418", ""), false,
                     &TriangleTexts::angleC, " 22.7582 ", &TriangleTexts::labelAngleC,
                     " 22.4530  dms"},
        NearHalfCase{"DegreesLabelOfHalfSecondAC", typed("", "", "", "130", "", "27.2418"), false,
                     &TriangleTexts::angleB, " 22.7582 ", &TriangleTexts::labelAngleB,
                     " 22.4530  dms"}),
    [](const testing::TestParamInfo<NearHalfCase>& info) { return std::string(info.param.name); });

TEST(ObliqueTriangle, NegativeDmsAngleIsConvertedWithItsSign) {
    const TriangleSolution s = solveObliqueTriangle(typed("", "", "", "-10.15", "60.15", ""), true);
    EXPECT_EQ(s.texts.angleA, "-10.25");
    EXPECT_EQ(s.texts.angleB, " 60.25");
    EXPECT_EQ(s.texts.angleC, " 0");
}

struct BlockCase {
    double tenThousandths;
    std::vector<std::string> listed;
    bool riser;
};

void PrintTo(const BlockCase& k, std::ostream* os) {
    *os << k.tenThousandths;
}

class GaugeBlocks : public testing::TestWithParam<BlockCase> {};

TEST_P(GaugeBlocks, ListTheStack) {
    const BlockCase& k = GetParam();
    const BlockStack stack = selectBlocks(k.tenThousandths);
    EXPECT_EQ(listedBlocks(stack), k.listed);
    EXPECT_EQ(stack.riser, k.riser);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GaugeBlocks,
    testing::Values(BlockCase{12345, {"   0.1005 ", "   0.1340 ", "   1.0000 "}, false},
                    BlockCase{6789, {"   0.1009 ", "   0.1280 ", "   0.4500 "}, false},
                    BlockCase{1500, {"   0.1500 "}, false}, BlockCase{2000, {"   0.2000 "}, false},
                    BlockCase{1234, {"   0.1004 ", "   0.1230 ", "   0.1000 "}, true},
                    BlockCase{6123.72, {"   0.1004 ", "   0.1120 ", "   0.4000 "}, false},
                    BlockCase{872.6, {"   0.1003 ", "   0.1370 ", "   0.0500 "}, true},
                    BlockCase{0, {"   0.2000 "}, true},
                    BlockCase{
                        49999, {"   0.1009 ", "   0.1490 ", "   0.7500 ", "   4.0000 "}, false}),
    [](const testing::TestParamInfo<BlockCase>& info) {
        return "Height" + std::to_string(static_cast<long>(info.param.tenThousandths * 100));
    });

// Every angle a sine bar takes gets blocks from the usual set that add up to the
// height, or to the height and the 0.2000 riser.
TEST(GaugeBlocks, EveryAngleGetsAStackOfTheHeight) {
    for (int hundredths = 0; hundredths < 9000; ++hundredths) {
        const double angle = hundredths / 100.0;
        const double r = 5 * std::sin(angle * (4 * std::atan(1.0) / 180)) * 10000;
        const BlockStack s = selectBlocks(r);
        // The list shows each block to the nearest ten-thousandth.
        const double b1 = std::nearbyint(s.b1), b2 = std::nearbyint(s.b2);
        const double b3 = std::nearbyint(s.b3);
        const double b4 = s.b4 / 10000 >= 0.1 ? std::nearbyint(s.b4) : 0;
        SCOPED_TRACE(angle);
        EXPECT_EQ(b1 + b2 + b3 + b4, std::nearbyint(r) + (s.riser ? 2000 : 0));
        EXPECT_TRUE(b1 == 0 || (b1 >= 1001 && b1 <= 1009));
        EXPECT_TRUE(b2 == 0 || (b2 >= 1010 && b2 <= 1500));
        EXPECT_EQ(std::fmod(b3, 500), 0);
        EXPECT_GE(b3, 0);
        EXPECT_LT(b3, 10000);
        EXPECT_EQ(std::fmod(b4, 10000), 0);
    }
}

// The metric set from the smallest decimal place up: 41.275 mm is 1.005 + 1.27 + 14 +
// 25; every height a 100 or 200 mm bar reaches gets a stack of blocks the set has,
// adding up to the height rounded to the set's 5 µm, on a 5 mm riser when too low.
TEST(GaugeBlocks, MetricStacks) {
    EXPECT_EQ(selectMetricBlocks(41275).blocks, (std::vector<double>{1005, 1270, 14000, 25000}));
    EXPECT_EQ(selectMetricBlocks(173205).blocks,
              (std::vector<double>{1005, 1200, 21000, 50000, 100000}));
    const MetricStack low = selectMetricBlocks(1745);
    EXPECT_TRUE(low.riser);
    EXPECT_EQ(low.blocks, (std::vector<double>{1005, 1240, 4500}));
    const auto inSet = [](double b) {
        const bool hundredths = b >= 1010 && b <= 1490 && std::fmod(b, 10) == 0;
        const bool halves = b >= 500 && b <= 24500 && std::fmod(b, 500) == 0;
        const bool big = b == 25000 || b == 50000 || b == 75000 || b == 100000;
        return b == 1005 || hundredths || halves || big;
    };
    for (const double bar : {100.0, 200.0})
        for (int hundredths = 1; hundredths < 9000; ++hundredths) {
            const double micrometres =
                bar * std::sin(hundredths / 100.0 * (4 * std::atan(1.0) / 180)) * 1000;
            const MetricStack stack = selectMetricBlocks(micrometres);
            SCOPED_TRACE(testing::Message() << bar << " mm at " << hundredths / 100.0);
            double sum = 0;
            for (const double block : stack.blocks) {
                EXPECT_TRUE(inSet(block)) << block;
                sum += block;
            }
            EXPECT_EQ(sum, std::nearbyint(micrometres / 5) * 5 + (stack.riser ? 5000 : 0));
            // The set has one of each block, so none is used twice.
            EXPECT_EQ(std::adjacent_find(stack.blocks.begin(), stack.blocks.end()),
                      stack.blocks.end());
        }
}

TEST(SineBar, ThirtyDegrees) {
    const SineBar bar = sineBar(" 30.0000 ");
    EXPECT_EQ(bar.message, "");
    EXPECT_EQ(bar.height, " 2.50000");
    EXPECT_EQ(bar.blocks, (std::vector<std::string>{"   0.5000 ", "   2.0000 "}));
    EXPECT_FALSE(bar.riser);
}

TEST(SineBar, LowAngleNeedsTheRiser) {
    const SineBar bar = sineBar("1");
    EXPECT_EQ(bar.height, " .08726");
    EXPECT_EQ(bar.blocks, (std::vector<std::string>{"   0.1003 ", "   0.1370 ", "   0.0500 "}));
    EXPECT_TRUE(bar.riser);
}

TEST(SineBar, AnglesOutsideItsRangeAreRefused) {
    for (const char* angle : {" 90.0000 ", "135", "-5"}) {
        const SineBar bar = sineBar(angle);
        EXPECT_NE(bar.message, "") << angle;
        EXPECT_TRUE(bar.blocks.empty());
        EXPECT_EQ(bar.height, "");
    }
    EXPECT_EQ(sineBar("90").message, " A 5 inch Sine Bar Cannot be Set to 90.0000 deg ");
}

std::vector<std::string> reportLines(const TriangleTexts& t, const SineBar& bar) {
    return transcript(rightTriangleReport(t, bar));
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TriangleReport, SketchWithValuesThenTheBlocks) {
    const TriangleSolution s = solveRightTriangle(typed("", "3", "5", "", "", ""), false);
    const SineBar bar = sineBar("1");
    const auto lines = reportLines(s.texts, bar);
    const std::string pad19(19, ' ');
    const std::string pad34(34, ' ');
    const std::vector<std::string> expected = {
        "",
        "",
        std::string(29, ' ') + "Right Angle Triangle Solutions",
        "",
        "",
        "",
        "line 6,1.5 6,3",
        "line 6,3 2,3",
        "line 2,3 6,1.5",
        "@4,3.1  3.0000 ",
        "@1.25,3.1  53.1301  deg",
        "@1.15,3.325 (  53.0748  dms )",
        "@6.1,2.95 90 deg",
        "@6.1,2.25  4.0000 ",
        "@6.1,1.325  36.8699  deg",
        "@6.1,1.55 (  36.5212  dms )",
        "@3.315,2.125  5.0000 ",
        "",
        "@1.25,3.5 ",
        pad19 + "The Height for a 5 inch Sine Bar at  53.0748  dms is :-   .08726",
        pad19 + "The Blocks are :-  ",
        pad34 + "   0.1003 ",
        pad34 + "   0.1370 ",
        pad34 + "   0.0500 ",
        pad34 + "Stack includes 0.2000 riser",
    };
    EXPECT_EQ(lines, expected);
}

TEST(TriangleReport, NoBlocksNoSineBarLines) {
    const TriangleTexts t = typed("", "", "", "", "", "");
    const auto lines = reportLines(t, SineBar{});
    EXPECT_TRUE(hasLine(lines, "@4,3.1 "));
    EXPECT_TRUE(hasLine(lines, "@1.25,3.1  deg"));
    EXPECT_EQ(lines.back(), "");
    EXPECT_FALSE(hasLine(lines, "@1.25,3.5 "));
}

} // namespace

namespace qm {
namespace {

using Field = TrianglesCalculator::Field;

TEST(TrianglesCalculator, EachModeHasItsCaptionAngleAAndRoute) {
    struct Case {
        const char* command;
        TriangleMode mode;
        const char* caption;
        const char* angleA;
        const char* angleALabel;
        Field afterSideC;
        bool report;
    };
    const Case cases[] = {
        {"mnutrigright", TriangleMode::RightAngle, "Right Angle Triangles", " 90 Deg", " 90 deg ",
         Field::AngleB, true},
        {"mnutrigobliqe", TriangleMode::Oblique, "Oblique Angle Triangles", "", " Angle A ",
         Field::AngleA, false},
    };
    for (const Case& c : cases) {
        TrianglesCalculator calc;
        EXPECT_EQ(triangleModeFor(c.command), c.mode) << c.command;
        const Reply reply = calc.prepare(c.mode);
        EXPECT_EQ(*reply.title, c.caption);
        EXPECT_EQ(*reply.textOf("txtanglea"), c.angleA) << c.caption;
        EXPECT_EQ(*reply.textOf("pctlblaa"), c.angleALabel) << c.caption;
        EXPECT_FALSE(*reply.visibleOf("Frame3D3"));
        EXPECT_EQ(calc.afterSideC(), c.afterSideC) << c.caption;
        EXPECT_EQ(calc.hasReport(), c.report) << c.caption;
        const Reply left = calc.leave(Field::SideC, {"", "", "", "", "", ""}, false);
        EXPECT_EQ(left.focus, c.afterSideC == Field::AngleB ? "txtangleb" : "txtanglea");
    }
}

TEST(TrianglesCalculator, LeavingASideShowsItOnTheSketch) {
    TrianglesCalculator calc;
    EXPECT_EQ(*calc.enter(Field::SideB).colorOf("pctlblsb"), kReplyRed);
    const Reply reply = calc.leave(Field::SideB, {"", "1,200", "", "", "", ""}, false);
    EXPECT_EQ(*reply.colorOf("pctlblsb"), kReplyBlack);
    EXPECT_EQ(*reply.textOf("txtsideb"), " 1,200.0000 ");
    EXPECT_EQ(*reply.textOf("pctlblsb"), " 1,200.0000 ");
    EXPECT_TRUE(reply.focus.empty());
    const Reply empty = calc.leave(Field::SideA, {"", "", "", "", "", ""}, false);
    EXPECT_TRUE(empty.texts.empty());
}

TEST(TrianglesCalculator, LeavingAngleCSolvesTheRightTriangle) {
    TrianglesCalculator calc;
    calc.prepare(TriangleMode::RightAngle);
    const Reply reply = calc.leave(Field::AngleC, {"", "", "1200", " 90 Deg", "", "30"}, false);
    EXPECT_FALSE(reply.message);
    EXPECT_TRUE(*reply.visibleOf("cmd5sine"));
    EXPECT_EQ(*reply.textOf("txtsidea"), " 600.0000 ");
    EXPECT_EQ(*reply.textOf("txtangleb"), " 60.0000 ");
    EXPECT_EQ(*reply.textOf("txtanglea"), "90.0 deg");
    EXPECT_EQ(*reply.textOf("pctlblac"), " 30.0000  dms");
    EXPECT_TRUE(*reply.enabledOf("cmdprint"));
    EXPECT_EQ(reply.focus, "cmdclear");
}

TEST(TrianglesCalculator, ImpossibleValuesAreRefusedAndNothingChanges) {
    TrianglesCalculator calc;
    calc.prepare(TriangleMode::Oblique);
    const Reply reply = calc.leave(Field::AngleC, {"1", "", "", "100", "90", ""}, false);
    EXPECT_FALSE(reply.visibleOf("cmd5sine"));
    ASSERT_TRUE(reply.message);
    EXPECT_EQ(reply.message->text, " The Values Given Cannot Form a Triangle ");
    EXPECT_EQ(reply.message->title, "Wait a Minute !");
    EXPECT_FALSE(reply.textOf("txtsidea"));
    EXPECT_EQ(reply.focus, "cmdclear");
}

TEST(TrianglesCalculator, TheSineBarShowsTheBlocksOrSaysWhyNot) {
    TrianglesCalculator calc;
    const Reply bar = calc.sineBar(" 30.0000 ");
    EXPECT_TRUE(calc.blocksShown());
    EXPECT_TRUE(*bar.visibleOf("Frame3D3"));
    EXPECT_EQ(*bar.textOf("lbl5sin"), " 2.50000");
    EXPECT_EQ(bar.itemsOf("lstblocks")->size(), 2u);
    EXPECT_EQ(*bar.textOf("lblriser"), "");
    EXPECT_EQ(bar.focus, "cmdclear");

    const Reply refused = calc.sineBar("90");
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text, " A 5 inch Sine Bar Cannot be Set to 90.0000 deg ");
    EXPECT_FALSE(refused.visibleOf("Frame3D3"));
    EXPECT_TRUE(refused.focus.empty());
    EXPECT_TRUE(calc.blocksShown());
}

TEST(TrianglesCalculator, ClearKeepsTheSineBarHeightButNotItsBlocks) {
    TrianglesCalculator calc;
    calc.prepare(TriangleMode::RightAngle);
    calc.sineBar("1");
    const Reply reply = calc.clear();
    EXPECT_FALSE(calc.blocksShown());
    EXPECT_EQ(*reply.textOf("txtanglea"), "90 deg");
    EXPECT_EQ(*reply.textOf("pctlblsa"), "Side A");
    EXPECT_FALSE(reply.textOf("pctlblaa"));
    EXPECT_TRUE(reply.itemsOf("lstblocks")->empty());
    EXPECT_FALSE(reply.textOf("lbl5sin"));
    EXPECT_FALSE(*reply.enabledOf("cmdprint"));
    EXPECT_EQ(reply.focus, "txtsidea");
    const std::vector<std::string> lines = transcript(calc.report({"", "", "", "", "", ""}));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("The Blocks are") != std::string::npos;
                            }),
              0);

    calc.prepare(TriangleMode::Oblique);
    EXPECT_EQ(*calc.clear().textOf("pctlblaa"), "Angle A");
    EXPECT_EQ(calc.chooseUnits().focus, "txtsidea");
}

} // namespace
} // namespace qm
