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
        {"3,5", true, " ##,##0.0000 ", " 0.0000 "},
        {"1 1/2", true, " ##,##0.0000 ", " 1.5000 "},
        {"12.5", false, " ##0.00 ", " 12.50 "},
        {"abc", false, " ##0.00 ", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leftFieldText(c.typed, c.evaluated, c.pattern), c.shown) << c.typed;
}

// The one rule every calculation reads a field by.
TEST(ReadField, TheNumberAFieldHolds) {
    const struct {
        const char* name;
        const char* text;
        double value;
        bool valid;
    } cases[] = {
        {"empty", "", 0, true},
        {"blanks", "   ", 0, true},
        {"plain", " 12.5000 ", 12.5, true},
        {"grouped as shown", " 1,250.0000 ", 1250, true},
        {"grouped negative as shown", "- 1,250.0000 ", -1250, true},
        {"grouped millions", "12,345,678.5", 12345678.5, true},
        {"grouped without decimals", "6,000", 6000, true},
        {"grouped negative typed", "-1,000", -1000, true},
        {"exponent as shown", "1.5E-07", 1.5e-7, true},
        {"exponent D", "1D3", 1000, true},
        {"expression", "3/8", 0.375, true},
        {"expression with a grouped result typed", "1000+250.5", 1250.5, true},
        {"mixed number", "1 1/2", 1.5, true},
        {"negative mixed number", "-1 1/2", -1.5, true},
        {"mixed number in an expression", "2 3/8+1/16", 2.4375, true},
        {"mixed number with tabs", "1\t1/2", 1.5, true},
        {"hyphen is subtraction", "1-1/2", 0.5, true},
        {"decimal comma", "3,5", 0, false},
        {"decimal comma below one", "0,5", 0, false},
        {"two-digit group", "12,34", 0, false},
        {"short last group", "1,25", 0, false},
        {"single-digit groups", "1,2,3", 0, false},
        {"long first group", "1234,567", 0, false},
        {"group after the point", "1.250,5", 0, false},
        {"comma in an expression", "1,000+1", 0, false},
        // No expression: a field that keeps its text reads its leading number.
        {"word", "abc", 0, false},
        {"number and a word", "12 holes", 12, false},
        {"trailing letter", "7.5D", 7.5, false},
        {"money sign", " $5.00 ", 0, false},
        {"comma after a number", "1,2x", 0, false},
        {"division by zero", "1/0", 0, false},
        {"mixed number over zero", "1 1/0", 0, false},
    };
    for (const auto& c : cases) {
        const FieldReading reading = readField(c.text);
        EXPECT_DOUBLE_EQ(reading.value, c.value) << c.name;
        EXPECT_EQ(reading.valid, c.valid) << c.name;
        EXPECT_EQ(reading.reason.empty(), c.valid) << c.name;
        EXPECT_DOUBLE_EQ(fieldNumber(c.text), c.value) << c.name;
    }
}

TEST(ReadField, ReasonsSayWhyInPlainWords) {
    const struct {
        const char* text;
        LengthUnit unit;
        const char* reason;
    } cases[] = {
        {"3,5", LengthUnit::None,
         "'3,5' is not a number: a comma stands only between groups of three digits"},
        {" 25 x ", LengthUnit::None, "'25 x' is not a number: unknown word 'x'"},
        {"four", LengthUnit::None, "'four' is not a number: unknown word 'four'"},
        {"25 mm x", LengthUnit::Inch, "'25 mm x' is not a number: unknown word 'x'"},
        {"1/0", LengthUnit::None, "division by zero"},
        {"3+", LengthUnit::None, "'3+' is not a number: it ends where a number should follow"},
        {"2*(3", LengthUnit::None, "'2*(3' is not a number: a ')' is missing"},
        {"4 % 2", LengthUnit::None, "'4 % 2' is not a number: '%' is out of place"},
        {"sqr(-1)", LengthUnit::None, "domain error in 'sqr'"},
        {"wobble(2)", LengthUnit::None, "'wobble(2)' is not a number: undefined function 'wobble'"},
        {"12mm", LengthUnit::None,
         "'12mm' is not a number: a length unit ('mm') in a field that holds no length"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readField(c.text, c.unit).reason, c.reason) << c.text;
}

// A number may carry its own length unit in a field that holds a length: it is
// converted into the field's unit, exactly where the units are whole multiples.
TEST(ReadField, LengthsTypedWithTheirUnit) {
    const struct {
        const char* name;
        const char* text;
        LengthUnit unit;
        double value;
        bool valid;
    } cases[] = {
        {"millimetres to inches", "25.4mm", LengthUnit::Inch, 1, true},
        {"with a blank", "25.4 mm", LengthUnit::Inch, 1, true},
        {"feet and inches", "1ft+3in", LengthUnit::Inch, 15, true},
        {"quote marks", "1'+3\"", LengthUnit::Inch, 15, true},
        {"centimetres", "2.54cm", LengthUnit::Inch, 1, true},
        {"metres", "1m", LengthUnit::Millimetre, 1000, true},
        {"inches to millimetres", "1in", LengthUnit::Millimetre, 25.4, true},
        {"inch marks to millimetres", "2\"", LengthUnit::Millimetre, 50.8, true},
        {"capitals", "10MM", LengthUnit::Millimetre, 10, true},
        {"mixed number", "1 1/2in", LengthUnit::Millimetre, 38.1, true},
        {"in arithmetic", "2*3in-1/2in", LengthUnit::Inch, 5.5, true},
        // A unit belongs to the product or quotient before it: three eighths of an inch.
        {"a fraction of an inch", "3/8in", LengthUnit::Millimetre, 9.525, true},
        {"half an inch in inches", "1/2in", LengthUnit::Inch, 0.5, true},
        {"a bracket", "(1+2)in", LengthUnit::Millimetre, 76.2, true},
        {"negative", "-3in", LengthUnit::Millimetre, -76.2, true},
        {"after a power", "2^3mm", LengthUnit::Millimetre, 8, true},
        {"a bare number is the field's", "12", LengthUnit::Millimetre, 12, true},
        {"unit on a field of no length", "25mm", LengthUnit::None, 25, false},
        {"unknown unit", "3yd", LengthUnit::Inch, 3, false},
        {"unit without a number", "mm", LengthUnit::Inch, 0, false},
        {"unit twice", "3mm mm", LengthUnit::Inch, 3, false},
    };
    for (const auto& c : cases) {
        const FieldReading reading = readField(c.text, c.unit);
        EXPECT_NEAR(reading.value, c.value, 1e-12) << c.name;
        EXPECT_EQ(reading.valid, c.valid) << c.name;
    }
    EXPECT_EQ(readField("25.4mm", LengthUnit::Inch).value, 1.0);
    EXPECT_EQ(readField("1ft", LengthUnit::Inch).value, 12.0);
    EXPECT_EQ(evaluatedText("1in", LengthUnit::Millimetre), "25.4");
}

TEST(EvaluatedText, WhatAnEvaluatedFieldKeeps) {
    const std::pair<const char*, const char*> cases[] = {
        {"3/8", "0.375"},  {"1 1/2", "1.5"},   {"1,250.0000", "1250"},    {"3,5", "0"},
        {"1,2,3", "0"},    {"1E+15", "1E+15"}, {"- 1,250.0000", "-1250"}, {"abc", "0"},
        {"12 holes", "0"}, {"1/0", "0"},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(evaluatedText(typed), kept) << typed;
}

} // namespace
} // namespace qm
