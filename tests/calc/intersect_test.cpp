#include "toolpath/intersect.h"
#include "common/reply.h"

#include "toolpath/fieldtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>

namespace qm {
namespace {

using Fields = std::array<std::string, 8>;

struct CrossCase {
    Fields fields;
    const char* x;
    const char* y;
};

void expectCrossings(std::span<const CrossCase> cases) {
    for (const CrossCase& c : cases) {
        const Intersection at = intersectLines(c.fields);
        ASSERT_EQ(at.refusal, nullptr) << c.fields[0] << " " << c.fields[4];
        EXPECT_EQ(at.xText, c.x) << c.fields[0] << " " << c.fields[4];
        EXPECT_EQ(at.yText, c.y) << c.fields[0] << " " << c.fields[4];
    }
}

TEST(IntersectLines, WhereTheyCross) {
    const CrossCase cases[] = {
        {{"0", "0", "10", "10", "20", "0", "15", "5"}, "10.0000", "10.0000"},
        // Line 2 horizontal.
        {{"0", "5", "10", "5", "10", "0", "0", "10"}, "5.0000", "5.0000"},
        {{"10", "0", "0", "10", "0", "5", "10", "5"}, "5.0000", "5.0000"},
        {{"-4", "-2", "4", "2", "3", "-3", "-1", "1"}, "0.0000", "0.0000"},
        {{" 1.0000 ", "0", "3", "2", "3", "0", "1", "2"}, "2.0000", "1.0000"},
    };
    expectCrossings(cases);
}

// Crossings whose exact place is a whole number that single-precision slopes and
// intercepts missed by a ten-thousandth: they are worked in double from the held points.
TEST(IntersectLines, WholeNumberCrossingsStayWhole) {
    const CrossCase cases[] = {
        {{"3", "-5", "9", "5", "2", "-1", "-2", "-8"}, "-66.0000", "-120.0000"},
        {{"-5", "-2", "3", "-6", "2", "2", "-7", "7"}, "137.0000", "-73.0000"},
        {{"7", "6", "10", "-4", "0", "-3", "-2", "4"}, "-194.0000", "676.0000"},
        {{"-6", "6", "-4", "0", "8", "0", "5", "8"}, "-100.0000", "288.0000"},
    };
    expectCrossings(cases);
}

TEST(IntersectLines, Refusals) {
    const std::pair<Fields, const char*> cases[] = {
        {{"0", "0", "10", "10", "20", "10", "10", "0"}, kNoParallelLines},
        {{"0", "0", "10", "0", "10", "3", "0", "3"}, kNoParallelLines},
        {{"5", "0", "5", "10", "10", "0", "0", "10"}, kNoVerticalLines},
        {{"0", "0", "10", "10", "3", "0", "3", "10"}, kNoVerticalLines},
        {{"", "", "", "", "", "", "", ""}, kNoVerticalLines},
    };
    for (const auto& [fields, message] : cases) {
        const Intersection at = intersectLines(fields);
        EXPECT_STREQ(at.refusal, message) << fields[0] << " " << fields[4];
        EXPECT_EQ(at.xText, "");
    }
}

// Reversing either line changes nothing: each is turned to run the way the corners
// are worked out.
TEST(IntersectLines, EitherDirectionGivesTheSameCorners) {
    const Fields variants[] = {
        {"0", "0", "5", "5", "10", "0", "5", "5"},
        {"5", "5", "0", "0", "10", "0", "5", "5"},
        {"0", "0", "5", "5", "5", "5", "10", "0"},
        {"5", "5", "0", "0", "5", "5", "10", "0"},
    };
    const Intersection first = intersectLines(variants[0]);
    const Tangents firstTangents = tangentPoints(first, "1");
    for (const Fields& fields : variants) {
        const Intersection at = intersectLines(fields);
        ASSERT_EQ(at.refusal, nullptr);
        EXPECT_EQ(at.xText, first.xText);
        EXPECT_EQ(at.yText, first.yText);
        const Tangents t = tangentPoints(at, "1");
        EXPECT_EQ(t.angle1, firstTangents.angle1);
        EXPECT_EQ(t.angle2, firstTangents.angle2);
        for (int corner = 0; corner < 4; ++corner) {
            const Point origin{at.xi, at.yi};
            EXPECT_EQ(cornerTexts(cornerPoints(t.corners[corner], t.radius, origin)),
                      cornerTexts(cornerPoints(firstTangents.corners[corner], t.radius, origin)))
                << "corner " << corner + 1 << " of " << fields[0] << " " << fields[4];
        }
    }
}

TEST(TangentPoints, WorkedCorner) {
    const Intersection at = intersectLines({"0", "0", "5", "5", "10", "0", "5", "5"});
    const Tangents t = tangentPoints(at, "1");
    EXPECT_EQ(t.angle1, " 45.0000 ");
    EXPECT_EQ(t.angle2, " 315.0000 ");
    EXPECT_NEAR(t.a1, 225 * M_PI / 180, 1e-9);
    EXPECT_NEAR(t.a2, 135 * M_PI / 180, 1e-9);
    EXPECT_NEAR(t.corners[0].bisector, M_PI, 1e-9);
    EXPECT_NEAR(t.corners[0].distance, 0.5 / std::sin(M_PI / 4), 1e-9);
    const std::array<std::string, 6> corner1 = {" 4.2929 ", " 5.0000 ", " 4.6464 ",
                                                " 5.3536 ", " 4.6464 ", " 4.6464 "};
    EXPECT_EQ(cornerTexts(cornerPoints(t.corners[0], t.radius, {at.xi, at.yi})), corner1);
    const std::array<std::string, 6> corner3 = {" 5.7071 ", " 5.0000 ", " 5.3536 ",
                                                " 4.6464 ", " 5.3536 ", " 5.3536 "};
    EXPECT_EQ(cornerTexts(cornerPoints(t.corners[2], t.radius, {at.xi, at.yi})), corner3);
}

// A line 2 that falls as it runs towards -X gives an angle above 360, shown as it is.
TEST(TangentPoints, SecondAngleAboveFullTurn) {
    const Tangents t =
        tangentPoints(intersectLines({"0", "10", "10", "0", "10", "10", "0", "0"}), "1");
    EXPECT_EQ(t.angle1, "- 45.0000 ");
    EXPECT_EQ(t.angle2, " 405.0000 ");
}

// Line angles a hair from a rounding half: they are shown in double, from slopes
// worked in double.
TEST(TangentPoints, LineAnglesNearARoundingHalf) {
    const struct {
        Fields fields;
        const char* angle1;
        const char* angle2;
    } cases[] = {
        {{"0", "0", "10", "10", "10", "6", "0", "0"}, " 45.0000 ", " 390.9638 "},
        {{"2", "10", "9", "-7", "4", "0", "-4", "2"}, "- 67.6199 ", " 345.9638 "},
        {{"-10", "-1", "8", "7", "-6", "-5", "-7", "-1"}, " 23.9625 ", " 284.0362 "},
        {{"6", "6", "10", "-6", "8", "9", "-4", "1"}, "- 71.5651 ", " 393.6901 "},
    };
    for (const auto& c : cases) {
        const Tangents t = tangentPoints(intersectLines(c.fields), "1");
        EXPECT_EQ(t.angle1, c.angle1) << c.fields[0] << " " << c.fields[4];
        EXPECT_EQ(t.angle2, c.angle2) << c.fields[0] << " " << c.fields[4];
    }
}

double distanceToLine(Point p, double x1, double y1, double x2, double y2) {
    return std::abs((x2 - x1) * (y1 - p.y) - (x1 - p.x) * (y2 - y1)) / std::hypot(x2 - x1, y2 - y1);
}

// In every corner of assorted crossings, the cutter touches both lines.
TEST(TangentPoints, EveryCornerTouchesBothLines) {
    const Fields cases[] = {
        {"0", "0", "5", "5", "10", "0", "5", "5"},  {"0", "10", "10", "0", "10", "10", "0", "0"},
        {"-3", "1", "7", "2", "4", "-6", "2", "9"}, {"0", "5", "10", "5", "10", "0", "0", "10"},
        {"1", "-2", "6", "8", "-5", "3", "9", "1"},
    };
    for (const Fields& f : cases) {
        const Intersection at = intersectLines(f);
        ASSERT_EQ(at.refusal, nullptr);
        const Tangents t = tangentPoints(at, "2");
        const TwoLines& l = at.lines;
        for (int corner = 0; corner < 4; ++corner) {
            const CornerPoints p = cornerPoints(t.corners[corner], t.radius, {at.xi, at.yi});
            const std::string where = f[0] + " " + f[4] + " corner " + std::to_string(corner + 1);
            EXPECT_NEAR(distanceToLine(p.centre, l.x1, l.y1, l.x2, l.y2), 1, 1e-5) << where;
            EXPECT_NEAR(distanceToLine(p.centre, l.x3, l.y3, l.x4, l.y4), 1, 1e-5) << where;
            EXPECT_NEAR(distanceToLine(p.onLine1, l.x1, l.y1, l.x2, l.y2), 0, 1e-5) << where;
            EXPECT_NEAR(distanceToLine(p.onLine2, l.x3, l.y3, l.x4, l.y4), 0, 1e-5) << where;
        }
    }
}

TEST(NextCorner, CyclesOneToFour) {
    EXPECT_EQ(nextCorner(2), 3);
    EXPECT_EQ(nextCorner(3), 4);
    EXPECT_EQ(nextCorner(4), 1);
    EXPECT_EQ(nextCorner(1), 2);
}

TEST(DrawingView, CentredOnTheIntersection) {
    const View view = drawingView(intersectLines({"0", "0", "5", "5", "10", "0", "5", "5"}));
    EXPECT_DOUBLE_EQ(view.width, 10);
    EXPECT_DOUBLE_EQ(view.height, 10.625);
    EXPECT_DOUBLE_EQ(view.left, 0);
    EXPECT_DOUBLE_EQ(view.top, -5 - 10.625 / 2);
    // Line 1 ends where line 2 starts: the start of line 2 sets the width.
    const View same = drawingView(intersectLines({"-2", "0", "4", "6", "4", "0", "1", "9"}));
    EXPECT_DOUBLE_EQ(same.width, 2 + 4);
}

TEST(IntersectionReport, LandscapeWithSchematic) {
    const Intersection at = intersectLines({"0", "0", "5", "5", "10", "0", "5", "5"});
    const Tangents t = tangentPoints(at, "1");
    std::array<std::string, 19> shown;
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i] = std::to_string(i);
    const Report report = intersectionReport(shown, t, 1);
    EXPECT_TRUE(report.isLandscape());
    const auto lines = transcript(report);
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[2],
              std::string(46, ' ') + "Solution to Two Line Intersection & Tangent Points");
    EXPECT_EQ(lines[5], "         X Start L1 ...      0");
    EXPECT_EQ(lines[14], "         Y Intersect ...     9");
    EXPECT_EQ(lines[17], "         Cutter Dia ...      10");
    EXPECT_EQ(lines[26], "         Angle L2 ...        18");
    // Both lines through the middle of the page, then corner 1's cutter and radii.
    EXPECT_EQ(lines[27].rfind("line ", 0), 0u);
    EXPECT_EQ(lines[28].rfind("line ", 0), 0u);
    EXPECT_EQ(lines[29], "circle 5.79289321881345,3.75 0.5");
    EXPECT_EQ(report.ops().back().kind, ReportOp::Kind::EndDoc);
}

