// Speed of the two pieces that take user text, each against a peer:
//  - field entries through qm::Evaluate and through muparser, a fresh parser per entry
//    as a field is evaluated once;
//  - a 10,000-record material table through qm::parseDataText and through a bare
//    getline-and-split loop.
// The usual benchmark table goes to stderr; stdout gets one ratio line per comparison.
#include "common/datafile.h"
#include "common/evaluator.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A small deterministic generator, so every run measures the same corpus.
class Lcg {
public:
    std::uint32_t next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    // A decimal with up to `decimals` places, as typed from a drawing.
    std::string decimal(int whole, int decimals) {
        std::string s = std::to_string(1 + below(whole));
        int places = below(decimals + 1);
        if (places > 0) {
            s += '.';
            for (int i = 0; i < places; ++i)
                s += static_cast<char>('0' + below(10));
        }
        return s;
    }
    std::string fraction() {
        static const int denominators[] = {2, 4, 8, 16, 32, 64};
        int d = denominators[below(6)];
        return std::to_string(1 + 2 * below(d / 2)) + "/" + std::to_string(d);
    }
    // A small allowance such as 0.025.
    std::string allowance() { return "0.0" + std::to_string(10 + below(90)); }
    std::string digit() { return std::to_string(1 + below(9)); }
    std::string angle() { return std::to_string(below(90)) + (below(2) ? ".5" : ""); }

private:
    std::uint64_t state_ = 0x5eed;
};

const char* const kPi = "3.14159265358979";

// One entry of the kinds a machinist types into a field.
std::string makeEntry(Lcg& g) {
    switch (g.below(12)) {
    case 0:
        return std::to_string(g.below(12)) + "+" + g.fraction();
    case 1:
        return g.fraction();
    case 2:
        return "sqr(" + g.decimal(9, 2) + ")/2";
    case 3:
        return g.decimal(12, 3) + "*25.4";
    case 4:
        return "(" + g.decimal(8, 1) + "-" + g.allowance() + ")*" + kPi + "/" + g.decimal(2, 1);
    case 5:
        return g.decimal(3, 2) + "-2*" + g.allowance();
    case 6:
        return g.decimal(99, 3);
    case 7:
        return "sin(" + g.angle() + "*" + kPi + "/180)*" + g.decimal(9, 1);
    case 8:
        return g.decimal(300, 1) + "/25.4";
    case 9:
        return "cos(" + g.angle() + "*" + kPi + "/180)*" + g.decimal(5, 3) + "/2";
    case 10:
        return g.decimal(4, 3) + "^2*" + kPi + "/4";
    default:
        return "12*" + g.decimal(600, 0) + "/(" + kPi + "*" + g.decimal(3, 3) + ")";
    }
}

const std::vector<std::string>& entries() {
    static const std::vector<std::string> corpus = [] {
        Lcg g;
        std::vector<std::string> out;
        for (int i = 0; i < 1200; ++i)
            out.push_back(makeEntry(g));
        return out;
    }();
    return corpus;
}

std::string forMuparser(std::string entry) {
    for (std::size_t at = entry.find("sqr("); at != std::string::npos;
         at = entry.find("sqr(", at + 5))
        entry.replace(at, 4, "sqrt(");
    return entry;
}

const std::vector<std::string>& muparserEntries() {
    static const std::vector<std::string> corpus = [] {
        std::vector<std::string> out;
        for (const std::string& entry : entries())
            out.push_back(forMuparser(entry));
        return out;
    }();
    return corpus;
}

double evaluateWithMuparser(const std::string& entry) {
    mu::Parser parser;
    parser.SetExpr(entry);
    return parser.Eval();
}

