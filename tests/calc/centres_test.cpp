#include "geometry/centres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace qm {
namespace {

TEST(CentreDrills, FixedTableAsListed) {
    const auto& drills = centreDrills();
    ASSERT_EQ(drills.size(), 8u);
    EXPECT_STREQ(drills[0].size, "     #1");
    EXPECT_STREQ(drills[2].body, "0.250");
    EXPECT_STREQ(drills[2].drill, "0.1095");
    EXPECT_STREQ(drills[2].length, "0.1425");
    EXPECT_STREQ(drills[7].size, "     #8");
    EXPECT_STREQ(drills[7].length, "0.4065");
}

// The ISO 866 form A sizes: the length to the cone is the pilot length and the 118
// degree point of the pilot, l2 + d1 / 2 / tan 59.
TEST(CentreDrills, MetricSizesToTheirCone) {
    const auto& drills = centreDrills(LengthUnit::Millimetre);
    const double pilotLengths[] = {1.3, 1.6, 2.0, 2.5, 3.1, 3.9, 5.0, 6.3, 8.0};
    ASSERT_EQ(drills.size(), std::size(pilotLengths));
    for (std::size_t i = 0; i < drills.size(); ++i) {
        const double d1 = leadingNumber(drills[i].drill);
        const double cone = pilotLengths[i] + d1 / 2 / std::tan(59 * 3.14159265358979 / 180);
        EXPECT_NEAR(leadingNumber(drills[i].length), cone, 0.00005) << drills[i].size;
        EXPECT_GT(leadingNumber(drills[i].body), d1) << drills[i].size;
    }
    EXPECT_STREQ(drills[2].size, "     A 1.6");
    EXPECT_EQ(centreDrillDepth(2, "3", LengthUnit::Millimetre).depth, " 3.6931 ");
}

TEST(CentreDrillDepth, DepthFromTheSixtyDegreeCone) {
    const struct {
        int size;
        const char* chamfer;
        const char* depth;
        const char* shownChamfer;
    } cases[] = {
        {2, "0.2", " 0.2209 ", " 0.2000 "},      // tan 60 x (0.2 - 0.1095) / 2 + 0.1425
        {0, "0.125", " 0.1286 ", " 0.1250 "},    // the whole cone of #1
        {2, "0.1095", " 0.1425 ", " 0.1095 "},   // no chamfer beyond the pilot
        {7, " 0.7500 ", " 0.7858 ", " 0.7500 "}, // formatted text reads the same
    };
    for (const auto& c : cases) {
        const CentreDepth d = centreDrillDepth(c.size, c.chamfer);
        EXPECT_EQ(d.depth, c.depth) << c.chamfer;
        EXPECT_EQ(d.chamfer, c.shownChamfer) << c.chamfer;
    }
}

TEST(CheckChamfer, BetweenDrillAndBodyBothIncluded) {
    const std::pair<const char*, ChamferFit> cases[] = {
        {"0.26", ChamferFit::TooLarge}, {"0.1", ChamferFit::TooSmall}, {"0.250", ChamferFit::Fits},
        {"0.1095", ChamferFit::Fits},   {"0.2", ChamferFit::Fits},     {"", ChamferFit::TooSmall},
    };
    for (const auto& [chamfer, fit] : cases)
        EXPECT_EQ(checkChamfer(2, chamfer), fit) << chamfer;
}

TEST(SolveCountersink, DepthAndGaugeBall) {
    const CountersinkResult square = solveCountersink("0.25", "0.5", "90");
    EXPECT_EQ(square.depth, " 0.1250 ");
    EXPECT_EQ(square.ballDia, " 0.5303 ");
    EXPECT_EQ(square.height, " 0.3902 ");
    // tan(49 degrees) x 0.125 for the usual 82 degree countersink.
    EXPECT_EQ(solveCountersink("0.25", "0.5", "82").depth, " 0.1438 ");
    // Formatted entries read the same as typed ones.
    EXPECT_EQ(solveCountersink(" 0.2500 ", " 0.5000 ", " 90.00 ").ballDia, " 0.5303 ");
}

TEST(SolveCountersink, ValuesBeyondRangeAreLeftOut) {
    const CountersinkResult r = solveCountersink("0", "1E39", "90");
    EXPECT_FALSE(r.depth.has_value());
    EXPECT_FALSE(r.ballDia.has_value());
    EXPECT_FALSE(r.height.has_value());
}

TEST(SolveTypedBall, HeightOfABallThatTouchesTheCone) {
    const BallResult ball = solveTypedBall("0.25", "0.5", "90", "0.5");
    EXPECT_EQ(ball.fit, BallFit::Fits);
    EXPECT_NEAR(ball.contactDia, 0.3536, 5e-5);
    EXPECT_EQ(ball.height, " 0.3536 ");
    EXPECT_EQ(ball.heightLabel, "0.3536");
    EXPECT_EQ(ball.ballDia, " 0.5000 ");
    EXPECT_EQ(ballFitMessage(ball.fit), "");
}

// A ball that would sit in the hole or on the top edge gets a message, not a height.
TEST(SolveTypedBall, BallsThatMissTheConeAreNamed) {
    const struct {
        const char* hole;
        const char* sink;
        const char* angle;
        const char* ball;
        BallFit fit;
    } cases[] = {
        {"0.25", "0.5", "90", "0.3", BallFit::TooSmall},
        {"0.25", "0.5", "90", "0", BallFit::TooSmall},
        {"0.25", "0.5", "90", "0.8", BallFit::TooLarge},
        {"0.25", "0.5", "180", "0.5", BallFit::NoCone},
        {"0.25", "0.5", "0", "0.5", BallFit::NoCone},
        {"0.5", "0.5", "90", "0.5", BallFit::NoCone},
        {"", "", "82", "0.5", BallFit::NoCone},
    };
    for (const auto& c : cases) {
        const BallResult ball = solveTypedBall(c.hole, c.sink, c.angle, c.ball);
        EXPECT_EQ(ball.fit, c.fit) << c.angle << " " << c.ball;
        EXPECT_EQ(ball.height, "") << c.angle << " " << c.ball;
        EXPECT_NE(ballFitMessage(ball.fit), "");
    }
}

TEST(ScrewHeads, NamesTrimmedAndShortRecordsFilled) {
    const auto heads =
        screwHeads({{"  #10 ", "0.1900", "0.411", "0.127", "0.312", "0.190"}, {"M3", "3", "6.72"}});
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].name, "#10");
    EXPECT_EQ(heads[0].values[0], "0.1900");
    EXPECT_EQ(heads[0].values[4], "0.190");
    EXPECT_EQ(heads[1].values[1], "6.72");
    EXPECT_EQ(heads[1].values[4], "");
}

