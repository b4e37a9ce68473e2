#include "toolpath/bolthole.h"
#include "toolpath/drillslug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;

struct PatternCase {
    const char* what;
    BoltHoleFields fields; // centre X, centre Y, radius, holes, start, end
    const char* span;
    const char* end;
    const char* angle;
    std::vector<std::string> angles;
};

std::vector<std::string> angleTexts(const BoltHolePattern& pattern) {
    std::vector<std::string> texts;
    for (const BoltHole& hole : pattern.holes)
        texts.push_back(hole.angleText);
    return texts;
}

TEST(BoltHoleCalc, Patterns) {
    const PatternCase cases[] = {
        {"end 0 is a full circle",
         {"0", "0", "2", "4", "0", "0"},
         " 360.0000 ",
         " 270.0000 ",
         " 90.0000 ",
         {" 0.00 ", " 90.00 ", " 180.00 ", " 270.00 "}},
        {"start equal to end is a full circle from the start",
         {"0", "0", "2", "6", "30", "30"},
         " 300.0000 ",
         " 330.0000 ",
         " 60.0000 ",
         {" 30.00 ", " 90.00 ", " 150.00 ", " 210.00 ", " 270.00 ", " 330.00 "}},
        {"an arc has a hole at each end",
         {"0", "0", "2", "3", "0", "90"},
         " 90.0000 ",
         " 90.0000 ",
         " 45.0000 ",
         {" 0.00 ", " 45.00 ", " 90.00 "}},
        {"an end below the start runs clockwise",
         {"0", "0", "2", "4", "90", "45"},
         "- 45.0000 ",
         " 45.0000 ",
         "- 15.0000 ",
         {" 90.00 ", " 75.00 ", " 60.00 ", " 45.00 "}},
        {"one hole stays at the start",
         {"0", "0", "2", "1", "10", "50"},
         " 40.0000 ",
         " 10.0000 ",
         "",
         {" 10.00 "}},
        {"a negative end is taken once round",
         {"0", "0", "2", "4", "0", "-90"},
         " 270.0000 ",
         " 270.0000 ",
         " 90.0000 ",
         {" 0.00 ", " 90.00 ", " 180.00 ", " 270.00 "}},
        {"0 to 360 shares the first and last place",
         {"0", "0", "2", "5", "0", "360"},
         " 360.0000 ",
         " 288.0000 ",
         " 72.0000 ",
         {" 0.00 ", " 72.00 ", " 144.00 ", " 216.00 ", " 288.00 "}},
        {"a span over 360 spreads the holes over it",
         {"0", "0", "2", "4", "0", "720"},
         " 720.0000 ",
         " 540.0000 ",
         " 180.0000 ",
         {" 0.00 ", " 180.00 ", " 360.00 ", " 540.00 "}},
        {"the count is rounded to the nearest whole number",
         {"0", "0", "2", "3.5", "0", "0"},
         " 360.0000 ",
         " 270.0000 ",
         " 90.0000 ",
         {" 0.00 ", " 90.00 ", " 180.00 ", " 270.00 "}},
        {"displayed fields read by their leading number",
         {" 1.0000 ", " 2.0000 ", " 3.0000 ", "2", " 0.0000 ", " 0.0000 "},
         " 360.0000 ",
         " 180.0000 ",
         " 180.0000 ",
         {" 0.00 ", " 180.00 "}},
    };
    for (const PatternCase& c : cases) {
        const BoltHolePattern pattern = Calc(c.fields);
        ASSERT_TRUE(pattern.ok) << c.what;
        EXPECT_EQ(pattern.span, c.span) << c.what;
        EXPECT_EQ(pattern.end, c.end) << c.what;
        EXPECT_EQ(pattern.angle, c.angle) << c.what;
        EXPECT_THAT(angleTexts(pattern), ElementsAreArray(c.angles)) << c.what;
    }
}

