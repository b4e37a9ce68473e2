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

} // namespace
} // namespace qm
