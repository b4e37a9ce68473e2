#include "geometry/centres.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
