#include "toolpath/arccentre.h"
#include "toolpath/fieldtext.h"
#include "toolpath/linextend.h"
#include "toolpath/nccode.h"
#include "toolpath/threepoint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qm {
namespace {

using ::testing::ElementsAre;

// Three holes on a radius of 1 about the origin, starting at 0 degrees.
DrilledPattern threeHoles() {
    return drilledPattern(Calc({"0", "0", "1", "3", "0", "0"}), {"0", "0", "1", "3", "0", "0"});
}

TEST(DrillingProgram, ThreeHolesDrilled) {
    const DrillProgram program = drillingProgram(DrillCycle::Drill, {"-0.5", "0.1", "10", ""},
                                                 threeHoles().texts, LengthUnit::Inch);
    ASSERT_EQ(program.refusal, nullptr);
    EXPECT_THAT(program.lines,
                ElementsAre("G90 G17 G20", "G81 X1.0000 Y0.0000 Z-0.5000 R0.1000 F10.0",
                            "X-0.5000 Y0.8660", "X-0.5000 Y-0.8660", "G80"));
}

TEST(DrillingProgram, PeckCyclesTakeQ) {
    struct Case {
        const char* what;
        DrillCycle cycle;
        LengthUnit unit;
        const char* start;
        const char* first;
    };
    const Case cases[] = {
        {"peck in inches", DrillCycle::Peck, LengthUnit::Inch, "G90 G17 G20",
         "G83 X1.0000 Y0.0000 Z-1.2500 R0.1000 Q0.2500 F8.5"},
        {"chip break in millimetres", DrillCycle::ChipBreak, LengthUnit::Millimetre, "G90 G17 G21",
         "G73 X1.0000 Y0.0000 Z-1.2500 R0.1000 Q0.2500 F8.5"},
    };
    for (const Case& c : cases) {
        const DrillProgram program =
            drillingProgram(c.cycle, {"-1 1/4", ".1", "8.5", "1/4"}, threeHoles().texts, c.unit);
        ASSERT_EQ(program.refusal, nullptr) << c.what;
        ASSERT_EQ(program.lines.size(), 5u) << c.what;
        EXPECT_EQ(program.lines[0], c.start) << c.what;
        EXPECT_EQ(program.lines[1], c.first) << c.what;
        EXPECT_EQ(program.lines[4], "G80") << c.what;
    }
}

TEST(DrillingProgram, Refusals) {
    struct Case {
        const char* what;
        DrillCycle cycle;
        DrillCycleFields fields;
        bool holes;
        const char* refusal;
    };
    const Case cases[] = {
        {"no holes", DrillCycle::Drill, {"-1", "0.1", "10", ""}, false, kNoHoles},
        {"depth no number", DrillCycle::Drill, {"abc", "0.1", "10", ""}, true, kBadDepth},
        {"R plane no number", DrillCycle::Drill, {"-1", "1/0", "10", ""}, true, kBadRPlane},
        {"R below Z", DrillCycle::Drill, {"-1", "-2", "10", ""}, true, kRBelowDepth},
        {"no feed", DrillCycle::Drill, {"-1", "0.1", "0", ""}, true, kBadFeed},
        {"peck missing", DrillCycle::Peck, {"-1", "0.1", "10", ""}, true, kBadPeck},
    };
    for (const Case& c : cases) {
        const auto holes = c.holes ? threeHoles().texts : std::vector<HoleText>{};
        const DrillProgram program = drillingProgram(c.cycle, c.fields, holes, LengthUnit::Inch);
        EXPECT_STREQ(program.refusal, c.refusal) << c.what;
        EXPECT_TRUE(program.lines.empty()) << c.what;
    }
}

TEST(DrillingProgram, TextForClipboardAndFile) {
    EXPECT_EQ(programText({"G90", "G80"}, false), "G90\r\nG80");
    EXPECT_EQ(programText({"G90", "G80"}, true), "G90\r\nG80\r\n");
}

TEST(NcCodeCalculator, PeckFieldFollowsTheCycle) {
    NcCodeCalculator calc;
    ASSERT_NE(calc.reset().enabledOf("txtpeck"), nullptr);
    EXPECT_FALSE(*calc.reset().enabledOf("txtpeck"));
    EXPECT_TRUE(*calc.chooseCycle(DrillCycle::Peck).enabledOf("txtpeck"));
    calc.takePattern(threeHoles());
    const Reply reply = calc.generate({{"-1", "0.1", "10", ""}, ""});
    ASSERT_TRUE(reply.message);
    EXPECT_EQ(reply.message->text, kBadPeck);
    EXPECT_EQ(reply.focus, "txtpeck");
    EXPECT_TRUE(calc.program().empty());
    EXPECT_FALSE(calc.refuseDrawing("0").message == std::nullopt);
    EXPECT_FALSE(calc.refuseDrawing("0.25").message);
}

TEST(WordNumber, DropsBlanksAndGroups) {
    EXPECT_EQ(wordNumber(" - 1,250.0000 "), "-1250.0000");
    EXPECT_EQ(wordNumber(" 0.8660 "), "0.8660");
}

TEST(ArcRadiusBlock, ShortAndLongArcs) {
    EXPECT_EQ(arcRadiusBlock(ArcMode::G02, "10.0000", "0.0000", "5.0000", false),
              "G02 X10.0000 Y0.0000 R5.0000");
    EXPECT_EQ(arcRadiusBlock(ArcMode::G03, "10.0000", "- 2.0000", "5.0000", true),
              "G03 X10.0000 Y-2.0000 R-5.0000");
    EXPECT_EQ(arcRadiusBlock(ArcMode::FindRadius, "1", "2", "3", false), "");
}

TEST(ThreePointBlock, DirectionFromTheTurn) {
    // Left, top, right of a circle of 1 about the origin: a clockwise turn.
    EXPECT_EQ(threePointBlock({"-1.0000", "0.0000", "0.0000", "1.0000", "1.0000", "0.0000"}),
              "G02 X1.0000 Y0.0000 I1.0000 J0.0000");
    // Right, top, left: counter-clockwise.
    EXPECT_EQ(threePointBlock({"1.0000", "0.0000", "0.0000", "1.0000", "-1.0000", "0.0000"}),
              "G03 X-1.0000 Y0.0000 I-1.0000 J0.0000");
    EXPECT_EQ(threePointBlock({"0", "0", "1", "1", "2", "2"}), "");
}

TEST(OffsetBlock, SideAndEndPoint) {
    EXPECT_EQ(offsetBlock(CutterSide::G41, " 3.0000 ", " - 0.2500 "), "G41 X3.0000 Y-0.2500");
    EXPECT_EQ(offsetBlock(CutterSide::G42, "3.0000", "0.2500"), "G42 X3.0000 Y0.2500");
}

} // namespace
} // namespace qm
