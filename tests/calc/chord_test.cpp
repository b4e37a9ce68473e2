#include "geometry/chord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qm {
namespace {

struct SolveCase {
    ChordFields fields;
    ChordTexts shown; // radius, length, height, angle, arc, centre to chord
};

// The worked cases, each solved from the entries a user would give.
TEST(SolveChord, EachCaseGivesEveryField) {
    const SolveCase cases[] = {
        // Radius and length.
        {{"1", "1", "", ""},
         {" 1.0000 ", " 1.0000 ", " 0.1340 ", " 60.00 ", " 1.0470 ", " 0.8660 "}},
        // Radius and height.
        {{"1", "", "0.5", ""},
         {" 1.0000 ", " 1.7321 ", " 0.5000 ", " 120.00 ", " 2.0940 ", " 0.5000 "}},
        // Radius and angle; the arc uses the shop's factor 0.01745, not pi/180.
        {{"1", "", "", "60"},
         {" 1.0000 ", " 1.0000 ", " 0.1340 ", " 60.00 ", " 1.0470 ", " 0.8660 "}},
        // Length and height without a radius.
        {{"", "1.6", "0.4", ""},
         {" 1.0000 ", " 1.6000 ", " 0.4000 ", " 106.26 ", " 1.8542 ", " 0.6000 "}},
        // An angle without a radius takes the angle case and gives zeros.
        {{"", "", "", "60"},
         {" 0.0000 ", " 0.0000 ", " 0.0000 ", " 60.00 ", " 0.0000 ", " 0.0000 "}},
        // Radius and length win over a height that does not match them.
        {{"2", "2", "3", "10"},
         {" 2.0000 ", " 2.0000 ", " 0.2679 ", " 60.00 ", " 2.0940 ", " 1.7321 "}},
    };
    for (const SolveCase& c : cases) {
        const ChordSolution s = solveChord(c.fields);
        SCOPED_TRACE(c.fields.radius + "|" + c.fields.length + "|" + c.fields.height + "|" +
                     c.fields.angle);
        EXPECT_FALSE(s.failed);
        EXPECT_EQ(s.radius, c.shown.radius);
        EXPECT_EQ(s.length, c.shown.length);
        EXPECT_EQ(s.height, c.shown.height);
        EXPECT_EQ(s.angle, c.shown.angle);
        EXPECT_EQ(s.arcLength, c.shown.arcLength);
        EXPECT_EQ(s.centreToChord, c.shown.centreToChord);
    }
}

// Entries that make no chord fail instead of showing meaningless numbers.
TEST(SolveChord, ImpossibleEntriesFail) {
    const ChordFields cases[] = {
        {"", "2", "1", ""},         // a half circle: the centre to chord is 0
        {"1", "3", "", ""},         // a chord longer than the diameter
        {"1", "", "3", ""},         // a height beyond the diameter
        {"1", "2", "", ""},         // a chord through the centre
        {"1E200", "1E200", "", ""}, // beyond range
    };
    for (const ChordFields& f : cases) {
        SCOPED_TRACE(f.radius + "|" + f.length + "|" + f.height);
        EXPECT_TRUE(solveChord(f).failed);
    }
}

TEST(ChordRadiusText, DiameterSuffixHalvesOtherwiseEvaluates) {
    const std::pair<const char*, const char*> cases[] = {
        {"2D", " 1.0000 "}, {" 3d ", " 1.5000 "}, {"2500D", " 1,250.0000 "},
        {"1+1", "2"},       {"3/8", "0.375"},     {"abc", "0"},
        {"", "0"},          {"  ", "0"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(chordRadiusText(typed), shown) << typed;
}

TEST(SolveAfterLength, RunsOnlyWithRadiusAndLength) {
    EXPECT_FALSE(solveAfterLength({"", "1", "", ""}).ran);
    EXPECT_FALSE(solveAfterLength({"1", "0", "", ""}).ran);
    const ChordOutcome outcome = solveAfterLength({"1", "1", "", ""});
    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.solution.height, " 0.1340 ");
}

// The later runs re-solve from the rounded length, so the angle moves in its last place.
TEST(SolveAfterHeight, RunsInOrderOnTheFieldsAsLeft) {
    const ChordOutcome outcome = solveAfterHeight({"1", "", "0.5", ""});
    ASSERT_TRUE(outcome.ran);
    EXPECT_EQ(outcome.solution.length, " 1.7321 ");
    EXPECT_EQ(outcome.solution.height, " 0.5000 ");
    EXPECT_EQ(outcome.solution.angle, " 120.01 ");

    const ChordOutcome fromPair = solveAfterHeight({"", "1.6", "0.4", ""});
    ASSERT_TRUE(fromPair.ran);
    EXPECT_EQ(fromPair.solution.radius, " 1.0000 ");

    EXPECT_FALSE(solveAfterHeight({"1", "", "", ""}).ran);
    EXPECT_FALSE(solveAfterHeight({"", "", "0.4", ""}).ran);

    const ChordOutcome failed = solveAfterHeight({"", "2", "1", ""});
    ASSERT_TRUE(failed.ran);
    EXPECT_TRUE(failed.solution.failed);
}

TEST(ChordNeedsRadius, OnlyWithoutAPositiveRadius) {
    EXPECT_TRUE(chordNeedsRadius({"", "", "", "60"}));
    EXPECT_TRUE(chordNeedsRadius({"-1", "", "", "60"}));
    EXPECT_FALSE(chordNeedsRadius({" 1.0000 ", "", "", "60"}));
}

TEST(ChordReport, LinesAndPlacedTexts) {
    const auto lines = transcript(
        chordReport({" 1.0000 ", " 1.0000 ", " 0.1340 ", " 60.00 ", " 1.0470 ", " 0.8660 "}));
    using ::testing::Contains;
    const std::string col10(9, ' ');
    EXPECT_THAT(lines, Contains(std::string(39, ' ') + " Solutions For Chords "));
    EXPECT_THAT(lines,
                Contains(col10 + "Shaft Radius is..... " + std::string(9, ' ') + " 1.0000 "));
    EXPECT_THAT(lines, Contains(col10 + "Shaft Diameter is ..." + std::string(9, ' ') + " 2 "));
    EXPECT_THAT(lines,
                Contains(col10 + "Chord Length is ..... " + std::string(8, ' ') + " 1.0000 "));
    // The half length's column is already passed, so it starts a line of its own.
    EXPECT_THAT(lines, Contains(std::string(44, ' ') + "1/2 Chord Length ... 0.5000 "));
    EXPECT_THAT(lines,
                Contains(col10 + "Chord Angle is ....." + std::string(10, ' ') + " 60.00  Degs"));
    EXPECT_THAT(lines, Contains("@2,3.545  0.1340 "));
    EXPECT_THAT(lines, Contains("@4,3.05  1.0000 "));
    EXPECT_THAT(lines, Contains("@2,4.19  60.00  Degs"));
    EXPECT_THAT(lines, Contains("@1.5,5.6  1.0000  Radius"));
    EXPECT_THAT(lines, Contains("@1.5,5.8  2.0000  Diameter"));
    EXPECT_THAT(lines, Contains("@5.8,4.25  0.8660 "));
    EXPECT_EQ(lines.back(), "@5.8,4.25  0.8660 ");
}

} // namespace
} // namespace qm

