#include "stock/numberofbars.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

BarRow job(const char* material, const char* part, const char* cut, const char* parts,
           const char* bar) {
    BarRow row;
    row[0] = "1";
    row[kMaterialColumn] = material;
    row[kPartLengthColumn] = part;
    row[kCutOffColumn] = cut;
    row[kPartsColumn] = parts;
    row[kBarLengthColumn] = bar;
    return row;
}

struct RowCase {
    BarRow in;
    // Columns 2 to 8 after Calc.
    std::array<const char*, 7> out;
};

TEST(CalcBarRow, Rows) {
    const RowCase cases[] = {
        {job("Steel", "10", "0.125", "25", "144"),
         {"10.000", "0.125", "25", "144.0", "1.8", "14.2", "2.25"}},
        // A metric bar as the grid shows it after a first Calc.
        {job("Brass", "100.000", "3.000", "10", "6,000.0"),
         {"100.000", "3.000", "10", "6,000.0", ".2", "58.3", "26.00"}},
        {job("", "2.5", "", "3.4", "12"), {"2.500", "0.000", "3", "12.0", ".6", "4.8", "2.00"}},
        // No bar, or a bar shorter than one part: nothing worked out.
        {job("", "10", "0.125", "25", ""), {"10.000", "0.125", "25", "0.0", "", "", ""}},
        {job("", "150", "0.125", "2", "144"), {"150.000", "0.125", "2", "144.0", "", "", ""}},
        // More parts than the count holds.
        {job("", "1", "0", "40000", "144"), {"1.000", "0.000", "40000", "144.0", "", "", ""}},
        // A cut-off that swallows the part.
        {job("", "1", "-2", "5", "144"), {"1.000", "-2.000", "5", "144.0", "", "", ""}},
    };
    for (const RowCase& c : cases) {
        const auto out = calcBarRow(c.in);
        ASSERT_TRUE(out) << c.in[kPartLengthColumn];
        EXPECT_EQ((*out)[kMaterialColumn], c.in[kMaterialColumn]);
        for (int column = kPartLengthColumn; column <= kEndOfBarColumn; ++column)
            EXPECT_EQ((*out)[column], c.out[column - kPartLengthColumn])
                << c.in[kPartLengthColumn] << " column " << column;
    }
}

TEST(CalcBarRow, RowsWithoutAPartLengthAreSkipped) {
    EXPECT_FALSE(calcBarRow(job("Steel", "", "0.125", "25", "144")));
    EXPECT_FALSE(calcBarRow(job("Steel", "0", "0.125", "25", "144")));
    EXPECT_FALSE(calcBarRow(job("Steel", "-3", "0.125", "25", "144")));
    EXPECT_FALSE(totalLengthText(job("Steel", "0", "0.125", "25", "144")));
}

TEST(TotalLength, PartWithCutTimesParts) {
    EXPECT_EQ(totalLengthText(job("", "10", "0.125", "25", "144")), " 253.13 ");
    EXPECT_EQ(totalLengthText(job("", "100", "3", "10", "")), " 1,030.00 ");
}

TEST(CommittedCellText, MaterialAsTypedNumbersEvaluated) {
    EXPECT_EQ(committedCellText(kMaterialColumn, "Steel 1+1"), "Steel 1+1");
    EXPECT_EQ(committedCellText(kPartLengthColumn, "1+1/4"), "1.25");
    EXPECT_EQ(committedCellText(kEndOfBarColumn, "2*3"), "6");
    EXPECT_EQ(committedCellText(kCutOffColumn, "abc"), "0");
    EXPECT_EQ(committedCellText(kBarLengthColumn, ""), "0");
}

