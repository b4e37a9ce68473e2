#include "common/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using Lines = std::vector<std::string>;

TEST(ReportTranscript, FrameTitleAndRowsAtTheirColumns) {
    Report report;
    report.title(10, "Title", 1).row(5, "Label", 20, "1.0000", " in").finish();
    const Lines expected = {
        "", "", "         Title", "", "    Label          1.0000 in",
    };
    EXPECT_EQ(transcript(report), expected);
}

TEST(ReportTranscript, ItemPlacement) {
    struct Case {
        const char* name;
        Report report;
        Lines lines;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"no column follows directly", Report().at(3, "ab").add("cd").endLine(), {"  abcd"}});
    cases.push_back({"column already passed starts a new line",
                     Report().at(10, "0123456789").at(12, "x").endLine(),
                     {"         0123456789", "           x"}});
    cases.push_back({"column exactly at the end continues",
                     Report().at(1, "abc").at(4, "d").endLine(),
                     {"abcd"}});
    cases.push_back({"an open line is closed by placed text",
                     Report().at(2, "a").textAt(1.5, 0.25, "note"),
                     {" a", "@1.5,0.25 note"}});
    cases.push_back({"drawing",
                     Report().pen(255, 2, true).line(6.375, 1.5, 6.375, 4.75).circle(1, 2, 0.125),
                     {"line 6.375,1.5 6.375,4.75", "circle 1,2 0.125"}});
    for (const Case& c : cases)
        EXPECT_EQ(transcript(c.report), c.lines) << c.name;
}

TEST(ReportTranscript, PageBreaksButNoBlankLastPage) {
    Report report;
    report.at(1, "one")
        .endLine()
        .newPage()
        .at(1, "two")
        .endLine()
        .newPage()
        .font(12, false, false)
        .endDoc();
    const Lines expected = {"one", "<page>", "two"};
    EXPECT_EQ(transcript(report), expected);
}

TEST(Report, LandscapeIsAPropertyOfTheWholeReport) {
    EXPECT_FALSE(Report().at(1, "x").isLandscape());
    EXPECT_TRUE(Report().landscape().at(1, "x").isLandscape());
}

} // namespace
} // namespace qm