namespace qm {
namespace {

using Field = ChordCalculator::Field;

TEST(ChordCalculator, LeavingTheLengthSolvesAndMovesOnToClear) {
    ChordCalculator calc;
    const Reply reply = calc.leave(Field::Length, {" 1,000.0000 ", "1000", "", ""});
    EXPECT_FALSE(reply.message);
    EXPECT_EQ(*reply.textOf("txtradius"), " 1000.0000 ");
    EXPECT_EQ(*reply.textOf("txtlength"), " 1000.0000 ");
    EXPECT_EQ(*reply.textOf("txtangle"), " 60.00 ");
    EXPECT_EQ(*reply.textOf("Label1"), " 866.0254 ");
    EXPECT_EQ(*reply.textOf("pctlblradius"), " 1000.0000  R");
    EXPECT_EQ(*reply.textOf("pctlblangle"), " 60.00  Deg");
    EXPECT_TRUE(*reply.enabledOf("cmdprint"));
    EXPECT_EQ(reply.focus, "cmdclear");
}

TEST(ChordCalculator, LeaveRulesThatDoNotSolve) {
    struct Case {
        const char* what;
        Field field;
        ChordFields texts;
        const char* control;
        const char* shown;
    };
    const Case cases[] = {
        {"a diameter is halved", Field::Radius, {"2D", "", "", ""}, "txtradius", " 1.0000 "},
        {"a radius is evaluated", Field::Radius, {"1/2", "", "", ""}, "txtradius", "0.5"},
        {"a length alone waits", Field::Length, {"", "3/4", "", ""}, "txtlength", "0.75"},
        {"a height alone waits", Field::Height, {"", "", "1 1/2", ""}, "txtheight", "1.5"},
    };
    for (const Case& c : cases) {
        ChordCalculator calc;
        const Reply reply = calc.leave(c.field, c.texts);
        EXPECT_EQ(reply.texts.size(), 1u) << c.what;
        ASSERT_TRUE(reply.textOf(c.control)) << c.what;
        EXPECT_EQ(*reply.textOf(c.control), c.shown) << c.what;
        EXPECT_FALSE(reply.message) << c.what;
        EXPECT_TRUE(reply.focus.empty()) << c.what;
    }
}

TEST(ChordCalculator, AnAngleWithoutARadiusAsksForOne) {
    ChordCalculator calc;
    const Reply reply = calc.leave(Field::Angle, {"", "", "", "30*2"});
    EXPECT_EQ(*reply.textOf("txtangle"), "60");
    ASSERT_TRUE(reply.message);
    EXPECT_EQ(reply.message->text, "Must Have a Shaft Radius");
    EXPECT_EQ(reply.message->title, "Wait a Minute");
    EXPECT_EQ(reply.focus, "txtradius");
    EXPECT_FALSE(calc.leave(Field::Angle, {"1", "", "", "60"}).message);
}

TEST(ChordCalculator, EntriesThatMakeNoChordSaySoAndClear) {
    ChordCalculator calc;
    const Reply reply = calc.calculate({"1", "3", "", ""});
    ASSERT_TRUE(reply.message);
    EXPECT_EQ(reply.message->text, " You Have Entered Insufficent or Incorrect Infomation");
    EXPECT_EQ(reply.message->title, "Wait a Minute !");
    EXPECT_EQ(*reply.textOf("txtradius"), "");
    EXPECT_EQ(*reply.textOf("pctlblheight"), " Height ");
    EXPECT_FALSE(*reply.enabledOf("cmdprint"));
    EXPECT_EQ(reply.focus, "txtradius");
}

TEST(ChordCalculator, TheReportKeepsTheCentreDistanceThroughClear) {
    ChordCalculator calc;
    calc.calculate({"1", "1", "", ""});
    const Reply cleared = calc.clear();
    EXPECT_FALSE(cleared.textOf("Label1"));
    const std::vector<std::string> lines =
        transcript(calc.report({" 1.0000 ", " 1.0000 ", " 0.1340 ", " 60.00 "}, " 1.0470 "));
    EXPECT_THAT(lines, ::testing::Contains("@5.8,4.25  0.8660 "));
}

} // namespace
} // namespace qm
