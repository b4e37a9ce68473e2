#include "common/entrytext.h"
#include "common/numberformat.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(LeftFieldText, EvaluatesThenAppliesThePattern) {
    const struct {
        const char* typed;
        bool evaluated;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"2+1/8", true, " ##,##0.0000 ", " 2.1250 "},
        {"", true, " ##,##0.0000 ", " 0.0000 "},
        {"3+", true, " ##,##0.0000 ", " 0.0000 "},
        {"3/8", true, "", "0.375"},
        {"1000+250.5", true, " ##,##0.0000 ", " 1,250.5000 "},
        // A number already shown grouped is kept, not turned into 0.
        {" 1,250.5000 ", true, " ##,##0.0000 ", " 1,250.5000 "},
        {"- 1,250.5000 ", true, " ##,##0.0000 ", "- 1,250.5000 "},
        {"12.5", false, " ##0.00 ", " 12.50 "},
        {"abc", false, " ##0.00 ", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leftFieldText(c.typed, c.evaluated, c.pattern), c.shown) << c.typed;
}

TEST(ShownNumber, GroupedNumbersReadWholeOtherTextByItsLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {" 1,250.5000 ", 1250.5},
        {"6,000.0", 6000},
        {"-1,000", -1000},
        {" 12.5000 ", 12.5},
        {"7.5D", 7.5},
        {"1,2x", 1},
        {"", 0},
        {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(shownNumber(c.text), c.value) << c.text;
}

} // namespace
} // namespace qm
