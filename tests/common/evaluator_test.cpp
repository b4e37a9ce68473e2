#include "common/evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <string_view>

namespace qm {
namespace {

constexpr double kPi = std::numbers::pi;

struct Result {
    double value;
    bool failed;
    std::string message;
};

Result evaluate(std::string_view text) {
    Result result{0.0, false, "left over"};
    result.value = Evaluate(text, result.failed, result.message);
    return result;
}

// Holds for every text whatsoever.
void expectWellFormed(std::string_view text) {
    const Result result = evaluate(text);
    EXPECT_TRUE(std::isfinite(result.value));
    if (result.failed) {
        EXPECT_EQ(result.value, 0.0);
        EXPECT_FALSE(result.message.empty());
    }
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Evaluate(text)),
              std::bit_cast<std::uint64_t>(result.value));
}

// ---- Text, value and message ----------------------------------------------------------

// An empty message means the text is valid.
struct Case {
    std::string_view text;
    double value;
    std::string_view message;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << '"' << c.text << '"';
}

class EvaluatesTo : public testing::TestWithParam<Case> {};

TEST_P(EvaluatesTo, ValueAndMessage) {
    const Case& c = GetParam();
    const Result result = evaluate(c.text);
    EXPECT_DOUBLE_EQ(result.value, c.value);
    EXPECT_EQ(result.failed, !c.message.empty());
    EXPECT_EQ(result.message, c.message);
    EXPECT_DOUBLE_EQ(Evaluate(c.text), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, EvaluatesTo,
    testing::Values(
        Case{"", 0, "syntax error, token = ''"}, Case{"   ", 0, "syntax error, token = ''"},
        Case{"+5", 0, "syntax error, token = '+'"}, // no unary plus
        Case{"-5", -5, ""}, Case{"--5", 5, ""}, Case{"2 3", 0, "syntax error, token = '3'"},
        Case{"3,5", 0, "syntax error, token = ','"}, Case{"sqr(16)", 4, ""}, Case{"SQR(16)", 4, ""},
        Case{"Sqr(16)", 4, ""}, Case{"sec(0)", 1, ""}, Case{"SEC(0)", 1, ""},
        Case{"pi", 0, "expected (, got ''"}, Case{"foo(1)", 0, "undefined function 'foo'"},
        Case{"(1+2", 0, "expected ), got ''"}, Case{"7\\2", 3, ""}, Case{"-7\\2", -3, ""},
        Case{"7 mod -2", 1, ""}, Case{"2.5\\1", 2, ""}, Case{"1 < 2", -1, ""}, Case{"1 = 2", 0, ""},
        Case{"3 and 5", 1, ""}, Case{"3 or 5", 7, ""}, Case{"not 0", -1, ""},
        Case{"1.5.5", 1.5, ""}, // one number token, read to its second point
        Case{"2^-1", 0.5, ""}, Case{"1e3", 0, "syntax error, token = 'e3'"})); // no exponent form

INSTANTIATE_TEST_SUITE_P(Numbers, EvaluatesTo,
                         testing::Values(Case{"0", 0, ""}, Case{"42", 42, ""}, Case{"0.1", 0.1, ""},
                                         Case{".5", 0.5, ""}, Case{"5.", 5, ""}, Case{".", 0, ""},
                                         Case{"..", 0, ""}, Case{"1.2.3", 1.2, ""},
                                         Case{"007.50", 7.5, ""}, Case{" \t3.25\r\n", 3.25, ""},
                                         Case{"3.14159265358979323846", kPi, ""},
                                         Case{"123456789012345.6.7", 123456789012345.6, ""},
                                         Case{"12345678901234567890", 12345678901234567890.0, ""},
                                         Case{"1E3", 0, "syntax error, token = 'E3'"},
                                         Case{"7.5D", 0, "syntax error, token = 'D'"},
                                         Case{"1,250.5", 0, "syntax error, token = ','"}));

INSTANTIATE_TEST_SUITE_P(
    Operators, EvaluatesTo,
    testing::Values(Case{"2+3", 5, ""}, Case{"5-7", -2, ""}, Case{"6*7", 42, ""},
                    Case{"7/2", 3.5, ""}, Case{"2^10", 1024, ""}, Case{"2^0.5", std::sqrt(2.0), ""},
                    Case{"(-8)^(1/3)", 0, "domain error in '^'"}, // no real cube root by "^"
                    Case{"-8^3", -512, ""}, Case{"7\\-2", -3, ""}, Case{"7.5\\2", 4, ""},
                    Case{"7 mod 3", 1, ""}, Case{"-7 mod 3", -1, ""}, Case{"7 MOD 2.5", 1, ""},
                    Case{"2 < 1", 0, ""}, Case{"1 > 2", 0, ""}, Case{"2 > 1", -1, ""},
                    Case{"1 <= 1", -1, ""}, Case{"2 >= 3", 0, ""}, Case{"1 <> 1", 0, ""},
                    Case{"1 <> 2", -1, ""}, Case{"1 = 1", -1, ""}, Case{"3 xor 5", 6, ""},
                    Case{"3 eqv 5", -7, ""}, Case{"3 imp 5", -3, ""}, Case{"0 imp 0", -1, ""},
                    Case{"-1 imp 0", 0, ""}, Case{"not 5", -6, ""}, Case{"not -1", 0, ""},
                    Case{"3 AND 5", 1, ""}, Case{"3 Or 5", 7, ""}, Case{"NOT 0", -1, ""},
                    Case{"1 >> 2", 0, "syntax error, token = '>>'"},
                    Case{"1 =< 2", 0, "syntax error, token = '<'"},
                    Case{"1 => 2", 0, "syntax error, token = '>'"}));

INSTANTIATE_TEST_SUITE_P(Precedence, EvaluatesTo,
                         testing::Values(Case{"2+3*4", 14, ""}, Case{"(2+3)*4", 20, ""},
                                         Case{"2*3^2", 18, ""}, Case{"-2^2", -4, ""},
                                         Case{"(-2)^2", 4, ""}, Case{"2^3^2", 64, ""},
                                         Case{"8/4/2", 1, ""}, Case{"10-4-3", 3, ""},
                                         Case{"-2+3", 1, ""}, Case{"2*-3", -6, ""},
                                         Case{"2^-2^2", 0.0625, ""}, Case{"--2^2", 4, ""},
                                         Case{"6*2\\4", 3, ""},     // "*" before "\"
                                         Case{"7\\2*2", 1, ""},     // 7 \ (2 * 2)
                                         Case{"7 mod 4\\2", 1, ""}, // "\" before mod
                                         Case{"1+7 mod 4", 4, ""},  // mod before "+"
                                         Case{"1+2=3", -1, ""},     // "+" before "="
                                         Case{"(1<2)*5", -5, ""}, Case{"1<2 and 2<3", -1, ""},
                                         Case{"not 1 = 2", -1, ""},  // not (1 = 2)
                                         Case{"not 0 and 1", 1, ""}, // (not 0) and 1
                                         Case{"1 or 2 xor 3", 0, ""}, Case{"3 xor 5 eqv 6", -1, ""},
                                         Case{"0 eqv 0 imp 0", 0, ""}, Case{"2+1/8", 2.125, ""},
                                         Case{"(4-0.025)*3.14159265358979/0.5",
                                              (4 - 0.025) * 3.14159265358979 / 0.5, ""},
                                         Case{"sqr(2)/2", std::sqrt(2.0) / 2, ""}));

INSTANTIATE_TEST_SUITE_P(SyntaxErrors, EvaluatesTo,
                         testing::Values(Case{"1+", 0, "syntax error, token = ''"},
                                         Case{"(1))", 0, "syntax error, token = ')'"},
                                         Case{"1 = = 2", 0, "syntax error, token = '='"},
                                         Case{"@", 0, "syntax error, token = '@'"},
                                         Case{"and(1)", 0, "syntax error, token = 'and'"},
                                         Case{"2 FOO", 0, "syntax error, token = 'Foo'"},
                                         Case{"2 xYZ", 0, "syntax error, token = 'xyz'"},
                                         Case{"2 _A1", 0, "syntax error, token = '_a1'"},
                                         Case{"FOO(1)", 0, "undefined function 'Foo'"},
                                         Case{"sqr 2", 0, "expected (, got '2'"},
                                         Case{"sqr(2", 0, "expected ), got ''"},
                                         Case{"sqr(2 3)", 0, "expected ), got '3'"},
                                         Case{"(1 Mod)", 0, "syntax error, token = ')'"},
                                         Case{"abs(1 AND)", 0, "syntax error, token = ')'"},
                                         // The first error's message is the one kept.
                                         Case{"foo(1) + ,", 0, "undefined function 'foo'"},
                                         Case{"foo(1 +)", 0, "syntax error, token = ')'"},
                                         Case{"(1/0", 0, "division by zero"},
                                         Case{"1/0 + sqr(-1)", 0, "division by zero"},
                                         Case{"sqr(-1) + 1/0", 0, "domain error in 'sqr'"}));

INSTANTIATE_TEST_SUITE_P(
    ArithmeticFaults, EvaluatesTo,
    testing::Values(
        Case{"1/0", 0, "division by zero"}, Case{"0/0", 0, "division by zero"},
        Case{"1/-0", 0, "division by zero"}, Case{"7\\0", 0, "division by zero"},
        Case{"7\\0.4", 0, "division by zero"}, // the divisor rounds to 0
        Case{"7\\0.5", 0, "division by zero"}, // half to even: 0
        Case{"7 mod 0", 0, "division by zero"}, Case{"7 mod 0.5", 0, "division by zero"},
        Case{"sqr(-1)", 0, "domain error in 'sqr'"}, Case{"SQR(-1)", 0, "domain error in 'Sqr'"},
        Case{"log(0)", 0, "domain error in 'log'"}, Case{"LOG(-1)", 0, "domain error in 'Log'"},
        Case{"Arcsin(1)", 0, "domain error in 'Arcsin'"},
        Case{"arcsin(2)", 0, "domain error in 'arcsin'"},
        Case{"Arccos(-1)", 0, "domain error in 'Arccos'"},
        Case{"Arcsec(1)", 0, "domain error in 'Arcsec'"},
        Case{"Arcsec(0.5)", 0, "domain error in 'Arcsec'"},
        Case{"Arccosec(-1)", 0, "domain error in 'Arccosec'"},
        Case{"Cosec(0)", 0, "domain error in 'Cosec'"},
        Case{"Cotan(0)", 0, "domain error in 'Cotan'"},
        Case{"HCosec(0)", 0, "domain error in 'Hcosec'"},
        Case{"HCotan(0)", 0, "domain error in 'Hcotan'"},
        Case{"HArccos(0.5)", 0, "domain error in 'Harccos'"},
        Case{"HArctan(1)", 0, "domain error in 'Harctan'"},
        Case{"HArctan(2)", 0, "domain error in 'Harctan'"},
        Case{"HArcsec(0)", 0, "domain error in 'Harcsec'"},
        Case{"HArcsec(2)", 0, "domain error in 'Harcsec'"},
        Case{"HArccosec(0)", 0, "domain error in 'Harccosec'"},
        Case{"HArccotan(1)", 0, "domain error in 'Harccotan'"}, // the name as scanned
        Case{"HArccotan(0.5)", 0, "domain error in 'Harccotan'"}, Case{"exp(710)", 0, "overflow"},
        Case{"HSin(1000)", 0, "overflow"}, Case{"HTan(1000)", 0, "overflow"},
        Case{"HSec(-1000)", 0, "overflow"}, Case{"10^400", 0, "overflow"},
        Case{"0^-1", 0, "overflow"}, Case{"2^1023*2", 0, "overflow"},
        Case{"2^1023+2^1023", 0, "overflow"}, Case{"-2^1023-2^1023", 0, "overflow"},
        Case{"1/2^-1074", 0, "overflow"}, Case{"2147483648 and 1", 0, "overflow"},
        Case{"2147483647.5 or 0", 0, "overflow"}, Case{"-2147483648.6 xor 0", 0, "overflow"},
        Case{"not 2147483648", 0, "overflow"}, Case{"2^40\\1", 0, "overflow"},
        Case{"-2147483648\\-1", 0, "overflow"}, // the quotient leaves 32 bits
        // Just inside the limits.
        Case{"-2147483648 mod -1", 0, ""}, Case{"-2147483648.5 and -1", -2147483648.0, ""},
        Case{"2147483647.4 or 0", 2147483647, ""}, Case{"exp(709)", std::exp(709.0), ""},
        Case{"2^-1074", std::ldexp(1.0, -1074), ""}, Case{"-0", 0, ""}));

// ---- Functions ------------------------------------------------------------------------

struct FunctionCase {
    std::string_view text;
    double value;
};

std::ostream& operator<<(std::ostream& out, const FunctionCase& c) {
    return out << '"' << c.text << '"';
}

class EvaluatorFunction : public testing::TestWithParam<FunctionCase> {};

TEST_P(EvaluatorFunction, MatchesFormula) {
    const FunctionCase& c = GetParam();
    const Result result = evaluate(c.text);
    EXPECT_FALSE(result.failed) << result.message;
    EXPECT_NEAR(result.value, c.value, 1e-13 * std::max(1.0, std::fabs(c.value)));
}

// The classic inverse formulas for sec, cosec and cotan are kept as they are, although
// they do not give the principal values (Arcsec(2) is not pi/3).
INSTANTIATE_TEST_SUITE_P(
    AllFunctions, EvaluatorFunction,
    testing::Values(
        FunctionCase{"abs(-2.5)", 2.5}, FunctionCase{"atn(1)", kPi / 4},
        FunctionCase{"cos(1)", std::cos(1.0)}, FunctionCase{"sin(1)", std::sin(1.0)},
        FunctionCase{"tan(1)", std::tan(1.0)}, FunctionCase{"exp(1)", std::numbers::e},
        FunctionCase{"log(10)", std::numbers::ln10}, FunctionCase{"fix(-2.7)", -2},
        FunctionCase{"fix(2.7)", 2}, FunctionCase{"int(-2.7)", -3}, FunctionCase{"int(2.7)", 2},
        FunctionCase{"sgn(-3)", -1}, FunctionCase{"sgn(0)", 0}, FunctionCase{"sgn(0.1)", 1},
        FunctionCase{"sqr(2)", std::numbers::sqrt2}, FunctionCase{"Sec(1)", 1 / std::cos(1.0)},
        FunctionCase{"Cosec(1)", 1 / std::sin(1.0)}, FunctionCase{"Cotan(1)", 1 / std::tan(1.0)},
        FunctionCase{"Arcsin(0.5)", kPi / 6}, FunctionCase{"Arcsin(-0.5)", -kPi / 6},
        FunctionCase{"Arccos(0.5)", kPi / 3}, FunctionCase{"Arccos(-0.5)", 2 * kPi / 3},
        FunctionCase{"Arcsec(2)", std::atan(2 / std::sqrt(3.0)) + kPi / 2},
        FunctionCase{"Arcsec(-2)", std::atan(-2 / std::sqrt(3.0)) - kPi / 2},
        FunctionCase{"Arccosec(2)", std::atan(2 / std::sqrt(3.0))},
        FunctionCase{"Arccosec(-2)", std::atan(-2 / std::sqrt(3.0)) - kPi},
        FunctionCase{"Arccotan(1)", 3 * kPi / 4}, FunctionCase{"HSin(1)", std::sinh(1.0)},
        FunctionCase{"HCos(1)", std::cosh(1.0)}, FunctionCase{"HTan(0.5)", std::tanh(0.5)},
        FunctionCase{"HSec(1)", 1 / std::cosh(1.0)}, FunctionCase{"HCosec(1)", 1 / std::sinh(1.0)},
        FunctionCase{"HCotan(1)", 1 / std::tanh(1.0)}, FunctionCase{"HArcsin(1)", std::asinh(1.0)},
        FunctionCase{"HArccos(2)", std::acosh(2.0)}, FunctionCase{"HArccos(1)", 0},
        FunctionCase{"HArctan(0.5)", std::atanh(0.5)},
        FunctionCase{"HArcsec(0.5)", std::acosh(2.0)}, FunctionCase{"HArcsec(1)", 0},
        FunctionCase{"HArccosec(2)", std::asinh(0.5)},
        FunctionCase{"HArccosec(-2)", std::asinh(-0.5)},
        FunctionCase{"HArccotan(2)", std::atanh(0.5)},
        FunctionCase{"HArccotan(-2)", std::atanh(-0.5)},
        // Names in any case, arguments that are expressions, calls inside calls.
        FunctionCase{"ABS(-1)", 1}, FunctionCase{"hArCcOtAn(2)", std::atanh(0.5)},
        FunctionCase{"sqr(9+7)", 4}, FunctionCase{"sqr(sqr(16))", 2},
        FunctionCase{"2*cos(0)+1", 3}));

// ---- 32-bit conversion ----------------------------------------------------------------

struct ConversionCase {
    double value;
    bool inRange;
    int result;
};

std::ostream& operator<<(std::ostream& out, const ConversionCase& c) {
    return out << c.value;
}

class ToInt32 : public testing::TestWithParam<ConversionCase> {};

TEST_P(ToInt32, RoundsHalvesToEven) {
    const ConversionCase& c = GetParam();
    int result = 12345;
    EXPECT_EQ(toInt32(c.value, result), c.inRange);
    if (c.inRange) {
        EXPECT_EQ(result, c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, ToInt32,
    testing::Values(ConversionCase{2.5, true, 2}, ConversionCase{3.5, true, 4},
                    ConversionCase{-2.5, true, -2}, ConversionCase{-3.5, true, -4},
                    ConversionCase{0.5, true, 0}, ConversionCase{-0.5, true, 0},
                    ConversionCase{1.5, true, 2}, ConversionCase{2.4999999, true, 2},
                    ConversionCase{2.5000001, true, 3}, ConversionCase{-7.7, true, -8},
                    ConversionCase{2147483647.4, true, 2147483647},
                    ConversionCase{2147483647.5, false, 0},
                    ConversionCase{-2147483648.5, true, -2147483647 - 1},
                    ConversionCase{-2147483648.6, false, 0}, ConversionCase{1e300, false, 0},
                    ConversionCase{std::numeric_limits<double>::infinity(), false, 0},
                    ConversionCase{std::numeric_limits<double>::quiet_NaN(), false, 0}));

INSTANTIATE_TEST_SUITE_P(ConversionInOperators, EvaluatesTo,
                         testing::Values(Case{"2.5 and -1", 2, ""}, Case{"3.5 and -1", 4, ""},
                                         Case{"0.5 or 0", 0, ""}, Case{"1.5 or 0", 2, ""},
                                         Case{"not 2.5", -3, ""}, Case{"not 3.5", -5, ""},
                                         Case{"5.5\\2.5", 3, ""}, Case{"6.5 mod 4", 2, ""}));

// ---- rnd ------------------------------------------------------------------------------

TEST(EvaluatorRnd, StaysInUnitInterval) {
    for (int i = 0; i < 1000; ++i) {
        const double r = Evaluate("rnd(1)");
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
    }
}

TEST(EvaluatorRnd, ZeroRepeatsThePreviousNumber) {
    const double last = Evaluate("rnd(1)");
    EXPECT_EQ(Evaluate("rnd(0)"), last);
    EXPECT_EQ(Evaluate("RND(0)"), last);
    EXPECT_NE(Evaluate("rnd(1)"), last);
}

TEST(EvaluatorRnd, NegativeArgumentRestartsARepeatableRun) {
    const double first = Evaluate("rnd(-3)");
    const double second = Evaluate("rnd(1)");
    const double third = Evaluate("rnd(7.5)"); // any positive argument takes the next one
    Evaluate("rnd(-2)");
    EXPECT_EQ(Evaluate("rnd(-3)"), first);
    EXPECT_EQ(Evaluate("rnd(1)"), second);
    EXPECT_EQ(Evaluate("rnd(1)"), third);
    EXPECT_NE(Evaluate("rnd(-4)"), first);
    EXPECT_NE(second, third);
}

TEST(EvaluatorRnd, RejectedEntryDrawsNoNumber) {
    const double last = Evaluate("rnd(1)");
    EXPECT_EQ(evaluate("rnd(1").message, "expected ), got ''");
    EXPECT_EQ(Evaluate("rnd(0)"), last);
}

// ---- Error outputs --------------------------------------------------------------------

TEST(EvaluatorOutputs, AreResetByEveryCall) {
    bool failed = false;
    std::string message;
    EXPECT_EQ(Evaluate("1/0", failed, message), 0.0);
    EXPECT_TRUE(failed);
    EXPECT_EQ(message, "division by zero");
    EXPECT_EQ(Evaluate("1/4", failed, message), 0.25);
    EXPECT_FALSE(failed);
    EXPECT_EQ(message, "");
}

TEST(EvaluatorOutputs, NegativeZeroComesBackAsZero) {
    EXPECT_FALSE(std::signbit(Evaluate("-0")));
    EXPECT_FALSE(std::signbit(Evaluate("fix(-0.5)")));
}

TEST(EvaluatorOutputs, KeepAnEmbeddedNul) {
    using namespace std::string_literals;
    EXPECT_EQ(evaluate("1+\0"s).message, "syntax error, token = '\0'"s);
    EXPECT_EQ(evaluate("1\0+1"s).message, "syntax error, token = '\0'"s);
}

// ---- Hostile text ---------------------------------------------------------------------

std::string repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

TEST(EvaluatorHostileText, DeepNestingIsRejected) {
    for (const std::string_view opener : {"(", "-", "not ", "sqr(", "2^-"}) {
        const Result result = evaluate(repeated(opener, 100000) + "1");
        EXPECT_EQ(result.value, 0.0) << opener;
        EXPECT_EQ(result.message, "expression too complex") << opener;
    }
}

TEST(EvaluatorHostileText, ModestNestingIsFine) {
    EXPECT_EQ(Evaluate(repeated("(", 100) + "1" + repeated(")", 100)), 1.0);
    EXPECT_EQ(Evaluate(repeated("(1+", 50) + "1" + repeated(")", 50)), 51.0);
    EXPECT_EQ(Evaluate(repeated("abs(", 100) + "-1" + repeated(")", 100)), 1.0);
}

TEST(EvaluatorHostileText, LongFlatTextIsFine) {
    EXPECT_EQ(Evaluate(repeated("1+", 100000) + "1"), 100001.0);
    EXPECT_EQ(evaluate(repeated("9", 400)).message, "overflow");
    EXPECT_EQ(evaluate("0." + repeated("0", 400) + "1").value, 0.0); // too small: 0
}

TEST(EvaluatorHostileText, EveryShortTextGivesANumber) {
    std::string text(2, '\0');
    for (int first = 0; first < 256; ++first) {
        text[0] = static_cast<char>(first);
        expectWellFormed(text.substr(0, 1));
        for (int second = 0; second < 256; ++second) {
            text[1] = static_cast<char>(second);
            expectWellFormed(text);
        }
    }
}

// A whole number, blanks and a fraction, as a machinist writes one and a half.
INSTANTIATE_TEST_SUITE_P(
    MixedNumbers, EvaluatesTo,
    testing::Values(Case{"1 1/2", 1.5, ""}, Case{"-1 1/2", -1.5, ""},
                    Case{"2 3/8+1/16", 2.4375, ""}, Case{"10 - 1 1/2", 8.5, ""},
                    Case{"3*1 1/2", 4.5, ""},
                    Case{"1-1/2", 0.5, ""},    // a hyphen stays a subtraction
                    Case{"1 1/2/2", 0.75, ""}, // the mixed number is one operand
                    Case{"(1 3/4)", 1.75, ""}, Case{"1  1/4", 1.25, ""},
                    Case{"1 1/0", 0, "division by zero"},
                    Case{"1.5 1/2", 0, "syntax error, token = '1'"}, // the whole part is whole
                    Case{"1 1.5/2", 0, "syntax error, token = '1.5'"},
                    Case{"1 1/2.5", 0, "syntax error, token = '1'"},
                    Case{"1 1 /2", 0, "syntax error, token = '1'"}));

TEST(EvaluateEntry, TellsAnEntryThatIsNoExpressionFromArithmeticWithoutAnAnswer) {
    const struct {
        const char* text;
        EntryFault fault;
    } cases[] = {
        {"2+2", EntryFault::None},
        {"abc", EntryFault::NotAnExpression},
        {"3,5", EntryFault::NotAnExpression},
        {"foo(1)", EntryFault::NotAnExpression},
        {"1/0", EntryFault::NoAnswer},
        {"sqr(-1)", EntryFault::NoAnswer},
        {"10^400", EntryFault::NoAnswer},
        {"1/0+", EntryFault::NoAnswer}, // the first fault is the one kept
        {"+ 1/0", EntryFault::NotAnExpression},
    };
    for (const auto& c : cases) {
        const Evaluation evaluation = evaluateEntry(c.text);
        EXPECT_EQ(evaluation.fault, c.fault) << c.text;
        EXPECT_EQ(evaluation.message.empty(), c.fault == EntryFault::None) << c.text;
    }
}

TEST(EvaluatorHostileText, ExtremeOperandsGiveANumber) {
    const std::string big = repeated("9", 308);
    for (const std::string_view op : {"+", "-", "*", "/", "^", "\\", " mod ", "<", " and "}) {
        for (const std::string_view left : {"0", "1", "0.5", "2147483648", big.c_str()}) {
            for (const std::string_view right : {"0", "-1", "0.5", "-0.5", big.c_str()}) {
                expectWellFormed(std::string(left) + std::string(op) + std::string(right));
            }
        }
    }
    for (const std::string_view name :
         {"exp",     "log",     "sqr",       "tan",       "Arcsin", "Arccos", "Arcsec",  "Arccosec",
          "HSin",    "HCos",    "HTan",      "HSec",      "HCosec", "HCotan", "HArcsin", "HArccos",
          "HArctan", "HArcsec", "HArccosec", "HArccotan", "Sec",    "Cosec",  "Cotan"}) {
        for (const std::string_view argument :
             {"0", "1", "-1", "1/3", "-1/3", "2^-1074", "2^1023", "-2^1023", "2^-30", "-2^-30"}) {
            expectWellFormed(std::string(name) + "(" + std::string(argument) + ")");
        }
    }
}

} // namespace
} // namespace qm
