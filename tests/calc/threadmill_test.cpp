#include "machining/threadmill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

TEST(ThreadField, PitchRuleThenPattern) {
    const std::pair<const char*, const char*> cases[] = {
        {"20", " 20.00 "},
        {" 0.05P ", " 20.00 "}, // a pitch in inches becomes threads per inch
        {"0.0625p", " 16.00 "},
        {"1.5", " 1.50 "},  // a pitch in millimetres is just a number
        {"1/8P", " 1.00 "}, // not evaluated: the leading number is 1
        {"P", "P"},         // no pitch, no count: left for the user to correct
        {"0P", "0P"},
        {" ", ""},
        {"abc", "abc"},
    };
    for (const auto& [entry, shown] : cases)
        EXPECT_EQ(threadFieldText(entry), shown) << entry;
}

struct FeedCase {
    const char* thread;
    const char* rpm;
    const char* ratio;
    bool millimetre;
    const char* down;
    const char* up;
};

TEST(ThreadMillFeeds, OnePitchPerRevolution) {
    const FeedCase cases[] = {
        {" 20.00 ", "1000", "1.75", false, " 50.00", " 87.50"},
        {" 1.50 ", "800", "1.75", true, " 1200.00", " 2100.00"}, // no grouping
        {" 40.00 ", "20", "2", false, " .50", " 1.00"},          // no leading zero
        {" 0.00 ", "1000", "1.75", false, "", ""},               // no thread count
        {"0P", "1000", "1.75", false, "", ""},
        {" ", "1000", "1.75", false, "", ""},
        {" 0.00 ", "1000", "1.75", true, " .00", " .00"},
        {" 20.00 ", " ", "1.75", false, " .00", " .00"},
    };
    for (const FeedCase& c : cases) {
        const ThreadMillFeeds feeds = threadMillFeeds(c.thread, c.rpm, c.ratio, c.millimetre);
        EXPECT_EQ(feeds.down, c.down) << c.thread << " " << c.rpm;
        EXPECT_EQ(feeds.up, c.up) << c.thread << " " << c.rpm;
    }
}

TEST(ThreadMillReport, InchAndMillimetreLines) {
    ThreadMillReportInput input{false, " 20.00 ", "1000", "1.75", " 50.00", " 87.50"};
    const std::vector<std::string> inch = transcript(threadMillReport(input));
    const std::vector<std::string> expected = {
        "",
        "",
        std::string(29, ' ') + "Solution for Thread Milling Calculations",
        "",
        "",
        "",
        "    TPI....               =   20.00     (  0.0500  ins Pitch )",
        "    RPM....               =  1000",
        "    Retract Ratio....     =  1.75 :1",
        "    Down Feed....         =   50.00 ins/min",
        "    Up Feed....           =   87.50 ins/min",
    };
    EXPECT_EQ(inch, expected);

    input = {true, " 1.50 ", "800", "1.75", " 1200.00", " 2100.00"};
    const std::vector<std::string> mm = transcript(threadMillReport(input));
    ASSERT_EQ(mm.size(), expected.size());
    EXPECT_EQ(mm[6], "    Pitch....             =   1.50 ");
    EXPECT_EQ(mm[9], "    Down Feed....         =   1200.00 mm/min");
}

TEST(ThreadMillReport, NoThreadCountPrintsNoPitch) {
    const ThreadMillReportInput input{false, " ", "1000", "1.75", "", ""};
    EXPECT_EQ(transcript(threadMillReport(input))[6],
              "    TPI....               =       (  ins Pitch )");
}

struct ThreadMillActCase {
    const char* what;
    ThreadUnit unit;
    bool enter; // Enter in the ratio rather than leaving it
    ThreadMillFields texts;
    const char* down;
    const char* up;
    bool printEnabled;
};

TEST(ThreadMillCalculator, TheRatioComputesTheFeedsAndMovesToClose) {
    const ThreadMillActCase cases[] = {
        {"inch, left",
         ThreadUnit::Inch,
         false,
         {" 20.00 ", "1000", "1.75", "", ""},
         " 50.00",
         " 87.50",
         false},
        {"inch, Enter",
         ThreadUnit::Inch,
         true,
         {" 20.00 ", "1000", "1.75", "", ""},
         " 50.00",
         " 87.50",
         true},
        {"millimetre pitch",
         ThreadUnit::Millimetre,
         true,
         {" 1.50 ", "800", "1.75", "", ""},
         " 1200.00",
         " 2100.00",
         true},
        {"no thread count",
         ThreadUnit::Inch,
         false,
         {" 0.00 ", "1000", "1.75", "", ""},
         "",
         "",
         false},
    };
    for (const ThreadMillActCase& c : cases) {
        ThreadMillCalculator calc;
        calc.chooseUnit(c.unit);
        const Reply reply = c.enter ? calc.enterInRatio(c.texts)
                                    : calc.leave(ThreadMillCalculator::Field::Ratio, c.texts);
        ASSERT_NE(reply.textOf("txtdfeed"), nullptr) << c.what;
        EXPECT_EQ(*reply.textOf("txtdfeed"), c.down) << c.what;
        EXPECT_EQ(*reply.textOf("txtufeed"), c.up) << c.what;
        EXPECT_EQ(reply.focus, "cmdclos") << c.what;
        EXPECT_EQ(reply.enabledOf("cmdprint") != nullptr, c.printEnabled) << c.what;
        EXPECT_FALSE(reply.message) << c.what;
    }
}

TEST(ThreadMillCalculator, TheThreadFieldTakesThePitchRule) {
    ThreadMillCalculator calc;
    const Reply reply = calc.leave(ThreadMillCalculator::Field::Thread, {"0.05P", "", "", "", ""});
    ASSERT_NE(reply.textOf("txttpi"), nullptr);
    EXPECT_EQ(*reply.textOf("txttpi"), " 20.00 ");
    EXPECT_TRUE(reply.focus.empty());
    EXPECT_TRUE(
        calc.leave(ThreadMillCalculator::Field::Rpm, {"", "1000", "", "", ""}).texts.empty());
}

TEST(ThreadMillCalculator, ChoosingAUnitEmptiesTheThreadFieldAndRenamesIt) {
    ThreadMillCalculator calc;
    Reply reply = calc.chooseUnit(ThreadUnit::Millimetre);
    EXPECT_EQ(calc.unit(), ThreadUnit::Millimetre);
    EXPECT_EQ(*reply.textOf("lbltpi"), "Pitch :");
    EXPECT_EQ(*reply.textOf("txttpi"), "");
    EXPECT_EQ(reply.focus, "txttpi");
    reply = calc.chooseUnit(ThreadUnit::Inch);
    EXPECT_EQ(*reply.textOf("lbltpi"), "TPI :");
}

TEST(ThreadMillCalculator, TheReportFollowsTheUnit) {
    ThreadMillCalculator calc;
    calc.chooseUnit(ThreadUnit::Millimetre);
    const std::vector<std::string> lines =
        transcript(calc.report({" 1.50 ", "800", "1.75", " 1200.00", " 2100.00"}));
    ASSERT_GT(lines.size(), 9u);
    EXPECT_EQ(lines[6], "    Pitch....             =   1.50 ");
    EXPECT_EQ(lines[9], "    Down Feed....         =   1200.00 mm/min");
}

} // namespace
} // namespace qm