// Speeds and feeds of a made-up but plausible material list, seven fields a record.
const std::string& materialText() {
    static const std::string text = [] {
        static const char* grades[] = {"AISI 1018",     "AISI 4140",  "12L14",     "6061-T6",
                                       "303 Stainless", "C360 Brass", "Ti-6Al-4V", "Gray Iron"};
        static const char* notes[] = {
            "Low carbon",           "Prehardened 28-32 HRC", "Free machining", "Aluminium alloy",
            "Austenitic stainless", "Free cutting brass",    "Titanium alloy", "Cast iron"};
        Lcg g;
        std::string out;
        for (int i = 0; i < 10000; ++i) {
            int kind = g.below(8);
            out += '"';
            out += grades[kind];
            out += " #" + std::to_string(i) + "\",\"" + notes[kind] + "\",\"" + g.decimal(800, 0) +
                   "\",\"" + g.decimal(1200, 0) + "\",\"0.00" + g.digit() + "\",\"0.00" +
                   g.digit() + g.digit() + "\",\"" + g.allowance() + "\"\r\n";
        }
        return out;
    }();
    return text;
}

std::vector<std::vector<std::string>> splitWithGetline(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> row;
        std::size_t start = 0;
        while (true) {
            std::size_t comma = line.find(',', start);
            row.emplace_back(line, start, comma == std::string::npos ? comma : comma - start);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Catches a corpus that the two evaluators read differently, which would make the
// comparison meaningless.
void checkEvaluatorsAgree() {
    int disagreements = 0;
    for (std::size_t i = 0; i < entries().size(); ++i) {
        double ours = qm::Evaluate(entries()[i]);
        double theirs = 0;
        try {
            theirs = evaluateWithMuparser(muparserEntries()[i]);
        } catch (const mu::Parser::exception_type&) {
            theirs = NAN;
        }
        if (!(std::fabs(ours - theirs) <= 1e-9 * std::fmax(1.0, std::fabs(theirs))) &&
            disagreements++ < 5)
            std::cerr << "evaluators disagree on " << entries()[i] << ": " << ours << " vs "
                      << theirs << "\n";
    }
    if (disagreements > 0)
        std::cerr << disagreements << " of " << entries().size() << " entries disagree\n";
}

void BM_Evaluate_Quenmark(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& entry : entries())
            benchmark::DoNotOptimize(qm::Evaluate(entry));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries().size()));
}
BENCHMARK(BM_Evaluate_Quenmark);

void BM_Evaluate_Muparser(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& entry : muparserEntries())
            benchmark::DoNotOptimize(evaluateWithMuparser(entry));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries().size()));
}
BENCHMARK(BM_Evaluate_Muparser);

void BM_DataFile_Quenmark(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::parseDataText(materialText(), 7));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(materialText().size()));
}
BENCHMARK(BM_DataFile_Quenmark);

void BM_DataFile_Getline(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(splitWithGetline(materialText()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(materialText().size()));
}
BENCHMARK(BM_DataFile_Getline);

// Shows the usual table and keeps each benchmark's mean time per iteration.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            Sum& sum = sums_[run.run_name.function_name];
            sum.total += run.GetAdjustedRealTime();
            ++sum.count;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Time per iteration, or 0 when the benchmark was not run.
    double timeOf(const std::string& name) const {
        auto it = sums_.find(name);
        return it == sums_.end() ? 0 : it->second.total / it->second.count;
    }

private:
    struct Sum {
        double total = 0;
        int count = 0;
    };
    std::map<std::string, Sum> sums_;
};

void printRatio(const char* label, double numerator, double denominator) {
    if (numerator > 0 && denominator > 0)
        std::cout << "ratio " << label << " " << numerator / denominator << "\n";
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    checkEvaluatorsAgree();

    CollectingReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Higher is better for the evaluator, lower is better for the data reader.
    printRatio("evaluate_vs_muparser", reporter.timeOf("BM_Evaluate_Muparser"),
               reporter.timeOf("BM_Evaluate_Quenmark"));
    printRatio("datafile_vs_getline", reporter.timeOf("BM_DataFile_Quenmark"),
               reporter.timeOf("BM_DataFile_Getline"));
    return 0;
}