using Form = IntersectCalculator::Fields;

// Two lines meeting at (5, 5), as the scenarios type them.
Form crossingAtFive(std::string cutter = "") {
    Form texts{};
    const char* lines[] = {"0", "0", "5", "5", "10", "0", "5", "5"};
    std::copy(std::begin(lines), std::end(lines), texts.begin());
    texts[10] = std::move(cutter);
    return texts;
}

std::string shown(const Reply& reply, const std::string& control) {
    const std::string* text = reply.textOf(control);
    return text ? *text : "(untouched)";
}

// Enter before the last co-ordinate is in: the field's expression, on as Tab goes.
TEST(IntersectCalculator, EnterBeforeTheLastCoordinateMovesOn) {
    struct Case {
        int field;
        const char* text;
        const char* shows;
        const char* focus;
    };
    const Case cases[] = {
        {0, "2*3-6", "0.0000", "Text1(1)"},
        {2, "10/2", "5.0000", "Text1(3)"},
        {6, "5", "5.0000", "Text1(7)"},
        // The results are disabled: after the intersection comes the drawing.
        {9, "1", "1.0000", "Picture1"},
    };
    for (const Case& c : cases) {
        IntersectCalculator calc;
        calc.reset();
        Form texts{};
        texts[static_cast<size_t>(c.field)] = c.text;
        const Reply reply = calc.enter(c.field, texts);
        EXPECT_EQ(shown(reply, indexedControl("Text1", c.field)), c.shows) << c.field;
        EXPECT_EQ(reply.focus, c.focus) << c.field;
        EXPECT_EQ(calc.centred(), std::vector<int>{c.field}) << c.field;
        EXPECT_EQ(calc.drawing(), IntersectCalculator::Drawing::Keep) << c.field;
        EXPECT_FALSE(reply.message) << c.field;
    }
}