TEST(CellAfterEdit, RightThenNextRowThenFirstRow) {
    const std::pair<GridCell, GridCell> cases[] = {
        {{1, 1}, {1, 2}},   {{1, 4}, {1, 5}},  {{1, 5}, {2, 1}},  {{3, 7}, {4, 1}},
        {{10, 2}, {10, 3}}, {{10, 5}, {1, 1}}, {{10, 8}, {1, 1}},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(cellAfterEdit(from), to) << from.row << "," << from.column;
}

TEST(BarsReport, LandscapeJobsOnlyNoPageBreak) {
    std::vector<BarRow> rows(10);
    rows[2] = *calcBarRow(job("Steel", "10", "0.125", "25", "144"));
    rows[4] = job("Idle", "", "", "", "");
    const Report report = barsReport(rows, "# of Bars", false);
    ASSERT_FALSE(report.ops().empty());
    EXPECT_EQ(report.ops().front().kind, ReportOp::Kind::Landscape);
    EXPECT_EQ(report.ops().back().kind, ReportOp::Kind::EndDoc);
    for (const ReportOp& op : report.ops())
        EXPECT_NE(op.kind, ReportOp::Kind::NewPage);

    const std::vector<std::string> lines = transcript(report);
    const std::string pad4(4, ' ');
    const std::vector<std::string> expected = {
        "",
        "",
        std::string(49, ' ') + "Number of Bars Required",
        "",
        "",
        "",
        pad4 + "Dimensions are in Inches",
        "",
        pad4 + "Material Size                 Part Size                # of Parts     # of Bars   "
               "     Bar Length        # per Bars",
        "",
        pad4 + "Steel                       10.000 +( 0.125 )            25             1.8      "
               "        144.0             14.2",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(transcript(barsReport(rows, "Total Length", true))[6],
              pad4 + "Dimensions are in Millimetres");
}

BarJobs twoJobs() {
    BarJobs jobs{};
    jobs[0] = job("Steel", "10", "0.125", "25", "144");
    jobs[2] = job("Brass", "100", "3", "10", "6,000");
    return jobs;
}

TEST(BarsCalculator, CalcWorksOutEveryJobAndEnablesTheButtons) {
    BarsCalculator calc;
    const Reply reply = calc.calculate(twoJobs());
    EXPECT_EQ(calc.jobs()[0][kBarsColumn], "1.8");
    EXPECT_EQ(calc.jobs()[2][kBarsColumn], ".2");
    EXPECT_EQ(calc.jobs()[1], BarRow{}); // no job: left as typed
    EXPECT_EQ(calc.column6(), BarsColumn6::Bars);
    EXPECT_STREQ(calc.column6Header(), "# of Bars");
    EXPECT_EQ(*reply.textOf("cmdtotallength"), "Total Length");
    EXPECT_TRUE(*reply.enabledOf("cmdprint"));
    EXPECT_TRUE(*reply.enabledOf("cmdtotallength"));
    EXPECT_TRUE(reply.focus.empty());
}

struct ToggleCase {
    const char* what;
    int clicks;
    BarsColumn6 shown;
    const char* header;
    const char* button;
    const char* column6; // the first job's column 6
};

TEST(BarsCalculator, TotalLengthTurnsColumn6AndBack) {
    const ToggleCase cases[] = {
        {"once: totals", 1, BarsColumn6::TotalLength, "Total Length", "# of Bars", " 253.13 "},
        {"twice: the counts Calc gave", 2, BarsColumn6::Bars, "# of Bars", "Total Length", "1.8"},
        {"three times", 3, BarsColumn6::TotalLength, "Total Length", "# of Bars", " 253.13 "},
    };
    for (const ToggleCase& c : cases) {
        BarsCalculator calc;
        calc.calculate(twoJobs());
        Reply reply;
        for (int i = 0; i < c.clicks; ++i)
            reply = calc.toggleColumn6(calc.jobs());
        EXPECT_EQ(calc.column6(), c.shown) << c.what;
        EXPECT_STREQ(calc.column6Header(), c.header) << c.what;
        EXPECT_EQ(*reply.textOf("cmdtotallength"), c.button) << c.what;
        EXPECT_EQ(calc.jobs()[0][kBarsColumn], c.column6) << c.what;
    }
}

TEST(BarsCalculator, CalcAfterTotalsShowsCountsAgain) {
    BarsCalculator calc;
    calc.calculate(twoJobs());
    calc.toggleColumn6(calc.jobs());
    calc.calculate(calc.jobs());
    EXPECT_EQ(calc.column6(), BarsColumn6::Bars);
    EXPECT_EQ(calc.jobs()[0][kBarsColumn], "1.8");
}

TEST(BarsCalculator, ClearEmptiesTheJobsAndGoesToTheGrid) {
    BarsCalculator calc;
    calc.calculate(twoJobs());
    calc.toggleColumn6(calc.jobs());
    const Reply reply = calc.clear();
    EXPECT_EQ(calc.jobs(), BarJobs{});
    EXPECT_EQ(calc.column6(), BarsColumn6::Bars);
    EXPECT_FALSE(*reply.enabledOf("cmdprint"));
    EXPECT_FALSE(*reply.enabledOf("cmdtotallength"));
    EXPECT_EQ(reply.focus, "fgMaterial");
    // The way back from totals has nothing kept once cleared.
    BarJobs typed = twoJobs();
    typed[0][kBarsColumn] = "9.9";
    calc.toggleColumn6(typed);
    calc.toggleColumn6(calc.jobs());
    EXPECT_EQ(calc.jobs()[0][kBarsColumn], "");
}

TEST(BarsCalculator, TheReportHeadsColumn6AsShown) {
    BarsCalculator calc;
    calc.calculate(twoJobs());
    calc.toggleColumn6(calc.jobs());
    const std::vector<std::string> lines = transcript(calc.report(calc.jobs(), true));
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[6], std::string(4, ' ') + "Dimensions are in Millimetres");
    EXPECT_NE(lines[8].find("Total Length"), std::string::npos) << lines[8];
    EXPECT_EQ(lines[8].find("# of Bars"), std::string::npos) << lines[8];
}

} // namespace
} // namespace qm
