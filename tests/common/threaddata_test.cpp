// The shipped Unified thread limits against the allowance and tolerance formulas
// of the Unified inch screw thread standard, class 2A and 2B.
#include "common/datafile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace qm {
namespace {

// The data folder of the source tree.
std::filesystem::path dataFolder() {
    return std::filesystem::path(QM_SHIPPED_DATA);
}

DataTable threadTable() {
    return readDataFile({dataFolder()}, "ThreadData.Dat", 13);
}

double number(const std::string& text) {
    return std::stod(text);
}

// "10" is a numbered size or a whole inch, "1/4" and "1 1/16" are fractions.
bool designationNames(const std::string& size, double diameter) {
    double inches = 0;
    std::string rest = size;
    if (const auto blank = rest.find(' '); blank != std::string::npos) {
        inches = std::stoi(rest.substr(0, blank));
        rest = rest.substr(blank + 1);
    }
    if (const auto slash = rest.find('/'); slash != std::string::npos) {
        inches += std::stod(rest.substr(0, slash)) / std::stod(rest.substr(slash + 1));
        return std::abs(inches - diameter) < 1e-4;
    }
    const int whole = std::stoi(rest);
    return std::abs(0.060 + 0.013 * whole - diameter) < 1e-4 || std::abs(whole - diameter) < 1e-4;
}

// The twelve limits of record fields 3 to 12, unrounded.
std::vector<double> limitsByFormula(double d, double tpi) {
    const double p = 1 / tpi;
    const double pitchTolerance2A =
        0.0015 * std::cbrt(d) + 0.0015 * std::sqrt(d) + 0.015 * std::pow(p, 2.0 / 3.0);
    const double allowance = 0.3 * pitchTolerance2A;
    const double majorTolerance = 0.06 * std::pow(p, 2.0 / 3.0);
    const double basicPitch = d - 0.649519 * p;
    const double basicMinor = d - 1.082532 * p;
    double minorTolerance = 0.25 * p - 0.4 * p * p;
    if (d < 0.25) {
        minorTolerance = 0.05 * std::pow(p, 2.0 / 3.0) + 0.03 * p / d - 0.002;
        minorTolerance = std::min(std::max(minorTolerance, 0.12 * p), 0.394 * p);
    }
    return {
        d - allowance,
        d - allowance - majorTolerance,
        basicPitch - allowance,
        basicPitch - allowance - pitchTolerance2A,
        d - allowance - 1.226869 * p,
        d,
        basicPitch,
        basicPitch + 1.3 * pitchTolerance2A,
        basicMinor,
        basicMinor + minorTolerance,
    };
}

TEST(ThreadData, EveryRecordFollowsTheFormulas) {
    const DataTable table = threadTable();
    ASSERT_TRUE(table.found) << dataFolder();
    EXPECT_FALSE(table.shortLastRecord);
    EXPECT_EQ(table.records.size(), 69u);
    for (const Record& r : table.records) {
        ASSERT_EQ(r.size(), 13u);
        const std::string& name = r[0];
        const auto dash = name.rfind('-');
        ASSERT_NE(dash, std::string::npos) << name;
        const double d = number(r[1]);
        const double tpi = number(r[2]);
        EXPECT_TRUE(designationNames(name.substr(0, dash), d)) << name;
        EXPECT_EQ(std::stoi(name.substr(dash + 1)), tpi) << name;
        const std::vector<double> expected = limitsByFormula(d, tpi);
        for (int field = 3; field < 13; ++field)
            EXPECT_NEAR(number(r[field]), expected[field - 3], 0.0002)
                << name << " field " << field;
    }
}

// External: minor < pitch limits < major; internal the same, the major at its basic size.
TEST(ThreadData, PitchDiametersLieBetweenMinorAndMajor) {
    for (const Record& r : threadTable().records) {
        const double majorMax = number(r[3]), majorMin = number(r[4]);
        const double pitchMax = number(r[5]), pitchMin = number(r[6]);
        const double minorMax = number(r[7]);
        EXPECT_LT(minorMax, pitchMin) << r[0];
        EXPECT_LT(pitchMin, pitchMax) << r[0];
        EXPECT_LT(pitchMax, majorMin) << r[0];
        EXPECT_LT(majorMin, majorMax) << r[0];
        EXPECT_LT(majorMax, number(r[1])) << r[0];
        const double internalMajor = number(r[8]);
        const double internalPitchMin = number(r[9]), internalPitchMax = number(r[10]);
        const double internalMinorMin = number(r[11]), internalMinorMax = number(r[12]);
        EXPECT_LT(internalMinorMin, internalMinorMax) << r[0];
        EXPECT_LT(internalMinorMax, internalPitchMin) << r[0];
        EXPECT_LT(internalPitchMin, internalPitchMax) << r[0];
        EXPECT_LT(internalPitchMax, internalMajor) << r[0];
        // The external thread clears the internal one.
        EXPECT_LE(pitchMax, internalPitchMin) << r[0];
    }
}

TEST(ThreadData, CoarseFineAndExtraFineSizes) {
    std::vector<std::string> names;
    for (const Record& r : threadTable().records)
        names.push_back(r[0]);
    for (const char* size :
         {"0-80", "1-64", "1-72", "4-40", "10-24", "10-32", "12-32", "1/4-20", "1/4-28", "1/4-32",
          "1-8", "1-12", "1-20", "1 1/16-18", "1 1/2-6", "1 1/2-12", "1 1/2-18"})
        EXPECT_NE(std::find(names.begin(), names.end(), size), names.end()) << size;
}

} // namespace
} // namespace qm
