#include "toolpath/threepoint.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Fields = std::array<std::string, 6>;

struct CircleCase {
    Fields points;
    const char* x;
    const char* y;
    const char* r;
};

TEST(CircleThroughPoints, CentreAndRadius) {
    const CircleCase cases[] = {
        {{"1", "0", "0", "1", "-1", "0"}, "  0.0000", " 0.0000", " 1.0000"},
        {{"2", "3", "6", "3", "4", "5"}, "  4.0000", " 3.0000", " 2.0000"},
        {{"4", "7", "1", "4", "7", "4"}, "  4.0000", " 4.0000", " 3.0000"},
        {{"2.0000", "3.0000", "6.0000", "3.0000", "4.0000", "1.0000"},
         "  4.0000",
         " 3.0000",
         " 2.0000"},
        // Two points sharing an X, which the slopes from the first point cannot take.
        {{"0", "1", "0", "-1", "1", "0"}, "  0.0000", " 0.0000", " 1.0000"},
        {{"0", "1", "1", "0", "0", "-1"}, "  0.0000", " 0.0000", " 1.0000"},
        {{"5", "9", "5", "1", "9", "5"}, "  5.0000", " 5.0000", " 4.0000"},
        // The second and third sharing an X is no trouble for the slopes.
        {{"1", "0", "0", "1", "0", "-1"}, "  0.0000", " 0.0000", " 1.0000"},
    };
    for (const CircleCase& c : cases) {
        const ThreePointCircle circle = circleThroughPoints(c.points);
        ASSERT_EQ(circle.refusal, nullptr) << c.points[0] << "," << c.points[1];
        EXPECT_EQ(circle.centreX, c.x) << c.points[0] << "," << c.points[1];
        EXPECT_EQ(circle.centreY, c.y) << c.points[0] << "," << c.points[1];
        EXPECT_EQ(circle.radius, c.r) << c.points[0] << "," << c.points[1];
    }
}

TEST(CircleThroughPoints, Refusals) {
    const std::pair<Fields, const char*> cases[] = {
        {{"0", "0", "1", "1", "2", "2"}, kStraightLine},
        {{"0", "3", "4", "3", "-7", "3"}, kStraightLine},
        {{"2", "0", "2", "1", "2", "5"}, kStraightLine},
        {{"1", "1", "1", "1", "3", "0"}, kSamePoints},
        {{"1", "1", "3", "0", "1", "1"}, kSamePoints},
        // The second point on the third: the slopes agree, a straight line.
        {{"1", "1", "3", "0", "3", "0"}, kStraightLine},
        {{"1", "1", "1", "5", "1", "5"}, kStraightLine},
        {{"", "", "", "", "", ""}, kSamePoints},
    };
    for (const auto& [points, message] : cases) {
        const ThreePointCircle circle = circleThroughPoints(points);
        EXPECT_STREQ(circle.refusal, message) << points[0] << "," << points[1];
        EXPECT_EQ(circle.centreX, "");
        EXPECT_EQ(circle.radius, "");
    }
}

TEST(ThreePointLabels, PointAndResult) {
    EXPECT_EQ(pointLabelText("2.0000", "3.0000"), "X 2.0000\r\nY 3.0000");
    const ThreePointCircle circle = circleThroughPoints({"2", "3", "6", "3", "4", "5"});
    EXPECT_EQ(circleLabelText(circle), "X =   4.0000\r\nY =  3.0000\r\nR =  2.0000");
}

TEST(ThreePointReport, NineLines) {
    const std::array<std::string, 9> shown = {"2.0000", "3.0000",   "6.0000",  "3.0000", "4.0000",
                                              "5.0000", "  4.0000", " 3.0000", " 2.0000"};
    const std::vector<std::string> expected = {
        "",
        std::string(39, ' ') + "3 Point Circle Solution",
        "",
        "",
        "     1st X Postion...   2.0000",
        "     1st Y Postion...   3.0000",
        "     2nd X Postion...   6.0000",
        "     2nd Y Postion...   3.0000",
        "     3rd X Postion...   4.0000",
        "     3rd Y Postion...   5.0000",
        "     X Centre...          4.0000",
        "     Y Centre...         3.0000",
        "     Radius...           2.0000",
    };
    EXPECT_EQ(transcript(threePointReport(shown)), expected);
}