// The centre and radius are lengths in the unit the user works in, and may be typed in
// another.
TEST(BoltHoleCalc, LengthsInTheirUnits) {
    const struct {
        const char* name;
        BoltHoleFields fields;
        LengthUnit unit;
        const char* firstX;
        const char* firstY;
    } cases[] = {
        {"millimetres in inches",
         {"25.4mm", "0", "2.54cm", "4", "0", "0"},
         LengthUnit::Inch,
         " 2.0000 ",
         " 0.0000 "},
        {"inches in millimetres",
         {"1in", "0", "1\"", "4", "0", "0"},
         LengthUnit::Millimetre,
         " 50.8000 ",
         " 0.0000 "},
        {"a diameter in feet",
         {"0", "0", "1ftD", "4", "0", "0"},
         LengthUnit::Inch,
         " 6.0000 ",
         " 0.0000 "},
    };
    for (const auto& c : cases) {
        const BoltHolePattern pattern = Calc(c.fields, c.unit);
        ASSERT_EQ(pattern.holes.size(), 4u) << c.name;
        EXPECT_EQ(pattern.holes[0].xText, c.firstX) << c.name;
        EXPECT_EQ(pattern.holes[0].yText, c.firstY) << c.name;
    }
}

TEST(BoltHoleCalc, HolesAboutTheCentre) {
    const BoltHolePattern pattern = Calc({"1", "-2", "2", "4", "0", "0"});
    ASSERT_EQ(pattern.holes.size(), 4u);
    const char* expected[][2] = {{" 3.0000 ", "- 2.0000 "},
                                 {" 1.0000 ", " 0.0000 "},
                                 {"- 1.0000 ", "- 2.0000 "},
                                 {" 1.0000 ", "- 4.0000 "}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pattern.holes[i].xText, expected[i][0]) << "hole " << i;
        EXPECT_EQ(pattern.holes[i].yText, expected[i][1]) << "hole " << i;
    }
    // The drawing is about the circle's centre with y downward, its marks a tenth
    // of the radius, its scale 2.5 radii high.
    EXPECT_NEAR(pattern.holes[1].markX, 0, 1e-12);
    EXPECT_NEAR(pattern.holes[1].markY, -2, 1e-12);
    EXPECT_DOUBLE_EQ(pattern.markRadius, 0.2);
    EXPECT_DOUBLE_EQ(pattern.drawingHeight, 5);
    EXPECT_NEAR(pattern.drawingWidth, 6.33555926545, 1e-9);
}

TEST(BoltHoleCalc, EntriesThatMakeNoPattern) {
    const BoltHoleFields cases[] = {
        {"0", "0", "2", "0", "0", "0"},     // no holes
        {"0", "0", "2", "", "0", "0"},      // no count at all
        {"0", "0", "2", "0.4", "0", "0"},   // rounds to no holes
        {"0", "0", "2", "32768", "0", "0"}, // beyond a 16-bit count
        {"0", "0", "2", "-3", "0", "0"},    // a negative count
        {"0", "0", "0", "4", "0", "0"},     // a circle of no size
        {"0", "0", "", "4", "0", "0"},      //
        {"0", "0", "1E308", "4", "0", "0"}, // a drawing beyond any scale
        {"0", "0", "2", "4", "-1E308", "1E308"},
    };
    for (const BoltHoleFields& fields : cases) {
        const BoltHolePattern pattern = Calc(fields);
        EXPECT_FALSE(pattern.ok) << fields.radius << " " << fields.holes << " " << fields.end;
        EXPECT_TRUE(pattern.holes.empty());
    }
    EXPECT_TRUE(Calc({"0", "0", "2", "32767", "0", "0"}).ok);
}

TEST(BoltHoleFieldRules, LeaveRules) {
    const std::pair<const char*, const char*> radius[] = {
        {"10D", " 5.0000 "},
        {"10d", " 5.0000 "},
        {"7.5D", " 3.7500 "},
        {"2+1/8", " 2.1250 "},
        {"abc", " 0.0000 "},
        {"", " 0.0000 "},
        {" 1,250.0000 ", " 1,250.0000 "},
        {"2,500D", " 1,250.0000 "},
        {"1 1/2D", " 0.7500 "},
        {"3,5", " 0.0000 "},
    };
    for (const auto& [entry, shown] : radius)
        EXPECT_EQ(radiusFieldText(entry), shown) << entry;
    const std::pair<const char*, const char*> holes[] = {
        {"5.7", "5"},       {"2+3", "5"},      {"", "0"},     {"-2.5", "-3"},
        {"12 holes", "12"}, {"1,000", "1000"}, {"1,00", "0"},
    };
    for (const auto& [entry, shown] : holes)
        EXPECT_EQ(holeCountFieldText(entry), shown) << entry;
    EXPECT_EQ(startFieldText("30"), " 30.0000 ");
    EXPECT_EQ(startFieldText("2+3"), "2+3");
    EXPECT_EQ(startFieldText(""), "");
    EXPECT_EQ(endForStep("30", "5", " 10.0000 "), " 130");
    EXPECT_EQ(endForStep("-10", "4", "0"), "-30");
    EXPECT_EQ(endForStep("0.5", "3", ""), " 1");
}

