#include "stock/numberofbars.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "stock/money.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace qm {

namespace {

// One job as Calc reads it. The count of parts is a 16-bit whole number and the bar
// length a four-decimal amount; either is missing when its cell is out of range.
struct Job {
    float partLength = 0;
    float cutOff = 0;
    std::optional<std::int16_t> parts;
    std::optional<Money> barLength;

    float partWithCut() const { return partLength + cutOff; }
};

std::optional<std::int16_t> wholeParts(double value) {
    const double rounded = std::round(value);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
          rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

float single(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(value);
}

Job readJob(const BarRow& row) {
    Job job;
    job.partLength = single(fieldNumber(row[kPartLengthColumn]));
    job.cutOff = single(fieldNumber(row[kCutOffColumn]));
    job.parts = wholeParts(fieldNumber(row[kPartsColumn]));
    job.barLength = Money::fromDouble(fieldNumber(row[kBarLengthColumn]));
    return job;
}

} // namespace

const BarRow& barHeadings() {
    static const BarRow kHeadings = {
        "",           "Material",  "Part Length", "Cut off",    "# of Parts",
        "Bar Length", kBarsHeader, "# per Bar",   "End of Bar",
    };
    return kHeadings;
}

bool hasJob(const BarRow& row) {
    return fieldNumber(row[kPartLengthColumn]) > 0;
}

std::optional<BarRow> calcBarRow(const BarRow& row) {
    if (!hasJob(row))
        return std::nullopt;
    const Job job = readJob(row);
    BarRow out = row;
    out[kPartLengthColumn] = applyPattern(job.partLength, "#,##0.000");
    out[kCutOffColumn] = applyPattern(job.cutOff, "#0.000");
    if (job.parts)
        out[kPartsColumn] = applyPattern(*job.parts, "##,###");
    if (job.barLength)
        out[kBarLengthColumn] = applyPattern(job.barLength->toDouble(), "#,##0.0");
    out[kBarsColumn].clear();
    out[kPerBarColumn].clear();
    out[kEndOfBarColumn].clear();

    const float step = job.partWithCut();
    if (!job.parts || !job.barLength || !(step > 0))
        return out;
    const float perBar = single(job.barLength->toDouble() / step);
    // A bar that does not give one whole part has no count of bars and no remnant.
    if (!(perBar >= 1) || !std::isfinite(perBar))
        return out;
    const float bars = single(*job.parts / perBar);
    const auto endOfBar = Money::fromDouble(job.barLength->toDouble() - std::floor(perBar) * step);
    out[kBarsColumn] = applyPattern(bars, "#,###.0");
    out[kPerBarColumn] = applyPattern(perBar, "##,##0.0");
    if (endOfBar)
        out[kEndOfBarColumn] = applyPattern(endOfBar->toDouble(), "#0.00");
    return out;
}

std::optional<std::string> totalLengthText(const BarRow& row) {
    if (!hasJob(row))
        return std::nullopt;
    const Job job = readJob(row);
    if (!job.parts)
        return std::string();
    return applyPattern(single(job.partWithCut() * *job.parts), kRatePattern);
}

std::string committedCellText(int column, std::string_view editorText) {
    if (column == kMaterialColumn)
        return std::string(editorText);
    return evaluatedText(editorText);
}

GridCell cellAfterEdit(GridCell cell) {
    if (cell.column < kBarLengthColumn)
        return {cell.row, cell.column + 1};
    const int next = cell.row >= kLastJobRow ? kFirstJobRow : cell.row + 1;
    return {next, kMaterialColumn};
}

Report barsReport(const std::vector<BarRow>& rows, const std::string& column6Header, bool metric) {
    Report report;
    report.landscape();
    report.title(50, "Number of Bars Required", 3);
    report.at(5, metric ? "Dimensions are in Millimetres" : "Dimensions are in Inches").endLine();
    report.blankLines(1);
    report.heading(true);
    report.at(5, "Material Size").at(35, "Part Size").at(60, "# of Parts").at(75, column6Header);
    report.at(92, "Bar Length").at(110, "# per Bars").endLine();
    report.heading(false);
    report.blankLines(1);
    for (const BarRow& row : rows) {
        if (!hasJob(row))
            continue;
        report.at(5, row[kMaterialColumn]).at(33, row[kPartLengthColumn]);
        report.add(" +( ").add(row[kCutOffColumn]).add(" )");
        report.at(62, row[kPartsColumn]).at(77, row[kBarsColumn]).at(94, row[kBarLengthColumn]);
        report.at(112, row[kPerBarColumn]).endLine();
    }
    return report.endDoc();
}

const char* BarsCalculator::column6Header() const {
    return column6_ == BarsColumn6::Bars ? kBarsHeader : kTotalLengthHeader;
}

Reply BarsCalculator::showColumn6(BarsColumn6 shown) {
    column6_ = shown;
    return Reply().text("cmdtotallength",
                        shown == BarsColumn6::Bars ? kTotalLengthHeader : kBarsHeader);
}

Reply BarsCalculator::calculate(const BarJobs& typed) {
    jobs_ = typed;
    for (std::size_t job = 0; job < jobs_.size(); ++job) {
        const auto calculated = calcBarRow(typed[job]);
        if (!calculated)
            continue;
        jobs_[job] = *calculated;
        keptBars_[job] = (*calculated)[kBarsColumn];
    }
    return showColumn6(BarsColumn6::Bars).enable("cmdprint").enable("cmdtotallength");
}

Reply BarsCalculator::toggleColumn6(const BarJobs& typed) {
    const bool showTotals = column6_ == BarsColumn6::Bars;
    jobs_ = typed;
    for (std::size_t job = 0; job < jobs_.size(); ++job) {
        const auto total = totalLengthText(typed[job]);
        if (total)
            jobs_[job][kBarsColumn] = showTotals ? *total : keptBars_[job];
    }
    return showColumn6(showTotals ? BarsColumn6::TotalLength : BarsColumn6::Bars);
}

Reply BarsCalculator::clear() {
    jobs_ = {};
    keptBars_ = {};
    return showColumn6(BarsColumn6::Bars)
        .enable("cmdprint", false)
        .enable("cmdtotallength", false)
        .focusOn("fgMaterial");
}

Report BarsCalculator::report(const BarJobs& typed, bool metric) const {
    return barsReport(std::vector<BarRow>(typed.begin(), typed.end()), column6Header(), metric);
}

} // namespace qm
