#include "common/numberformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace qm {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    double value;
    const char* text;
};

TEST(StandardText, ShortestFifteenDigitForm) {
    const TextCase cases[] = {
        {0.5, "0.5"},       {12, "12"},         {1.0 / 3.0, "0.333333333333333"},
        {-2.5, "-2.5"},     {0.1 + 0.2, "0.3"}, {123456789012345.0, "123456789012345"},
        {0.0001, "0.0001"}, {1e20, "1E+20"},    {0.00000015, "1.5E-07"},
        {1e15, "1E+15"},    {0.00001, "1E-05"}, {-1.25e100, "-1.25E+100"},
        {0, "0"},           {-0.0, "0"},        {kNaN, "0"},
        {kInf, "0"},        {-kInf, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standardText(c.value), c.text) << "value " << c.value;
    }
}

TEST(StandardText, SinglePrecisionHasSevenDigits) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {1.0f / 0.3f, "3.333333"}, {20.0f, "20"},    {0.1f, "0.1"},
        {-0.125f, "-0.125"},       {1e20f, "1E+20"}, {-0.0f, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(standardTextSingle(c.value), c.text) << "value " << c.value;
    }
}

struct PatternCase {
    double value;
    const char* pattern;
    const char* output;
};

void expectPatterns(const PatternCase* begin, const PatternCase* end) {
    for (const PatternCase* c = begin; c != end; ++c) {
        EXPECT_EQ(applyPattern(c->value, c->pattern), c->output)
            << "value " << c->value << " pattern \"" << c->pattern << "\"";
    }
}

TEST(ApplyPattern, ReferenceExamples) {
    const PatternCase cases[] = {
        {3, " ##,##0.0000 ", " 3.0000 "},    {1250.5, " ##,##0.0000 ", " 1,250.5000 "},
        {0.25, " ###.0000 ", " .2500 "},     {0.5, "##0.0000", "0.5000"},
        {12.3456, " ##0.00 ", " 12.35 "},    {4.5, " $##0.00 ", " $4.50 "},
        {123456.5, "##,##0.0", "123,456.5"}, {1249.7, "##,###", "1,250"},
        {-1.5, " ##0.0000 ", "- 1.5000 "},
    };
    expectPatterns(std::begin(cases), std::end(cases));
}

TEST(ApplyPattern, EveryPatternInUse) {
    const PatternCase cases[] = {
        // Entry fields.
        {0, " ##,##0.0000 ", " 0.0000 "},
        {12.5, " ##,##0.00 ", " 12.50 "},
        {1234.567891, " ##,##0.00000 ", " 1,234.56789 "},
        {2.0005, " ##,##0.000 ", " 2.001 "},
        // Results with a leading zero.
        {7, " ##0.0000 ", " 7.0000 "},
        {1.25, " ##0.0000", " 1.2500"},
        {3.14159265, "  ##0.0000", "  3.1416"},
        {2.5, "##0.00", "2.50"},
        {1234.5, "###0.00", "1234.50"},
        // No leading zero before the point.
        {0.075, " ###.00", " .08"},
        {10, "###.00", "10.00"},
        {0.5, "###.0000 ", ".5000 "},
        {0, " ###.0000 ", " .0000 "},
        {0.123456, " ###.00000", " .12346"},
        {12.5, " ###.00000 ", " 12.50000 "},
        {0.0000005, " ###.000000 ", " .000001 "},
        {0.99999, "##.0000", "1.0000"},
        {123.45, "##.0000 ", "123.4500 "},
        // Grouped: the commas' number and place do not matter.
        {1234567.125, "##,###.0000 ", "1,234,567.1250 "},
        {12345, "##,####.0000 ", "12,345.0000 "},
        {0.5, " ###,###.0000 ", " .5000 "},
        {1000000, "###,##0.0000", "1,000,000.0000"},
        {999.99995, "#,##0.0000", "1,000.0000"},
        {0, "#,##0.000", "0.000"},
        {0.0625, "#0.000", "0.063"},
        {0.125, "#0.00", "0.13"},
        {0, "##,###", ""},
        {100, "##,###", "100"},
        {-1234.56, "#,##0.0", "-1,234.6"},
        {0.04, "#,###.0", ".0"},
        {999.95, "##,##0.0", "1,000.0"},
        // Money.
        {1234.5, " $##0.00 ", " $1234.50 "},
        {1234.5, " $#,##0.00 ", " $1,234.50 "},
        {-3.5, " $#,##0.00 ", "- $3.50 "},
    };
    expectPatterns(std::begin(cases), std::end(cases));
}

