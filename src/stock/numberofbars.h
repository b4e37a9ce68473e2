#pragma once

#include "common/reply.h"
#include "common/report.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The job grid: row 0 the headings, rows 1 to 10 the jobs; column 0 the row numbers.
inline constexpr int kBarGridRows = 11;
inline constexpr int kBarGridColumns = 9;
inline constexpr int kFirstJobRow = 1;
inline constexpr int kLastJobRow = 10;

enum BarColumn {
    kMaterialColumn = 1,
    kPartLengthColumn = 2,
    kCutOffColumn = 3,
    kPartsColumn = 4,
    kBarLengthColumn = 5,
    kBarsColumn = 6,
    kPerBarColumn = 7,
    kEndOfBarColumn = 8,
};

using BarRow = std::array<std::string, kBarGridColumns>;

inline constexpr const char* kBarsHeader = "# of Bars";
inline constexpr const char* kTotalLengthHeader = "Total Length";

// The heading row, column 0 empty.
const BarRow& barHeadings();

// Whether the row holds a job: a part length above 0.
bool hasJob(const BarRow& row);

// The row after Calc: the entries in their patterns and the parts per bar, bars
// needed and end of bar worked out. Nothing for a row without a job. A bar that does
// not give one whole part (or a part of no length) leaves the worked-out cells empty.
std::optional<BarRow> calcBarRow(const BarRow& row);

// Column 6 in Total Length mode: (part length + cut-off) x parts; nothing for a row
// without a job.
std::optional<std::string> totalLengthText(const BarRow& row);

// What an edited cell takes from the editor: the material as typed, in the other
// columns the value of the expression.
std::string committedCellText(int column, std::string_view editorText);

struct GridCell {
    int row;
    int column;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Where the current cell goes once an edit is committed: on to the right up to the
// bar length, then to the material of the next job, from the last job to the first.
GridCell cellAfterEdit(GridCell cell);

// The printed plan: every job row, column 6 under its current heading.
Report barsReport(const std::vector<BarRow>& rows, const std::string& column6Header, bool metric);

// The job rows of the grid, rows 1 to 10 in order.
using BarJobs = std::array<BarRow, kLastJobRow - kFirstJobRow + 1>;

// What column 6 of the grid shows.
enum class BarsColumn6 { Bars, TotalLength };

// The number-of-bars calculator behind its window: it keeps what column 6 shows, the
// counts of bars the last Calc gave (for the way back from Total Length) and the job
// rows as the grid is to show them after each act.
class BarsCalculator {
public:
    // Calc: every job worked out, the counts under their own heading again.
    Reply calculate(const BarJobs& typed);
    // The Total Length button: column 6 turns between total lengths and counts of bars.
    Reply toggleColumn6(const BarJobs& typed);
    Reply clear();

    BarsColumn6 column6() const { return column6_; }
    // Column 6's heading; the button offers the other one.
    const char* column6Header() const;
    const BarJobs& jobs() const { return jobs_; }
    Report report(const BarJobs& typed, bool metric) const;

private:
    Reply showColumn6(BarsColumn6 shown);

    BarsColumn6 column6_ = BarsColumn6::Bars;
    BarJobs jobs_{};
    std::array<std::string, kLastJobRow - kFirstJobRow + 1> keptBars_{};
};

} // namespace qm
