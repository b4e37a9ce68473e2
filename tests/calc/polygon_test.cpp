#include "geometry/polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace qm {
namespace {

struct SizeCase {
    const char* sides;
    const char* flats;
    const char* diameter;
    const char* side;
};

void expectSizes(std::span<const SizeCase> cases) {
    for (const SizeCase& c : cases) {
        const PolygonSolution s = solvePolygon(c.sides, c.flats);
        SCOPED_TRACE(std::string(c.sides) + " sides over " + c.flats);
        EXPECT_TRUE(s.ok);
        EXPECT_EQ(s.diameter, c.diameter);
        EXPECT_EQ(s.side, c.side);
    }
}

TEST(SolvePolygon, BarDiameterAndSide) {
    const SizeCase cases[] = {
        {"6", "1", " 1.1547 ", " 0.5774 "}, {"4", "1", " 1.4142 ", " 1.0000 "},
        {"8", "2", " 2.1648 ", " 0.8284 "}, {"3", "1", " 2.0000 ", " 1.7321 "},
        {"6", "", " 0.0000 ", " 0.0000 "},  {"6", "0", " 0.0000 ", " 0.0000 "},
    };
    expectSizes(cases);
}

// Results a hair from a rounding half: the arithmetic is double and only the held
// values (the half angle, the flats, the diameter, the side) are single, so the last
// shown decimal is the one the held single rounds to.
TEST(SolvePolygon, ResultsNearARoundingHalf) {
    const SizeCase cases[] = {
        {"6", "9.1661", " 10.5841 ", " 5.2920 "},   {"8", "5.7997", " 6.2775 ", " 2.4023 "},
        {"10", "11.3627", " 11.9475 ", " 3.6920 "}, {"3", "4.2342", " 8.4684 ", " 7.3338 "},
        {"5", "17.1246", " 21.1672 ", " 12.4418 "}, {"8", "13.6426", " 14.7666 ", " 5.6509 "},
    };
    expectSizes(cases);
}

// Without three sides there is no polygon: the results stay empty and the window says so.
TEST(SolvePolygon, FewerThanThreeSidesGivesNoResults) {
    for (const char* sides : {"", "0", "2", "2.9", "-6"}) {
        const PolygonSolution s = solvePolygon(sides, "1");
        EXPECT_FALSE(s.ok) << sides;
        EXPECT_TRUE(s.tooFewSides) << sides;
        EXPECT_EQ(s.diameter, "") << sides;
        EXPECT_EQ(s.side, "") << sides;
    }
}

TEST(SolvePolygon, ResultBeyondSinglePrecisionIsLeftEmpty) {
    const PolygonSolution s = solvePolygon("6", "1E39");
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.tooFewSides);
    EXPECT_EQ(s.diameter, "");
}

TEST(PolygonSidesText, WholePartOfTheEvaluatedEntry) {
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", "2"}, {"7.9", "7"}, {"3*2", "6"}, {"", "0"}, {"x", "0"}, {"-2.5", "-3"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(polygonSidesText(typed), shown) << typed;
}

TEST(PolygonHasSides, ThreeOrMore) {
    EXPECT_TRUE(polygonHasSides("3"));
    EXPECT_TRUE(polygonHasSides(" 12"));
    EXPECT_FALSE(polygonHasSides("2"));
    EXPECT_FALSE(polygonHasSides(""));
}

// The drawing starts at (D, 0), goes round every corner back to the start, then ends
// at the centre.
TEST(PolygonPath, ClosedPolygonThenCentre) {
    const auto path = polygonPath(1.0f, 4);
    ASSERT_EQ(path.size(), 7u);
    const PolygonPoint expected[] = {{1, 0}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {0, 0}};
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(path[i].y, expected[i].y, 1e-9) << i;
    }
    // Seven sides do not divide 360 evenly; the last corner still closes the polygon.
    const auto seven = polygonPath(2.0f, 7);
    ASSERT_EQ(seven.size(), 10u);
    EXPECT_NEAR(seven[8].x, 2, 1e-9);
    EXPECT_NEAR(seven[8].y, 0, 1e-9);
}

TEST(PolygonPath, HugeSideCountsAreDrawnWithBoundedWork) {
    const PolygonSolution s = solvePolygon("1E9", "1");
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.diameter, " 1.0000 ");
    EXPECT_LE(polygonPath(s.barDiameter, s.sides).size(), 4000u);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

using Field = PolygonCalculator::Field;