TEST(IntersectCalculator, TheLastCoordinateWorksOutTheCrossing) {
    IntersectCalculator calc;
    const Reply reply = calc.enter(7, crossingAtFive());
    EXPECT_EQ(shown(reply, "Text1(7)"), "5.0000");
    EXPECT_EQ(shown(reply, "Text1(8)"), "5.0000");
    EXPECT_EQ(shown(reply, "Text1(9)"), "5.0000");
    EXPECT_TRUE(*reply.enabledOf("Text1(10)"));
    EXPECT_TRUE(*reply.enabledOf("Label1(18)"));
    EXPECT_EQ(reply.enabledOf("cmdprint"), nullptr);
    EXPECT_EQ(reply.focus, "Text1(10)");
    EXPECT_EQ(calc.centred(), (std::vector<int>{8, 9, 7}));
    EXPECT_EQ(calc.drawing(), IntersectCalculator::Drawing::Lines);
}

TEST(IntersectCalculator, ACutterDiameterGivesTheCorners) {
    IntersectCalculator calc;
    calc.enter(7, crossingAtFive());
    const Reply reply = calc.enter(10, crossingAtFive("1"));
    EXPECT_EQ(shown(reply, "Text1(10)"), "1.0000");
    EXPECT_EQ(shown(reply, "Text1(17)"), " 45.0000 ");
    EXPECT_EQ(shown(reply, "Text1(18)"), " 315.0000 ");
    EXPECT_TRUE(*reply.enabledOf("cmdprint"));
    EXPECT_TRUE(*reply.visibleOf("Label2"));
    EXPECT_EQ(reply.focus, "Picture1");
    EXPECT_EQ(shown(reply, "Text1(11)"), "(untouched)");

    // The space bar shows corner 3 first, then 4 and 1.
    const char* centres[] = {" 5.7071 ", " 5.0000 ", " 4.2929 "};
    const int corners[] = {3, 4, 1};
    for (int press = 0; press < 3; ++press) {
        const Reply corner = calc.nextCorner();
        EXPECT_EQ(calc.corner(), corners[press]);
        EXPECT_EQ(shown(corner, "Text1(11)"), centres[press]) << press;
        EXPECT_EQ(calc.drawing(), IntersectCalculator::Drawing::Corner);
    }
}