TEST(ApplyPattern, RoundsTheDecimalFormHalfAwayFromZero) {
    const PatternCase cases[] = {
        // Binary neighbours of these halves lie below them; the decimal form does not.
        {2.675, "##0.00", "2.68"},     {1.005, "##0.00", "1.01"},
        {0.125, "##0.00", "0.13"},     {0.005, "##0.00", "0.01"},
        {-2.675, "##0.00", "-2.68"},   {-0.005, "##0.00", "-0.01"},
        {0.0049999, "##0.00", "0.00"}, {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
        {9.995, "#0.00", "10.00"},     {0.5, "##0", "1"},
        {-0.5, "##0", "-1"},
    };
    expectPatterns(std::begin(cases), std::end(cases));
}

TEST(ApplyPattern, NegativeThatRoundsToZeroHasNoSign) {
    const PatternCase cases[] = {
        {-0.00001, "##0.00", "0.00"},
        {-0.004, " ###.00 ", " .00 "},
        {-0.4, "##,###", ""},
        {-0.0, " ##,##0.0000 ", " 0.0000 "},
    };
    expectPatterns(std::begin(cases), std::end(cases));
}

TEST(ApplyPattern, ExtremeMagnitudes) {
    const PatternCase cases[] = {
        {1e20, "##0.00", "100000000000000000000.00"},
        {1.2345678901234568e20, "#,##0", "123,456,789,012,346,000,000"},
        {1e-300, "##0.00", "0.00"},
        {5e-324, " ###.0000 ", " .0000 "},
        {kNaN, " ##,##0.0000 ", ""},
        {kInf, " ##,##0.0000 ", ""},
        {-kInf, "##0.00", ""},
    };
    expectPatterns(std::begin(cases), std::end(cases));
}

struct TextPatternCase {
    const char* text;
    const char* pattern;
    const char* output;
};

TEST(ApplyPattern, FormatsNumericTextAndLeavesOtherTextAlone) {
    const TextPatternCase cases[] = {
        {" 3.0000 ", " ##,##0.0000 ", " 3.0000 "}, {"1,250.5", " ##,##0.0000 ", " 1,250.5000 "},
        {"1D3", " ##,##0.0000 ", " 1,000.0000 "},  {"2.675", "##0.00", "2.68"},
        {"- 1.5000 ", " ##0.0000 ", "- 1.5000 "},  {"1E999", " ##,##0.0000 ", " 0.0000 "},
        {"abc", " ##,##0.0000 ", "abc"},           {"7.5D", " ##,##0.0000 ", "7.5D"},
        {"3/8", " ##,##0.0000 ", "3/8"},           {"", " ##,##0.0000 ", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(applyPattern(std::string_view(c.text), c.pattern), c.output)
            << "text \"" << c.text << "\" pattern \"" << c.pattern << "\"";
    }
}

TEST(IsNumericText, WholeTextIsOneNumber) {
    const char* numeric[] = {"1,250.5", " 3.0000 ", "-2",       "+2",         ".5",
                             "5.",      "1E3",      "1d-2",     "2e+5",       "- 1.5000",
                             "\t7\t",   "1,250",    "- 1,250.0", "12,345,678.5"};
    for (const char* text : numeric) {
        EXPECT_TRUE(isNumericText(text)) << '"' << text << '"';
    }
    const char* notNumeric[] = {"",     " ",    "-",  ".",   "abc", "1.2.3", "1,",    ",5",
                                "1,,2", "7.5D", "1E", "1E+", "3/8", "1 2",   "$4.50", "1.5,0",
                                "1,25", "3,5",  "12,34", "1,2,3", "1234,567", "1,2345"};
    for (const char* text : notNumeric) {
        EXPECT_FALSE(isNumericText(text)) << '"' << text << '"';
    }
}

TEST(LeadingNumber, ReadsUntilTheFirstForeignCharacter) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 12.5000 ", 12.5}, {"1,250.5000", 1}, {"7.5D", 7.5},
        {"1 2 3", 123},      {"\t1\n2", 12},    {"-.5", -0.5},
        {"- 5", -5},         {"+4", 4},         {"1E3", 1000},
        {"1D-2", 0.01},      {"1.5e 2", 150},   {"1e", 1},
        {"2E+", 2},          {"1.2.3", 1.2},    {"12abc", 12},
        {"0.05P", 0.05},     {"3/8", 3},        {"", 0},
        {"abc", 0},          {".", 0},          {"-", 0},
        {"E5", 0},           {"1E999", 0},      {"-1E999", 0},
        {"1E-999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace qm