TEST(BoltHoleClipboard, RowsASelectionCovers) {
    struct Case {
        int press, release, rows, first, last;
    };
    const Case cases[] = {
        {1, 2, 6, 1, 2}, {2, 1, 6, 1, 2}, {1, 5, 6, 1, 4}, {5, 1, 6, 1, 4},
        {0, 3, 6, 1, 3}, {3, 3, 6, 3, 3}, {5, 5, 6, 5, 4}, {1, 1, 2, 1, 0},
    };
    for (const Case& c : cases) {
        const RowRange range = coveredHoleRows(c.press, c.release, c.rows);
        EXPECT_EQ(range.first, c.first) << c.press << " to " << c.release;
        EXPECT_EQ(range.last, c.last) << c.press << " to " << c.release;
    }
    EXPECT_TRUE(coveredHoleRows(5, 5, 6).empty());
}

TEST(BoltHoleClipboard, ProgramWords) {
    EXPECT_EQ(programLine(" 1.2345 ", "- 0.5000 "), "X 1.2345 Y -0.5000 ");
    EXPECT_EQ(programLine("- 1,250.0000 ", " 0.0000 "), "X -1,250.0000 Y 0.0000 ");
    EXPECT_EQ(joinLines({}), "");
    EXPECT_EQ(joinLines({"X 1 Y 2"}), "X 1 Y 2");
    EXPECT_EQ(joinLines({"a", "b", "c"}), "a\r\nb\r\nc");
}

TEST(BoltHoleReport, EntriesHolesAndDrawing) {
    const BoltHolePattern pattern = Calc({"0", "0", "2", "4", "0", "0"});
    BoltHoleReportFields fields{{" 0.0000 ", " 0.0000 ", " 2.0000 ", "4", " 0.0000 ", pattern.end},
                                pattern.angle,
                                pattern.span,
                                " Slug Dia = "};
    const std::vector<std::string> lines = transcript(boltHoleReport(fields, pattern.holes));
    const auto at = [&](const char* text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    EXPECT_THAT(lines, Contains(std::string(22, ' ') + "Solutions For Bolt Hole Co-ordinates"));
    EXPECT_THAT(lines, Contains("          Slug Dia = "));
    EXPECT_THAT(lines, Contains("         Number of Holes...          4"));
    EXPECT_THAT(lines, Contains("         X Co-ordinates   Y Co-ordinates    Angle"));
    EXPECT_LT(at("            2.0000            0.0000         0.00 "),
              at("           - 2.0000           0.0000         180.00 "));
    // The drawing sits between the entries and the table, lower with the slug caption.
    EXPECT_LT(at("         Angle span...                360.0000 "), at("circle 4,5.125 1.375"));
    EXPECT_THAT(lines, Contains("circle 5.375,5.125 0.125"));
    EXPECT_LT(at("line 2.375,5.125 5.625,5.125"), at("@0,6.75 "));
    EXPECT_EQ(at("@0,6.75 ") + 1, at("         X Co-ordinates   Y Co-ordinates    Angle"));
    EXPECT_EQ(lines.back(), "            0.0000           - 2.0000        270.00 ");

    fields.slugCaption.clear();
    const std::vector<std::string> plain = transcript(boltHoleReport(fields, pattern.holes));
    EXPECT_EQ(plain.size() + 3, lines.size());
    EXPECT_THAT(plain, Contains("circle 4,4.5 1.375"));
}

struct SlugCase {
    const char* hole;
    const char* drill;
    const char* radius;
    const char* holes;
    const char* caption;
};

TEST(DrillOutSlug, Rings) {
    const SlugCase cases[] = {
        {"4", "0.5", " 1.6711 ", "21", " Slug Dia =  4.0000  - Drill = 0.5"},
        {"2", "0.25", " 0.8356 ", "21", " Slug Dia =  2.0000  - Drill = 0.25"},
        {"10", "1", " 4.4563 ", "28", " Slug Dia =  10.0000  - Drill = 1"},
        // No drill, a drill larger than the hole, a drill of no real size and one
        // so small the count overflows: no ring, which the bolt-hole form refuses.
        {"4", "0", " 0.0000 ", "0", " Slug Dia =  4.0000  - Drill = 0"},
        {"0.5", "1", " 0.0000 ", "0", " Slug Dia =  0.5000  - Drill = 1"},
        {"4", "-0.5", " 0.0000 ", "0", " Slug Dia =  4.0000  - Drill = -0.5"},
        {"4", "0.0001", " 0.0000 ", "0", " Slug Dia =  4.0000  - Drill = 0.0001"},
        {"", "0.5", " 0.0000 ", "0", " Slug Dia =  0.0000  - Drill = 0.5"},
    };
    for (const SlugCase& c : cases) {
        const SlugRing ring = drillOutSlug(c.hole, c.drill);
        EXPECT_EQ(ring.radius, c.radius) << c.hole << " / " << c.drill;
        EXPECT_EQ(ring.holes, c.holes) << c.hole << " / " << c.drill;
        EXPECT_EQ(ring.caption, c.caption) << c.hole << " / " << c.drill;
        EXPECT_EQ(ring.start, " 0.00 ");
        EXPECT_EQ(ring.end, " 360.00 ");
    }
}

} // namespace
} // namespace qm