TEST(IntersectCalculator, TheSpaceBarCountsAlsoWithNoCorners) {
    IntersectCalculator calc;
    const Reply reply = calc.nextCorner();
    EXPECT_TRUE(reply.texts.empty());
    EXPECT_EQ(calc.corner(), 3);
    EXPECT_EQ(calc.drawing(), IntersectCalculator::Drawing::Keep);
    calc.clear();
    calc.nextCorner();
    EXPECT_EQ(calc.corner(), 4);
}

TEST(IntersectCalculator, LinesThatCannotBeTakenSaySoAndClear) {
    struct Case {
        std::array<const char*, 8> lines;
        const char* message;
    };
    const Case cases[] = {
        {{"1", "0", "1", "5", "10", "0", "5", "5"}, kNoVerticalLines},
        {{"0", "0", "5", "5", "10", "10", "5", "5"}, kNoParallelLines},
    };
    for (const Case& c : cases) {
        IntersectCalculator calc;
        Form texts{};
        std::copy(c.lines.begin(), c.lines.end(), texts.begin());
        texts[10] = "1";
        const Reply reply = calc.enter(5, texts);
        ASSERT_TRUE(reply.message) << c.message;
        EXPECT_EQ(reply.message->text, c.message);
        EXPECT_EQ(reply.message->title, "The Quenmark");
        for (int field = 0; field < IntersectCalculator::kFields; ++field)
            EXPECT_EQ(shown(reply, indexedControl("Text1", field)), "") << field;
        EXPECT_FALSE(*reply.enabledOf("Text1(10)"));
        EXPECT_EQ(reply.focus, "Text1(0)");
        EXPECT_EQ(calc.drawing(), IntersectCalculator::Drawing::Clear);
    }
}

TEST(IntersectCalculator, SizedOnTheFirstShowingOnly) {
    IntersectCalculator calc;
    EXPECT_TRUE(calc.sizesOnShowing());
    EXPECT_FALSE(calc.sizesOnShowing());
}

} // namespace
} // namespace qm
