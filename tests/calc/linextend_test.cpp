#include "toolpath/linextend.h"

#include <gtest/gtest.h>

#include <span>

namespace qm {
namespace {

struct LineCase {
    std::array<std::string, 5> fields; // start X, start Y, end X, end Y, extension
    const char* angle;
    const char* newX;
    const char* newY;
};

void expectLines(std::span<const LineCase> cases) {
    for (const LineCase& c : cases) {
        const LineExtension line = extendLine(c.fields);
        ASSERT_TRUE(line.hasDirection) << c.fields[0] << " " << c.fields[2];
        EXPECT_EQ(line.angle, c.angle) << c.fields[0] << " " << c.fields[2];
        EXPECT_EQ(line.newX, c.newX) << c.fields[0] << " " << c.fields[2];
        EXPECT_EQ(line.newY, c.newY) << c.fields[0] << " " << c.fields[2];
    }
}

TEST(ExtendLine, AngleAndNewEnd) {
    const LineCase cases[] = {
        {{"0", "0", "10", "0", "5"}, " 0.0000 ", " 15.0000 ", " 0.0000 "},
        {{"10", "0", "0", "0", "5"}, " 180.0000 ", "- 5.0000 ", " 0.0000 "},
        {{"0", "0", "0", "10", "2"}, " 90.0000 ", " 0.0000 ", " 12.0000 "},
        {{"1", "1", "4", "5", "5"}, " 53.1301 ", " 7.0000 ", " 9.0000 "},
        // Downward travel: the angle is negative, over the whole circle.
        {{"0", "0", "-3", "-4", "5"}, "- 126.8699 ", "- 6.0000 ", "- 8.0000 "},
        // The fields keep what was typed, but a calculation reads its value.
        {{" 1.0000 ", " 1.0000 ", " 4.0000 ", " 5.0000 ", "5+5"},
         " 53.1301 ",
         " 10.0000 ",
         " 13.0000 "},
        {{"0", "0", "3/8", "1/2", "1 1/4"}, " 53.1301 ", " 1.1250 ", " 1.5000 "},
        // Thousands the window grouped itself are read whole.
        {{" 1,250.0000 ", "0", " 1,260.0000 ", "0", "5"}, " 0.0000 ", " 1,265.0000 ", " 0.0000 "},
    };
    expectLines(cases);
}

// New ends a hair from a rounding half: the arithmetic is double and only the held
// direction and new end are single, so the last decimal is the held single's.
TEST(ExtendLine, NewEndNearARoundingHalf) {
    const LineCase cases[] = {
        {{"0", "0", "3", "1", "3"}, " 18.4349 ", " 5.8460 ", " 1.9487 "},
        {{"-10", "-1", "7", "7", "8"}, " 25.2011 ", " 14.2385 ", " 10.4064 "},
        {{"-10", "4", "-2", "-9", "6"}, "- 58.3925 ", " 1.1446 ", "- 14.1100 "},
        {{"-7", "10", "-4", "9", "3"}, "- 18.4349 ", "- 1.1540 ", " 8.0513 "},
    };
    expectLines(cases);
}

TEST(ExtendLine, StartOnEndHasNoDirection) {
    for (const auto& fields : {std::array<std::string, 5>{"3", "4", "3", "4", "5"},
                               std::array<std::string, 5>{"", "", "", "", ""}}) {
        const LineExtension line = extendLine(fields);
        EXPECT_FALSE(line.hasDirection);
        EXPECT_EQ(line.angle, "");
        EXPECT_EQ(line.newX, "");
        EXPECT_EQ(line.newY, "");
    }
}

TEST(ExtendLine, HoldsWhatTheOffsetsNeed) {
    const HeldLine held = extendLine({"1", "2", "1", "5", "3"}).held;
    EXPECT_FLOAT_EQ(held.theta, 1.5707964f);
    EXPECT_EQ(held.startX, 1.0f);
    EXPECT_EQ(held.startY, 2.0f);
    EXPECT_FLOAT_EQ(held.newEndX, 1.0f);
    EXPECT_FLOAT_EQ(held.newEndY, 8.0f);
}

struct OffsetCase {
    std::array<std::string, 5> line;
    CutterSide side;
    std::array<std::string, 4> values;
};

// The offsets of a cutter 1 across.
void expectOffsets(std::span<const OffsetCase> cases) {
    for (const OffsetCase& c : cases) {
        const OffsetPoints points = offsetPoints(extendLine(c.line).held, "1", c.side);
        EXPECT_EQ(points.values, c.values) << c.line[0] << " " << c.line[2];
    }
}

TEST(OffsetPoints, BesideStartAndNewEnd) {
    const OffsetCase cases[] = {
        {{"0", "0", "10", "0", "5"},
         CutterSide::G41,
         {" 0.0000 ", " 0.5000 ", " 15.0000 ", " 0.5000 "}},
        {{"0", "0", "10", "0", "5"},
         CutterSide::G42,
         {" 0.0000 ", "- 0.5000 ", " 15.0000 ", "- 0.5000 "}},
        // Travelling towards -X, the left side is the -Y side.
        {{"10", "0", "0", "0", "5"},
         CutterSide::G41,
         {" 10.0000 ", "- 0.5000 ", "- 5.0000 ", "- 0.5000 "}},
        {{"0", "0", "0", "10", "2"},
         CutterSide::G42,
         {" 0.5000 ", " 0.0000 ", " 0.5000 ", " 12.0000 "}},
    };
    expectOffsets(cases);
}

// Offsets a hair from a rounding half, worked in double from the held line; the
// quarter turn of 1.570796 decides the first one.
TEST(OffsetPoints, NearARoundingHalf) {
    const OffsetCase cases[] = {
        {{"7", "7", "-6", "0", "8"},
         CutterSide::G41,
         {" 7.2370 ", " 6.5598 ", "- 12.8067 ", "- 4.2330 "}},
        {{"1", "4", "4", "6", "1"},
         CutterSide::G41,
         {" 0.7227 ", " 4.4160 ", " 4.5547 ", " 6.9707 "}},
        {{"0", "1", "-7", "10", "10"},
         CutterSide::G41,
         {"- 0.3947 ", " 0.6930 ", "- 13.5341 ", " 17.5866 "}},
        {{"2", "-7", "-4", "0", "9"},
         CutterSide::G41,
         {" 1.6204 ", "- 7.3254 ", "- 10.2367 ", " 6.5079 "}},
    };
    expectOffsets(cases);
}

TEST(OffsetPoints, Captions) {
    const OffsetPoints left = offsetPoints({}, "1", CutterSide::G41);
    EXPECT_EQ(left.startCaption, " G41 Start");
    EXPECT_EQ(left.endCaption, " G41 End ");
    const OffsetPoints right = offsetPoints({}, "1", CutterSide::G42);
    EXPECT_EQ(right.startCaption, " G42 Start");
    EXPECT_EQ(right.endCaption, " G42 End ");
}

// Before any calculation everything held is 0: the points lie about the origin.
TEST(OffsetPoints, BeforeAnyCalculation) {
    const OffsetPoints points = offsetPoints({}, "2", CutterSide::G41);
    const std::array<std::string, 4> expected{" 0.0000 ", " 1.0000 ", " 0.0000 ", " 1.0000 "};
    EXPECT_EQ(points.values, expected);
}

TEST(LineExtensionReport, EightLinesAndNoPageTurn) {
    const Report report = lineExtensionReport({" 1.0000 ", " 1.0000 ", " 4.0000 ", " 5.0000 ",
                                               " 5.0000 ", " 7.0000 ", " 9.0000 ", " 53.1301 "});
    const std::vector<std::string> expected = {
        "",
        "",
        "    X Start.........               1.0000 ",
        "    Y Start.........               1.0000 ",
        "    X End ..........               4.0000 ",
        "    Y End ..........               5.0000 ",
        "    Extension ......               5.0000 ",
        "    New X ..........               7.0000 ",
        "    New Y ..........               9.0000 ",
        "    Angle of Line...               53.1301 ",
    };
    EXPECT_EQ(transcript(report), expected);
    ASSERT_FALSE(report.ops().empty());
    EXPECT_EQ(report.ops().back().kind, ReportOp::Kind::EndDoc);
    for (const ReportOp& op : report.ops())
        EXPECT_NE(op.kind, ReportOp::Kind::NewPage);
}

TEST(LineExtendCalculator, CalculatingShowsTheNewEndAndGoesOnToTheCutter) {
    LineExtendCalculator calc;
    const Reply reply = calc.calculate({"1", "1", "4", "5", "5"});
    const std::pair<const char*, const char*> texts[] = {
        {"Text1(4)", " 5.0000 "}, // the extension's leave rule, as the focus leaves it
        {"Label2", " 53.1301 "},
        {"Text1(5)", " 7.0000 "},
        {"Text1(6)", " 9.0000 "},
    };
    for (const auto& [control, text] : texts) {
        ASSERT_NE(reply.textOf(control), nullptr) << control;
        EXPECT_EQ(*reply.textOf(control), text) << control;
    }
    for (const char* control : {"Frame5", "Label1(7)", "cmdprint"}) {
        ASSERT_NE(reply.enabledOf(control), nullptr) << control;
        EXPECT_TRUE(*reply.enabledOf(control)) << control;
    }
    EXPECT_EQ(reply.focus, "Text1(7)");
    EXPECT_FALSE(reply.message);
}

TEST(LineExtendCalculator, ALineWithNoDirectionSaysSo) {
    LineExtendCalculator calc;
    const Reply reply = calc.calculate({"3", "4", "3", "4", "5"});
    ASSERT_TRUE(reply.message);
    EXPECT_EQ(reply.message->text, kNoDirectionMessage);
    EXPECT_EQ(reply.message->title, kNoDirectionTitle);
    EXPECT_EQ(reply.message->icon, Message::Icon::Warning);
    for (const char* control : {"Label2", "Text1(5)", "Text1(6)"}) {
        ASSERT_NE(reply.textOf(control), nullptr) << control;
        EXPECT_EQ(*reply.textOf(control), "") << control;
    }
    EXPECT_EQ(reply.enabledOf("Frame5"), nullptr);
    EXPECT_TRUE(reply.focus.empty());
}

// The offset keys after the line (0,0)-(10,0) extended by 5, with a cutter 1 across.
TEST(LineExtendCalculator, OffsetKeys) {
    struct Case {
        const char* key;
        const char* startCaption; // nullptr: the frame's caption is left alone
        const char* startY;
        bool framesOn;
        bool labelsOn;
    };
    const Case cases[] = {
        {"+", " G41 Start", " 0.5000 ", true, true},
        {"-", " G42 Start", "- 0.5000 ", true, true},
        {"*", "", "", false, false},
    };
    for (const Case& c : cases) {
        LineExtendCalculator calc;
        calc.calculate({"0", "0", "10", "0", "5"});
        const Reply reply = calc.keyTyped(c.key, "1");
        ASSERT_NE(reply.textOf("Frame1(1)"), nullptr) << c.key;
        EXPECT_EQ(*reply.textOf("Frame1(1)"), c.startCaption) << c.key;
        ASSERT_NE(reply.textOf("Text1(9)"), nullptr) << c.key;
        EXPECT_EQ(*reply.textOf("Text1(9)"), c.startY) << c.key;
        EXPECT_EQ(*reply.enabledOf("Frame1(2)"), c.framesOn) << c.key;
        EXPECT_EQ(*reply.enabledOf("Label1(8)"), c.labelsOn) << c.key;
        EXPECT_TRUE(reply.focus.empty()) << c.key;
    }
}

TEST(LineExtendCalculator, AnyOtherKeyBringsBackTheOffsetLabelsOnly) {
    LineExtendCalculator calc;
    const Reply reply = calc.keyTyped("7", "");
    EXPECT_TRUE(reply.texts.empty());
    ASSERT_NE(reply.enabledOf("Label1(11)"), nullptr);
    EXPECT_TRUE(*reply.enabledOf("Label1(11)"));
    EXPECT_TRUE(calc.keyTyped("", "").enabled.empty());
}

TEST(LineExtendCalculator, LeavingTheCutterOffersTheKeys) {
    const LineExtendCalculator calc;
    const Reply cutter = calc.leave(7, "0.5");
    EXPECT_EQ(*cutter.textOf("Text1(7)"), " 0.5000 ");
    ASSERT_NE(cutter.visibleOf("Label4"), nullptr);
    EXPECT_TRUE(*cutter.visibleOf("Label6"));
    EXPECT_EQ(calc.leave(0, "abc").visibleOf("Label4"), nullptr);
    EXPECT_EQ(*calc.leave(0, "abc").textOf("Text1(0)"), "abc");
}

TEST(LineExtendCalculator, ClearEmptiesTheFormAndStartsAgain) {
    const Reply reply = LineExtendCalculator().clear();
    for (int field = 0; field < LineExtendCalculator::kFields; ++field)
        EXPECT_EQ(*reply.textOf("Text1(" + std::to_string(field) + ")"), "") << field;
    EXPECT_FALSE(*reply.enabledOf("Frame5"));
    EXPECT_FALSE(*reply.enabledOf("cmdprint"));
    EXPECT_FALSE(*reply.visibleOf("Label5"));
    // The offset frames keep their captions.
    EXPECT_EQ(reply.textOf("Frame1(1)"), nullptr);
    EXPECT_EQ(reply.focus, "Text1(0)");
}

} // namespace
} // namespace qm