namespace qm {
namespace {

TEST(BoltHoleCalculator, GroupedEntriesReadWhole) {
    BoltHoleCalculator calc;
    const Reply reply =
        calc.calculate({" 1,500.0000 ", " 0.0000 ", " 1,250.0000 ", "4", " 0.0000 ", "0"});
    EXPECT_FALSE(reply.message);
    ASSERT_EQ(calc.holes().size(), 4u);
    EXPECT_EQ(calc.holes()[0].xText, " 2,750.0000 ");
    EXPECT_EQ(calc.holes()[1].xText, " 1,500.0000 ");
    EXPECT_EQ(calc.holes()[1].yText, " 1,250.0000 ");
    EXPECT_EQ(reply.focus, "cmdclear");
    EXPECT_EQ(*reply.textOf("txtend"), " 270.0000 ");
}

TEST(BoltHoleCalculator, WrongEntriesSaySoAndClearTheForm) {
    BoltHoleCalculator calc;
    calc.calculate({"0", "0", "1", "4", "0", "0"});
    const Reply reply = calc.calculate({"0", "0", "0", "4", "0", "0"});
    ASSERT_TRUE(reply.message);
    EXPECT_EQ(reply.message->text, " You Have Input Incomplete or Incorrect Data ");
    EXPECT_EQ(reply.message->title, "Wait A Moment!");
    EXPECT_TRUE(calc.holes().empty());
    EXPECT_EQ(*reply.textOf("txtradius"), "");
    EXPECT_EQ(reply.focus, "txtxcentre");
}

TEST(BoltHoleCalculator, TheStepBetweenHolesSettlesTheEndAndCalculates) {
    BoltHoleCalculator calc;
    const Reply reply = calc.leave(BoltHoleCalculator::Field::Angle,
                                   {"0", "0", " 2.0000 ", "5", " 10.0000 ", "x"}, "15*2");
    EXPECT_EQ(*reply.textOf("txtend"), " 130.0000 ");
    EXPECT_EQ(calc.holes().size(), 5u);
    EXPECT_EQ(calc.holes()[1].angleText, " 40.00 ");
}

TEST(BoltHoleCalculator, AfterTheDrillOutLeavingTheYCentreCalculatesOnce) {
    BoltHoleCalculator calc;
    const BoltHoleFields ring{"1", "2", " 1.0000 ", "6", " 0.0000 ", " 360.0000 "};
    EXPECT_TRUE(calc.leave(BoltHoleCalculator::Field::YCentre, ring, "").texts.size() == 1);
    calc.calculateOnLeavingYCentre();
    EXPECT_EQ(*calc.leave(BoltHoleCalculator::Field::YCentre, ring, "").textOf("txtycentre"),
              " 2.0000 ");
    EXPECT_EQ(calc.holes().size(), 6u);
    calc.clear();
    EXPECT_EQ(calc.leave(BoltHoleCalculator::Field::YCentre, ring, "").texts.size(), 1u);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

TEST(BoltHoleCalculator, AnXInTheEndAngleGoesOnToTheStep) {
    const BoltHoleCalculator calc;
    for (const char* x : {"x", "X"}) {
        const Reply reply = calc.keyInEnd(x, "9");
        EXPECT_EQ(*reply.textOf("txtend"), std::string("9") + x);
        EXPECT_EQ(reply.focus, "txtangle");
    }
    EXPECT_TRUE(calc.keyInEnd("5", "9").texts.empty());
}

} // namespace
} // namespace qm