TEST(FlatHeadAngleCaption, MetricNamesAreNinetyDegrees) {
    EXPECT_EQ(flatHeadAngleCaption("M3"), " 90 Deg Flat Hd ");
    EXPECT_EQ(flatHeadAngleCaption("#10"), " 82 Deg Flat Hd ");
    EXPECT_EQ(flatHeadAngleCaption("1/4"), " 82 Deg Flat Hd ");
    EXPECT_EQ(flatHeadAngleCaption(""), " 82 Deg Flat Hd ");
}

TEST(ChamferReport, LabelsAtTenValuesAtFortyEight) {
    const auto lines = transcript(
        chamferReport({" 0.2500 ", " 0.5000 ", " 90.00 ", " 0.1250 ", " 0.5303 ", " 0.3902 "}));
    using ::testing::Contains;
    const std::string col10(9, ' ');
    const std::string to48(9, ' ');
    EXPECT_THAT(lines, Contains(std::string(39, ' ') + " Solutions For Chamfers "));
    EXPECT_THAT(lines, Contains(col10 + "Hole Diameter ..............." + to48 + " 0.2500 "));
    EXPECT_THAT(lines, Contains(col10 + "C'Sink Diameter is .........." + to48 + " 0.5000 "));
    EXPECT_THAT(lines, Contains(col10 + "C'Sink Angle is ............." + to48 + "  90.00  degs"));
    EXPECT_THAT(lines, Contains(col10 + "C'Sink Depth is ............." + to48 + " 0.1250 "));
    EXPECT_THAT(lines, Contains(col10 + "Gauge Ball Dia is ..........." + to48 + " 0.5303 "));
    EXPECT_THAT(lines, Contains(col10 + "Height, Ball to Part is ....." + to48 + " 0.3902 "));
}

} // namespace
} // namespace qm

