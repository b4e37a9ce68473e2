#include "toolpath/arccentre.h"

#include "common/numberformat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qm {
namespace {

using Fields = std::array<std::string, 5>; // X start, Y start, X end, Y end, radius

struct ArcCase {
    ArcMode mode;
    Fields fields;
    const char* i;
    const char* j;
};

struct NamedArc {
    const char* name;
    ArcMode mode;
    Fields fields;
    const char* i;
    const char* j;
};

void expectArcs(bool longArc, const std::vector<NamedArc>& cases) {
    for (const NamedArc& c : cases) {
        const ArcCentre centre = arcCentre(c.mode, c.fields, longArc);
        ASSERT_EQ(centre.refusal, nullptr) << c.name;
        EXPECT_EQ(centre.i, c.i) << c.name;
        EXPECT_EQ(centre.j, c.j) << c.name;
    }
}

using enum ArcMode;
constexpr bool kShortArc = false;
constexpr bool kLongArc = true;

// The arc a control cuts from a radius is the one of at most half a turn: G02 runs
// clockwise with its centre right of the travel, G03 counter-clockwise with it left.
TEST(ArcCentre, ShortArcsAsAControlCutsThem) {
    const std::vector<NamedArc> cases = {
        {"G02 along +X, centre below", G02, {"0", "0", "10", "0", "10"}, "5.0000", "-8.6603"},
        {"G03 along +X, centre above", G03, {"0", "0", "10", "0", "10"}, "5.0000", "8.6603"},
        {"G03 quarter turn about (2, 2)", G03, {"0", "2", "2", "0", "2"}, "2.0000", "0.0000"},
        {"G02 along +Y, centre right", G02, {"0", "0", "0", "10", "10"}, "8.6603", "5.0000"},
        {"G03 along +Y, centre left", G03, {"0", "0", "0", "10", "10"}, "-8.6603", "5.0000"},
        {"G02 half turn, on the chord", G02, {"0", "0", "6", "8", "5"}, "3.0000", "4.0000"},
        {"G03 half turn, on the chord", G03, {"0", "0", "6", "8", "5"}, "3.0000", "4.0000"},
        {"G02 half turn along X", G02, {"0", "0", "10", "0", "5"}, "5.0000", "0.0000"},
    };
    expectArcs(kShortArc, cases);
}

// The signs of the move count: travelling the other way puts the centre on the
// other side of the chord.
TEST(ArcCentre, MovesTowardsMinus) {
    const std::vector<NamedArc> cases = {
        {"G02 along -X, centre above", G02, {"10", "0", "0", "0", "10"}, "-5.0000", "8.6603"},
        {"G03 along -X, centre below", G03, {"10", "0", "0", "0", "10"}, "-5.0000", "-8.6603"},
        {"G02 along -Y, centre left", G02, {"0", "10", "0", "0", "10"}, "-8.6603", "-5.0000"},
        {"G02 half turn to the origin", G02, {"6", "8", "0", "0", "5"}, "-3.0000", "-4.0000"},
        {"G02 quarter about the origin", G02, {"0", "2", "2", "0", "2"}, "0.0000", "-2.0000"},
    };
    expectArcs(kShortArc, cases);
}

// The box "Arc over 180°" asks for the long arc: the centre on the other side.
TEST(ArcCentre, LongArcsTakeTheOtherCentre) {
    const std::vector<NamedArc> cases = {
        {"G02 long along +X", G02, {"0", "0", "10", "0", "10"}, "5.0000", "8.6603"},
        {"G03 long along +X", G03, {"0", "0", "10", "0", "10"}, "5.0000", "-8.6603"},
        {"G03 three quarters", G03, {"0", "2", "2", "0", "2"}, "0.0000", "-2.0000"},
        {"G02 long along +Y", G02, {"0", "0", "0", "10", "10"}, "-8.6603", "5.0000"},
        {"half turn, one centre", G02, {"0", "0", "6", "8", "5"}, "3.0000", "4.0000"},
    };
    expectArcs(kLongArc, cases);
}

// The fields as they show once left: four places, thousands grouped.
TEST(ArcCentre, FieldsAsTheyShowOnceLeft) {
    const std::vector<NamedArc> cases = {
        {"places", G02, {"1.0000", "2.0000", "4.0000", "6.0000", "2.5000"}, "1.5000", "2.0000"},
        {"grouped",
         G03,
         {"0.0000", "0.0000", "1,000.0000", "0.0000", "1,000.0000"},
         "500.0000",
         "866.0254"},
    };
    expectArcs(kShortArc, cases);
}

// Whatever the direction of the move, the centre is a radius from both ends, and an
// arc run backwards in the other mode has the same centre, long arcs as short ones.
TEST(ArcCentre, CentreIsARadiusFromBothEnds) {
    const double ends[][4] = {{0, 0, 7, 3},   {7, 3, 0, 0},   {-2, 5, 4, -1},
                              {4, -1, -2, 5}, {1, 1, -3, -6}, {0, 0, 0, -4}};
    for (const auto& e : ends) {
        const Fields forward = {standardText(e[0]), standardText(e[1]), standardText(e[2]),
                                standardText(e[3]), "6"};
        const Fields backward = {forward[2], forward[3], forward[0], forward[1], "6"};
        for (ArcMode mode : {ArcMode::G02, ArcMode::G03}) {
            for (bool longArc : {false, true}) {
                const ArcCentre c = arcCentre(mode, forward, longArc);
                const double cx = e[0] + leadingNumber(c.i), cy = e[1] + leadingNumber(c.j);
                EXPECT_NEAR(std::hypot(cx - e[0], cy - e[1]), 6, 1e-3);
                EXPECT_NEAR(std::hypot(cx - e[2], cy - e[3]), 6, 1e-3);
                const ArcMode other = mode == ArcMode::G02 ? ArcMode::G03 : ArcMode::G02;
                const ArcCentre back = arcCentre(other, backward, longArc);
                EXPECT_NEAR(e[2] + leadingNumber(back.i), cx, 1e-3);
                EXPECT_NEAR(e[3] + leadingNumber(back.j), cy, 1e-3);
            }
        }
    }
}

TEST(ArcCentre, Refusals) {
    const std::pair<Fields, const char*> cases[] = {
        {{"0", "0", "10", "0", "4.9999"}, kRadiusTooSmall},
        {{"0", "0", "10", "0", "0"}, kRadiusTooSmall},
        {{"0", "0", "10", "0", ""}, kRadiusTooSmall},
        {{"3", "4", "3", "4", "5"}, kNoChord},
        {{"", "", "", "", ""}, kNoChord},
    };
    for (const auto& [fields, message] : cases) {
        for (ArcMode mode : {ArcMode::G02, ArcMode::G03}) {
            const ArcCentre centre = arcCentre(mode, fields);
            EXPECT_STREQ(centre.refusal, message) << fields[4];
            EXPECT_EQ(centre.i, "");
            EXPECT_EQ(centre.j, "");
        }
    }
}

TEST(ArcCentre, RadiusOfExactlyHalfTheChord) {
    const ArcCentre centre = arcCentre(ArcMode::G02, {"0", "0", "0.3", "0.1", "0.158113883008419"});
    EXPECT_EQ(centre.refusal, nullptr);
    EXPECT_EQ(centre.i, "0.1500");
    EXPECT_EQ(centre.j, "0.0500");
}

TEST(RadiusFromCentre, FromIAndJ) {
    EXPECT_EQ(radiusFromCentre("3", "4"), "5.0000");
    EXPECT_EQ(radiusFromCentre("-3", ""), "3.0000");
    EXPECT_EQ(radiusFromCentre("", ""), "0.0000");
}

TEST(ArcFieldText, TheNumberFormatted) {
    EXPECT_EQ(arcFieldText("12.5"), "12.5000");
    EXPECT_EQ(arcFieldText("1234.5"), "1,234.5000");
    EXPECT_EQ(arcFieldText("1,234.5000"), "1,234.5000");
    EXPECT_EQ(arcFieldText("-0.25"), "-0.2500");
    EXPECT_EQ(arcFieldText("2+3"), "5.0000"); // the value of what was typed
    EXPECT_EQ(arcFieldText("1 1/2"), "1.5000");
    EXPECT_EQ(arcFieldText("3,5"), "0.0000");
    EXPECT_EQ(arcFieldText("abc"), "0.0000");
    EXPECT_EQ(arcFieldText(""), "0.0000");
}

TEST(ArcBlock, OnePartProgramBlock) {
    EXPECT_EQ(arcBlock(ArcMode::G02, "10.0000", "0.0000", "5.0000", "0.0000"),
              "G02 X10.0000 Y0.0000 I5.0000 J0.0000");
    EXPECT_EQ(arcBlock(ArcMode::G03, "10.0000", "0.0000", "5.0000", "-8.6603"),
              "G03 X10.0000 Y0.0000 I5.0000 J-8.6603");
    EXPECT_EQ(arcBlock(ArcMode::FindRadius, "1", "2", "3", "4"), "");
}

TEST(ArcCentreReport, ModeLineOnlyForArcs) {
    const std::array<std::string, 7> shown = {"0.0000", "0.0000", "10.0000", "0.0000",
                                              "5.0000", "5.0000", "0.0000"};
    const std::vector<std::string> expected = {
        "",
        "",
        std::string(39, ' ') + "Solution for I & J",
        "",
        "",
        "",
        "         G02 (CW)",
        "              X Start Pos...   0.0000",
        "              Y Start Pos...   0.0000",
        "              X End Pos...     10.0000",
        "              Y End Pos...     0.0000",
        "              Radius...        5.0000",
        "              I Pos...         5.0000",
        "              J Pos...         0.0000",
    };
    EXPECT_EQ(transcript(arcCentreReport(ArcMode::G02, false, shown)), expected);
    auto withoutMode = expected;
    withoutMode.erase(withoutMode.begin() + 6);
    EXPECT_EQ(transcript(arcCentreReport(ArcMode::FindRadius, true, shown)), withoutMode);
    EXPECT_EQ(transcript(arcCentreReport(ArcMode::G03, false, shown))[6], "         G03 (CCW)");
    auto longArc = expected;
    longArc.insert(longArc.begin() + 7, "         Arc over 180°");
    EXPECT_EQ(transcript(arcCentreReport(ArcMode::G02, true, shown)), longArc);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

TEST(ArcEntries, ACalculationReadsWhatWasTypedNotTheRoundedField) {
    ArcEntries entries;
    std::array<std::string, 5> shown;
    const char* typed[] = {"0", "0", "10", "0", "5.00004"};
    for (int i = 0; i < 5; ++i)
        shown[static_cast<std::size_t>(i)] = entries.leave(i, typed[i]);
    EXPECT_EQ(shown[4], "5.0000");
    const ArcCentre centre = arcCentre(ArcMode::G03, entries.exact(shown), false);
    EXPECT_EQ(centre.j, "0.0200");
    // A field the window wrote since it was left reads as it shows.
    shown[4] = "6.0000";
    EXPECT_EQ(entries.exact(shown)[4], "6.0000");
    EXPECT_EQ(entries.exact(shown)[2], "10");
}

using Form = ArcCentreCalculator::Fields;

std::string shown(const Reply& reply, const std::string& control) {
    const std::string* text = reply.textOf(control);
    return text ? *text : "(untouched)";
}

// The form filled field by field as the user leaves each one.
Form leaveAll(ArcCentreCalculator& calc, const Form& typed) {
    Form now = typed;
    for (int field = 0; field < 5; ++field) {
        const Reply reply = calc.leave(field, now);
        now[static_cast<std::size_t>(field)] = shown(reply, "Text1(" + std::to_string(field) + ")");
    }
    return now;
}

TEST(ArcCentreCalculator, LeavingAYWritesItsPointBesideTheSketch) {
    struct Case {
        const char* name;
        ArcMode mode;
        bool longArc;
        const char* startLabel; // where the start point goes
        const char* endLabel;
    };
    const Case cases[] = {
        {"G02 starts at the upper end", ArcMode::G02, false, "Label3", "Label4"},
        {"G03 starts at the right end", ArcMode::G03, false, "Label4", "Label3"},
        {"the long G03 starts at the upper end", ArcMode::G03, true, "Label3", "Label4"},
    };
    for (const Case& c : cases) {
        ArcCentreCalculator calc;
        calc.chooseMode(c.mode);
        calc.chooseLongArc(c.longArc, {});
        const Reply start = calc.leave(1, {"0", "2", "", "", "", "", ""});
        EXPECT_EQ(shown(start, "Text1(1)"), "2.0000") << c.name;
        EXPECT_EQ(shown(start, c.startLabel), "X = 0\r\nY = 2.0000") << c.name;
        const Reply end = calc.leave(3, {"0", "2", "2", "0", "", "", ""});
        EXPECT_EQ(shown(end, c.endLabel), "X = 2\r\nY = 0.0000") << c.name;
        ASSERT_EQ(end.bold.size(), 1u);
        EXPECT_EQ(end.bold[0], (std::pair<std::string, bool>{"Label1(3)", false}));
    }
    // No points in the "Find Radius" mode; I and J stay as typed.
    ArcCentreCalculator calc;
    calc.chooseMode(ArcMode::FindRadius);
    const Reply reply = calc.leave(1, {"0", "2", "", "", "", "", ""});
    EXPECT_EQ(shown(reply, "Label3"), "(untouched)");
    EXPECT_EQ(shown(reply, "Label4"), "(untouched)");
    EXPECT_EQ(shown(calc.leave(5, {"", "", "", "", "", "3/4", ""}), "Text1(5)"), "(untouched)");
}

TEST(ArcCentreCalculator, ModesShutOffThePointsAndMoveTheFocus) {
    struct Case {
        ArcMode mode;
        bool points;
        const char* focus;
        const char* red;
    };
    const Case cases[] = {
        {ArcMode::G02, true, "Text1(0)", "Option1(0)"},
        {ArcMode::G03, true, "Text1(0)", "Option1(1)"},
        {ArcMode::FindRadius, false, "Text1(5)", "Option1(2)"},
    };
    for (const Case& c : cases) {
        ArcCentreCalculator calc;
        const Reply reply = calc.chooseMode(c.mode);
        EXPECT_EQ(*reply.enabledOf("Text1(0)"), c.points) << c.red;
        EXPECT_EQ(*reply.enabledOf("Label1(3)"), c.points) << c.red;
        EXPECT_EQ(*reply.enabledOf("chkLongArc"), c.points) << c.red;
        EXPECT_EQ(reply.focus, c.focus) << c.red;
        EXPECT_EQ(calc.firstField(), c.focus) << c.red;
        for (int i = 0; i < 3; ++i) {
            const std::string option = "Option1(" + std::to_string(i) + ")";
            EXPECT_EQ(*reply.colorOf(option), option == c.red ? kReplyRed : kReplyBlack);
        }
    }
}

TEST(ArcCentreCalculator, CalcShowsIAndJAndTheLongArcTakesTheOtherCentre) {
    ArcCentreCalculator calc;
    calc.chooseMode(ArcMode::G03);
    const Form form = leaveAll(calc, {"0", "2", "2", "0", "2", "", ""});
    const Reply reply = calc.calculate(form);
    EXPECT_EQ(shown(reply, "Text1(5)"), "2.0000");
    EXPECT_EQ(shown(reply, "Text1(6)"), "0.0000");
    EXPECT_EQ(shown(reply, "Label5"), "I = 2.0000\r\nJ = 0.0000");
    EXPECT_TRUE(*reply.enabledOf("Command1(3)"));
    EXPECT_TRUE(*reply.enabledOf("Command1(4)"));
    EXPECT_EQ(*reply.colorOf("Label1(5)"), kReplyRed);
    EXPECT_FALSE(reply.message);
    EXPECT_EQ(calc.block({"0", "2", "2.0000", "0.0000", "2", "2.0000", "0.0000"}),
              "G03 X2.0000 Y0.0000 I2.0000 J0.0000");

    // I and J standing on the screen are worked out again, the point labels swapped.
    const Reply longArc = calc.chooseLongArc(true, form);
    EXPECT_EQ(shown(longArc, "Text1(5)"), "0.0000");
    EXPECT_EQ(shown(longArc, "Text1(6)"), "-2.0000");
    EXPECT_EQ(shown(longArc, "Label3"), "X = 0.0000\r\nY = 2.0000");
    EXPECT_EQ(shown(longArc, "Label4"), "X = 2.0000\r\nY = 0.0000");
}

TEST(ArcCentreCalculator, TheRadiusReadsWhatWasTyped) {
    ArcCentreCalculator calc;
    calc.chooseMode(ArcMode::G03);
    const Form form = leaveAll(calc, {"0", "0", "10", "0", "5.00004", "", ""});
    EXPECT_EQ(form[4], "5.0000");
    EXPECT_EQ(shown(calc.calculate(form), "Text1(6)"), "0.0200");
}

TEST(ArcCentreCalculator, RefusalsSayWhyAndLeaveNothingToCopy) {
    struct Case {
        Form form;
        const char* message;
    };
    const Case cases[] = {
        {{"0", "0", "10", "0", "2", "", ""}, kRadiusTooSmall},
        {{"1", "1", "1", "1", "2", "", ""}, kNoChord},
    };
    for (const Case& c : cases) {
        ArcCentreCalculator calc;
        const Reply reply = calc.calculate(c.form);
        ASSERT_TRUE(reply.message) << c.message;
        EXPECT_EQ(reply.message->text, c.message);
        EXPECT_EQ(reply.message->title, kArcMessageTitle);
        EXPECT_EQ(reply.message->icon, Message::Icon::Warning);
        EXPECT_FALSE(*reply.enabledOf("Command1(4)"));
        EXPECT_EQ(shown(reply, "Label5"), "");
        // With nothing found, the box asks for no new calculation.
        EXPECT_EQ(shown(calc.chooseLongArc(true, c.form), "Text1(5)"), "(untouched)");
    }
}

TEST(ArcCentreCalculator, FindRadiusAndClear) {
    ArcCentreCalculator calc;
    calc.chooseMode(ArcMode::FindRadius);
    const Reply radius = calc.calculate({"", "", "", "", "", "3", "4"});
    EXPECT_EQ(shown(radius, "Text1(4)"), "5.0000");
    EXPECT_EQ(radius.enabledOf("Command1(3)"), nullptr);
    const Reply cleared = calc.clear();
    for (int field = 0; field < 7; ++field)
        EXPECT_EQ(shown(cleared, "Text1(" + std::to_string(field) + ")"), "") << field;
    EXPECT_EQ(shown(cleared, "Label3"), "");
    EXPECT_FALSE(*cleared.enabledOf("Command1(3)"));
    EXPECT_EQ(cleared.focus, "Text1(5)");
    EXPECT_EQ(calc.block({}), "");
}

} // namespace
} // namespace qm