TEST(PolygonCalculator, LeavingTheFlatsSolvesAndKeepsTheSolution) {
    PolygonCalculator calc;
    const Reply reply = calc.leave(Field::Flats, {"6", "1/2+1/2", "", ""});
    EXPECT_EQ(*reply.textOf("Text1(1)"), "1");
    EXPECT_EQ(*reply.textOf("Text1(2)"), " 1.1547 ");
    EXPECT_EQ(*reply.textOf("Text1(3)"), " 0.5774 ");
    EXPECT_FALSE(reply.message);
    EXPECT_TRUE(calc.solution().ok);
    EXPECT_EQ(calc.solution().sides, 6);
}

TEST(PolygonCalculator, LeaveRulesOfEachField) {
    struct Case {
        const char* what;
        Field field;
        PolygonFields texts;
        const char* control;
        const char* shown;
    };
    const Case cases[] = {
        {"sides cut to a whole number", Field::Sides, {"7.9", "", "", ""}, "Text1(0)", "7"},
        {"sides evaluated first", Field::Sides, {"2*3+0.5", "", "", ""}, "Text1(0)", "6"},
        {"empty sides read 0", Field::Sides, {"", "", "", ""}, "Text1(0)", "0"},
        {"grouped sides read whole", Field::Sides, {"1,000", "", "", ""}, "Text1(0)", "1000"},
        {"a result field is evaluated", Field::Diameter, {"", "", "3/8", ""}, "Text1(2)", "0.375"},
        {"so is the side", Field::Side, {"", "", "", "1 1/2"}, "Text1(3)", "1.5"},
    };
    for (const Case& c : cases) {
        PolygonCalculator calc;
        const Reply reply = calc.leave(c.field, c.texts);
        ASSERT_TRUE(reply.textOf(c.control)) << c.what;
        EXPECT_EQ(*reply.textOf(c.control), c.shown) << c.what;
        EXPECT_FALSE(reply.message) << c.what;
        EXPECT_EQ(reply.texts.size(), 1u) << c.what;
    }
}

TEST(PolygonCalculator, TooFewSidesIsRefused) {
    PolygonCalculator calc;
    calc.leave(Field::Flats, {"6", "1", "", ""});
    const Reply solved = calc.leave(Field::Flats, {"2", "1", "", ""});
    ASSERT_TRUE(solved.message);
    EXPECT_EQ(solved.message->text, "Polygon Must Have at Least Three(3) Sides");
    EXPECT_EQ(solved.message->title, "Wait a Minute !");
    EXPECT_EQ(*solved.textOf("Text1(2)"), "");
    EXPECT_EQ(*solved.textOf("Text1(3)"), "");
    EXPECT_FALSE(calc.solution().ok);

    const Reply enter = calc.pressEnter({"2", "1", "", ""});
    ASSERT_TRUE(enter.message);
    EXPECT_EQ(enter.message->text, "Polygon Must Have at Least Three(3) Sides");
    EXPECT_EQ(enter.selections, std::vector<std::string>{"Text1(0)"});
    EXPECT_FALSE(enter.tabOn);
    EXPECT_TRUE(enter.focus.empty());
}

TEST(PolygonCalculator, EnterMovesOnOnceThereAreThreeSides) {
    const PolygonCalculator calc;
    const Reply reply = calc.pressEnter({"3", "", "", ""});
    EXPECT_TRUE(reply.tabOn);
    EXPECT_FALSE(reply.message);
}

TEST(PolygonCalculator, CaptionsAreBoldWhileTheirFieldHasTheFocus) {
    PolygonCalculator calc;
    ASSERT_EQ(calc.enter(Field::Side).bold.size(), 1u);
    EXPECT_EQ(calc.enter(Field::Side).bold[0], std::make_pair(std::string("Label1(3)"), true));
    const Reply left = calc.leave(Field::Sides, {"4", "", "", ""});
    ASSERT_EQ(left.bold.size(), 1u);
    EXPECT_EQ(left.bold[0], std::make_pair(std::string("Label1(0)"), false));
}

TEST(PolygonCalculator, ClearEmptiesTheFormAndForgetsTheSolution) {
    PolygonCalculator calc;
    calc.leave(Field::Flats, {"6", "1", "", ""});
    const Reply reply = calc.clear();
    for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)"})
        EXPECT_EQ(*reply.textOf(name), "") << name;
    EXPECT_EQ(reply.focus, "Text1(0)");
    EXPECT_FALSE(calc.solution().ok);
}

} // namespace
} // namespace qm