namespace qm {
namespace {

using Field = CentresCalculator::Field;

TEST(CentresCalculator, EachTabHasItsCaptionFocusAndPrint) {
    struct Case {
        const char* command;
        CentresTab tab;
        const char* caption;
        const char* focus;
        bool print;
    };
    const Case cases[] = {
        {"mnucentre", CentresTab::CentreDrills, "Centres", "cbocentre", false},
        {"mnuchamfer", CentresTab::Countersinks, "Chamfers", "txtcsinkholedia", true},
        {"mnuscruhds", CentresTab::ScrewHeads, "Screw Heads", "cboscrew", false},
    };
    for (const Case& c : cases) {
        CentresCalculator calc;
        EXPECT_EQ(centresTabFor(c.command), c.tab) << c.command;
        const Reply reply = calc.showTab(c.tab);
        EXPECT_EQ(*reply.title, c.caption);
        EXPECT_EQ(reply.focus, c.focus);
        EXPECT_EQ(*reply.visibleOf("cmdPrint"), c.print) << c.caption;
        EXPECT_EQ(calc.tab(), c.tab);
    }
}

TEST(CentresCalculator, ChamfersOutsideTheDrillAreRefused) {
    struct Case {
        const char* chamfer;
        const char* message; // empty: it fits
    };
    const Case cases[] = {
        {"0.2", "Chamfer Too Large\n\rChoose Another Size"},
        {"0.01", "Chamfer Too Small\n\rChoose Another Size"},
        {"1/10", ""},
    };
    for (const Case& c : cases) {
        CentresCalculator calc;
        const Reply reply = calc.leave(Field::Chamfer, 0, {}, c.chamfer);
        if (*c.message) {
            ASSERT_TRUE(reply.message) << c.chamfer;
            EXPECT_EQ(reply.message->text, c.message);
            EXPECT_EQ(reply.message->title, "Can't Use That Size");
            EXPECT_EQ(reply.focus, "cbocentre");
            EXPECT_TRUE(reply.texts.empty());
        } else {
            EXPECT_FALSE(reply.message) << c.chamfer;
            // The chamfer keeps its text as typed, and reads as the value it writes.
            EXPECT_EQ(*reply.textOf("txtchamferdia"), "1/10");
            EXPECT_EQ(*reply.textOf("lblcdchamdia"), " 0.1000 ");
            EXPECT_EQ(*reply.textOf("lblcentre_depth"), *reply.textOf("lblcdrilldepth"));
        }
    }
}

TEST(CentresCalculator, ABallThatDoesNotFitIsNamedAndSelected) {
    struct Case {
        const char* ball;
        const char* message;
    };
    const Case cases[] = {
        {"0.1", " That Ball Is Too Small To Touch The C'Sink "},
        {"5", " That Ball Is Too Large To Enter The C'Sink "},
    };
    for (const Case& c : cases) {
        CentresCalculator calc;
        const Reply reply = calc.typedBall({"0.25", "0.5", "82", "", c.ball, "0.1"});
        ASSERT_TRUE(reply.message) << c.ball;
        EXPECT_EQ(reply.message->text, c.message);
        EXPECT_EQ(reply.message->title, "Wait a Minute !");
        EXPECT_EQ(reply.selections, std::vector<std::string>{"txtBallDia"});
        EXPECT_EQ(*reply.textOf("txtheight"), "");
        EXPECT_FALSE(*reply.visibleOf("pctHeight"));
        EXPECT_FALSE(calc.ballShown());
    }
    CentresCalculator calc;
    const Reply refused = calc.typedBall({"0.5", "0.25", "82", "", "0.3", ""});
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text,
              " The C'Sink Must Be Larger Than The Hole, Angle Between 0 And 180 Deg ");
}

TEST(CentresCalculator, ABallThatFitsIsDrawnWithItsHeight) {
    CentresCalculator calc;
    const Reply reply = calc.typedBall({"0.25", "0.5", "82", "", "3/8", ""});
    EXPECT_FALSE(reply.message);
    EXPECT_EQ(*reply.textOf("txtBallDia"), " 0.3750 ");
    EXPECT_TRUE(*reply.visibleOf("pctHeight"));
    EXPECT_EQ(reply.focus, "cmdclear");
    EXPECT_TRUE(calc.ballShown());
    calc.showTab(CentresTab::Countersinks);
    const Reply cleared = calc.clear();
    EXPECT_EQ(*cleared.textOf("txtcsinkangle"), "82");
    EXPECT_EQ(cleared.focus, "txtcsinkholedia");
    EXPECT_FALSE(calc.ballShown());
}

TEST(CentresCalculator, ADiameterThePatternRewritesSolvesTheCountersink) {
    CentresCalculator calc;
    const Reply reply = calc.leave(Field::Sink, 0, {" 0.2500 ", "0.5", "82", "", "", ""}, "");
    EXPECT_EQ(*reply.textOf("txtcsinkdia"), " 0.5000 ");
    EXPECT_EQ(*reply.textOf("lblcsink_dia"), " 0.5000 ");
    EXPECT_EQ(*reply.textOf("txtcsinkangle"), " 82.00 ");
    EXPECT_TRUE(reply.textOf("txtcsinkdepth"));
    const Reply same = calc.leave(Field::Sink, 0, {"", " 0.5000 ", "82", "", "", ""}, "");
    EXPECT_FALSE(same.textOf("txtcsinkdepth"));
    EXPECT_FALSE(same.textOf("txtcsinkangle"));
}

TEST(CentresCalculator, TheListsStartAtTheirFirstSize) {
    CentresCalculator calc;
    const Reply reply = calc.start({{"M6", "6", "12", "3.3", "10", "6"}, {"1/4", "a", "b"}});
    EXPECT_EQ(reply.itemsOf("cbocentre")->size(), 8u);
    EXPECT_EQ(*reply.itemsOf("cboscrew"), (std::vector<std::string>{"M6", "1/4"}));
    EXPECT_EQ(*reply.textOf("lblbody_dia"), "0.125");
    EXPECT_EQ(*reply.textOf("lblscrewdia"), "6");
    EXPECT_EQ(*reply.textOf("lblscruheadangle"), " 90 Deg Flat Hd ");
    EXPECT_EQ(*calc.chooseScrew(1).textOf("lblscruheadangle"), " 82 Deg Flat Hd ");
    EXPECT_EQ(*calc.chooseScrew(1).textOf("lblhdhite"), "");
    EXPECT_TRUE(calc.chooseScrew(2).texts.empty());
}

} // namespace
} // namespace qm
