#include "common/angles.h"

#include "common/numberformat.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace qm {
namespace {

struct AngleCase {
    double in;
    double out;
};

// The packed form is always shown with four decimals, which rounds the seconds.
std::string shownDms(double dms) {
    return applyPattern(dms, " ##,##0.0000 ");
}

TEST(DegToDms, PacksDegreesMinutesSeconds) {
    const struct {
        double degrees;
        const char* shown;
    } cases[] = {
        {30.5, " 30.3000 "}, {10.2575, " 10.1527 "}, {0, " 0.0000 "},
        {45, " 45.0000 "},   {0.25, " 0.1500 "},     {359.75, " 359.4500 "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownDms(DegToDms(c.degrees)), c.shown) << "degrees " << c.degrees;
    }
}

TEST(DegToDms, WorksOnSinglePrecisionDegreesAndLeavesSecondsUnrounded) {
    // 10.2575 as a float is 10.25749969482421875: 15' 26.99890...".
    EXPECT_DOUBLE_EQ(DegToDms(10.2575), 10.152699890136718);
    EXPECT_DOUBLE_EQ(DegToDms(30.5), 30.3);
}

TEST(DmsToDeg, UnpacksMinutesAndSecondsFromTheText) {
    const AngleCase cases[] = {
        {30.30, 30.5},
        {10.3, 10.5},
        {45, 45},
        {0, 0},
        {10.1527, 10.2575},
        {10.15273, 10.2575}, // a fifth decimal is not part of the packed form
        {10.0001, 10 + 1.0 / 3600},
        {10.75, 11.25}, // minutes above 59 are taken as they stand
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DmsToDeg(c.in), c.out) << "dms " << c.in;
    }
}

// A negative angle is its magnitude with the sign in front, both ways, so that it
// reads back as the angle it was packed from.
TEST(NegativeAngles, PackAndReadAsTheMagnitudeWithTheSignInFront) {
    const struct {
        const char* name;
        double degrees;
        double dms;
        const char* shown;
    } cases[] = {
        {"half a degree past ten", -10.5, -10.3, "- 10.3000 "},
        {"under one degree", -0.25, -0.15, "- 0.1500 "},
        {"minutes and seconds", -10.2575, -10.1527, "- 10.1527 "},
        {"whole degrees", -45, -45, "- 45.0000 "},
        {"a second short of a degree", -(59.0 / 60 + 59.0 / 3600), -0.5959, "- 0.5959 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownDms(DegToDms(c.degrees)), c.shown);
        EXPECT_NEAR(DmsToDeg(c.dms), c.degrees, 1e-12);
        EXPECT_EQ(shownDms(DegToDms(DmsToDeg(c.dms))), c.shown);
        // The magnitude packs exactly as the positive angle does.
        EXPECT_EQ(DegToDms(c.degrees), -DegToDms(-c.degrees));
    }
    EXPECT_EQ(DmsToDeg(-10.15), -10.25); // not -11 + 15'
}

TEST(DegToRad, UsesTheFifteenDigitPi) {
    EXPECT_NE(kPi, std::numbers::pi);
    const AngleCase cases[] = {
        {180, kPi}, {-180, -kPi}, {0, 0}, {90, kPi / 2}, {360, 2 * kPi},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DegToRad(c.in), c.out) << "degrees " << c.in;
    }
}

TEST(RadToDeg, UsesTheFifteenDigitPi) {
    const AngleCase cases[] = {
        {kPi, 180},
        {-kPi, -180},
        {0, 0},
        {1, 57.29577951308238},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RadToDeg(c.in), c.out) << "radians " << c.in;
    }
    EXPECT_NE(RadToDeg(1), 180 / std::numbers::pi);
}

TEST(Reciprocal, IsSinglePrecision) {
    const struct {
        float x;
        const char* shown;
    } cases[] = {
        {0.3f, "3.333333"}, {3.0f, "0.3333333"}, {0.05f, "20"},
        {0.0625f, "16"},    {4.0f, "0.25"},      {-8.0f, "-0.125"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standardTextSingle(Reciprocal(c.x)), c.shown) << "x " << c.x;
    }
    EXPECT_EQ(Reciprocal(3.0f), 1.0f / 3.0f);
}

TEST(PitchRule, PitchEntriesBecomeThreadsPerInch) {
    const struct {
        const char* entry;
        const char* after;
        bool accepted;
    } cases[] = {
        {"0.05P", "20", true},
        {"0.0625p", "16", true},
        {"  0.05P  ", "20", true},
        {"0.05 P", "20", true},
        {"0.3P", "3.333333", true},
        {"-0.05P", "-20", true},
        // Not a pitch: trimmed and kept.
        {" 20 ", "20", true},
        {"13", "13", true},
        {"P5", "P5", true},
        {"", "", true},
        {"   ", "", true},
        // A pitch with no usable reciprocal leaves the entry as typed.
        {"P", "P", false},
        {" 0P ", " 0P ", false},
        {"abcP", "abcP", false},
        {"1E-50P", "1E-50P", false},
        {"1E-45P", "1E-45P", false},
    };
    for (const auto& c : cases) {
        std::string text = c.entry;
        EXPECT_EQ(applyPitchRule(text), c.accepted) << '"' << c.entry << '"';
        EXPECT_EQ(text, c.after) << '"' << c.entry << '"';
    }
}

} // namespace
} // namespace qm