using AllFields = ThreePointCalculator::Fields;

TEST(ThreePointCalculator, LeavingTheThirdYCalculates) {
    const ThreePointCalculator calc;
    const Reply reply = calc.leave(5, AllFields{"2", "3", "6", "3", "4", "5", "", "", ""});
    const std::pair<const char*, const char*> texts[] = {
        {"Text1(5)", "5.0000"},  {"Label2(2)", "X 4\r\nY 5.0000"}, {"Text1(6)", "  4.0000"},
        {"Text1(7)", " 3.0000"}, {"Text1(8)", " 2.0000"},
    };
    for (const auto& [control, text] : texts) {
        ASSERT_NE(reply.textOf(control), nullptr) << control;
        EXPECT_EQ(*reply.textOf(control), text) << control;
    }
    EXPECT_TRUE(*reply.enabledOf("Command1(2)"));
    EXPECT_FALSE(reply.message);
    EXPECT_TRUE(reply.focus.empty());
}

// Which fields a leave rewrites, and which point label it writes.
TEST(ThreePointCalculator, LeaveRules) {
    struct Case {
        int field;
        const char* label; // nullptr: no label written
    };
    const Case cases[] = {{0, nullptr}, {1, "Label2(0)"}, {2, nullptr}, {3, "Label2(1)"},
                          {6, nullptr}, {7, nullptr},     {8, nullptr}};
    const ThreePointCalculator calc;
    for (const Case& c : cases) {
        AllFields texts{};
        texts[static_cast<size_t>(c.field)] = "0.5";
        const Reply reply = calc.leave(c.field, texts);
        const std::string field = "Text1(" + std::to_string(c.field) + ")";
        ASSERT_NE(reply.textOf(field), nullptr) << c.field;
        EXPECT_EQ(*reply.textOf(field), "0.5000") << c.field;
        EXPECT_EQ(reply.textOf("Label2(0)") != nullptr || reply.textOf("Label2(1)") != nullptr,
                  c.label != nullptr)
            << c.field;
        if (c.label) {
            EXPECT_NE(reply.textOf(c.label), nullptr) << c.field;
        }
        EXPECT_FALSE(reply.message) << c.field;
        ASSERT_EQ(reply.bold.size(), 1u);
        EXPECT_FALSE(reply.bold[0].second);
    }
}

TEST(ThreePointCalculator, NoCircleSaysWhyAndStartsAgain) {
    struct Case {
        AllFields texts;
        const char* message;
    };
    const Case cases[] = {
        {{"0", "0", "1", "1", "2", "2", "9", "9", "9"}, kStraightLine},
        {{"0", "0", "0", "0", "2", "2", "9", "9", "9"}, kSamePoints},
    };
    const ThreePointCalculator calc;
    for (const Case& c : cases) {
        const Reply reply = calc.calculate(c.texts);
        ASSERT_TRUE(reply.message) << c.message;
        EXPECT_EQ(reply.message->text, c.message);
        EXPECT_EQ(reply.message->title, kThreePointTitle);
        EXPECT_EQ(reply.message->icon, Message::Icon::Warning);
        for (const char* control : {"Text1(6)", "Text1(7)", "Text1(8)", "Label2(3)"})
            EXPECT_EQ(*reply.textOf(control), "") << control;
        EXPECT_FALSE(*reply.enabledOf("Command1(2)"));
        EXPECT_EQ(reply.focus, "Text1(0)");
    }
}

TEST(ThreePointCalculator, ClearEmptiesEverything) {
    const Reply reply = ThreePointCalculator().clear();
    for (int field = 0; field <= 8; ++field)
        EXPECT_EQ(*reply.textOf("Text1(" + std::to_string(field) + ")"), "");
    for (int label = 0; label < 4; ++label)
        EXPECT_EQ(*reply.textOf("Label2(" + std::to_string(label) + ")"), "");
    EXPECT_FALSE(*reply.enabledOf("Command1(2)"));
    EXPECT_EQ(reply.focus, "Text1(0)");
}

} // namespace
} // namespace qm
