#include "common/evaluator.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qm {
namespace {

// Deeper nesting than any field entry needs; it keeps hostile text from exhausting
// the stack, since every parse level is one recursive call.
constexpr int kMaxNesting = 256;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isNameStart(char c) {
    return isLetter(c) || c == '_';
}
bool isNamePart(char c) {
    return isNameStart(c) || isDigit(c);
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
char toLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// `lowerName` must already be lower case; names are short, so a plain loop is fastest.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerName) {
    if (text.size() != lowerName.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (toLower(text[i]) != lowerName[i])
            return false;
    }
    return true;
}

// A name is reported as the scanner keeps it: first character as typed, the rest
// lower case. The source text is not copied while scanning, so this is done here.
void appendScannedName(std::string& out, std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i)
        out += i == 0 ? name[i] : toLower(name[i]);
}

// ---- Tokens -------------------------------------------------------------------------

enum class Tok : std::uint8_t {
    End,
    Number,
    MixedNumber, // "1 1/2": a whole number, blanks and a fraction, as a machinist writes it
    Name,
    And,
    Eqv,
    Imp,
    Mod,
    Not,
    Or,
    Xor,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    LeftParen,
    RightParen,
    Equal,
    Less,
    Greater,
    NotEqual,
    LessEqual,
    GreaterEqual,
    Other, // any other character, and ">>"
};

bool isWordToken(Tok kind) {
    return kind >= Tok::Name && kind <= Tok::Xor;
}

Tok keywordOrName(std::string_view word) {
    struct Keyword {
        std::string_view text;
        Tok kind;
    };
    static constexpr std::array<Keyword, 7> keywords{{{"and", Tok::And},
                                                      {"eqv", Tok::Eqv},
                                                      {"imp", Tok::Imp},
                                                      {"mod", Tok::Mod},
                                                      {"not", Tok::Not},
                                                      {"or", Tok::Or},
                                                      {"xor", Tok::Xor}}};
    if (word.size() > 3)
        return Tok::Name;
    for (const Keyword& keyword : keywords) {
        if (equalsIgnoringCase(word, keyword.text))
            return keyword.kind;
    }
    return Tok::Name;
}

Tok symbolKind(char c) {
    switch (c) {
    case '+':
        return Tok::Plus;
    case '-':
        return Tok::Minus;
    case '*':
        return Tok::Star;
    case '/':
        return Tok::Slash;
    case '\\':
        return Tok::Backslash;
    case '^':
        return Tok::Caret;
    case '(':
        return Tok::LeftParen;
    case ')':
        return Tok::RightParen;
    case '=':
        return Tok::Equal;
    default:
        return Tok::Other;
    }
}

Tok comparisonKind(std::string_view text) {
    if (text == "<")
        return Tok::Less;
    if (text == ">")
        return Tok::Greater;
    if (text == "<>")
        return Tok::NotEqual;
    if (text == "<=")
        return Tok::LessEqual;
    if (text == ">=")
        return Tok::GreaterEqual;
    return Tok::Other; // ">>" scans as one token that no rule accepts
}

// ---- Binary operators ---------------------------------------------------------------

enum class BinaryOp : std::uint8_t {
    Power,
    Multiply,
    Divide,
    IntDivide,
    Modulo,
    Add,
    Subtract,
    Equal,
    Less,
    Greater,
    NotEqual,
    LessEqual,
    GreaterEqual,
    BitAnd,
    BitOr,
    BitXor,
    BitEqv,
    BitImp,
};

struct BinaryOperator {
    BinaryOp op;
    int level; // 0: the token is not a two-operand operator
};

BinaryOperator binaryOperator(Tok kind) {
    switch (kind) {
    case Tok::Caret:
        return {BinaryOp::Power, 11};
    case Tok::Star:
        return {BinaryOp::Multiply, 10};
    case Tok::Slash:
        return {BinaryOp::Divide, 10};
    case Tok::Backslash:
        return {BinaryOp::IntDivide, 9};
    case Tok::Mod:
        return {BinaryOp::Modulo, 8};
    case Tok::Plus:
        return {BinaryOp::Add, 7};
    case Tok::Minus:
        return {BinaryOp::Subtract, 7};
    case Tok::Equal:
        return {BinaryOp::Equal, 6};
    case Tok::Less:
        return {BinaryOp::Less, 6};
    case Tok::Greater:
        return {BinaryOp::Greater, 6};
    case Tok::NotEqual:
        return {BinaryOp::NotEqual, 6};
    case Tok::LessEqual:
        return {BinaryOp::LessEqual, 6};
    case Tok::GreaterEqual:
        return {BinaryOp::GreaterEqual, 6};
    case Tok::And:
        return {BinaryOp::BitAnd, 5};
    case Tok::Or:
        return {BinaryOp::BitOr, 4};
    case Tok::Xor:
        return {BinaryOp::BitXor, 3};
    case Tok::Eqv:
        return {BinaryOp::BitEqv, 2};
    case Tok::Imp:
        return {BinaryOp::BitImp, 1};
    default:
        return {BinaryOp::Add, 0};
    }
}

constexpr int kUnaryMinusLevel = 11;
// The level of "*" and "/": a length unit closes a term of that level.
constexpr int kTermLevel = 10;
constexpr int kNotOperandLevel = 6;

// ---- Faults ---------------------------------------------------------------------------

enum class Fault : std::uint8_t { None, DivisionByZero, Domain, Overflow };

struct Outcome {
    double value;
    Fault fault;
};

// A NaN means the operands were outside the operation's domain; an infinity, that
// the true result is too large.
Outcome checkedResult(double value) {
    if (std::isfinite(value))
        return {value, Fault::None};
    return {0.0, std::isnan(value) ? Fault::Domain : Fault::Overflow};
}

// ---- Number tokens --------------------------------------------------------------------

// Beyond this many digits the mantissa may not be exact in a double.
constexpr int kExactDigits = 15;
constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::size_t secondPointPosition(std::string_view token) {
    const std::size_t first = token.find('.');
    return first == std::string_view::npos ? first : token.find('.', first + 1);
}

Outcome slowNumberValue(std::string_view number) {
    double value = 0.0;
    const std::errc error = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::fixed)
                                .ec;
    if (error == std::errc::result_out_of_range) {
        // Out of range both ways: a non-zero digit before the point means too large.
        const std::string_view whole = number.substr(0, number.find('.'));
        const bool tooLarge = whole.find_first_not_of('0') != std::string_view::npos;
        return {0.0, tooLarge ? Fault::Overflow : Fault::None};
    }
    return {value, Fault::None};
}

// The token holds only digits and points; like any field it reads up to its second
// point ("1.2.3" is 1.2), and as 0 when it has no digit ("."). Short numbers, which
// are nearly all that is typed, take the exact path: an integer mantissa and one
// correctly rounded division by an exact power of ten.
Outcome numberValue(std::string_view token) {
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    for (const char c : token) {
        if (c == '.') {
            if (seenPoint)
                break;
            seenPoint = true;
            continue;
        }
        mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
        ++digits;
        fractionDigits += seenPoint ? 1 : 0;
        if (digits > kExactDigits)
            return slowNumberValue(token.substr(0, secondPointPosition(token)));
    }
    return {static_cast<double>(mantissa) / kExactPowersOfTen[fractionDigits], Fault::None};
}

// ---- Pseudo-random numbers ------------------------------------------------------------

// The classic 24-bit linear congruential generator of BASIC interpreters; its state is
// the one thing that lives on between evaluations.
constexpr std::uint32_t kRandomMask = 0xFFFFFF;
constexpr double kRandomRange = 16777216.0;
std::uint32_t randomSeed = 0x50000;

void advanceRandom() {
    randomSeed = (randomSeed * 1140671485u + 12820163u) & kRandomMask;
}

// Every bit of the argument feeds the seed, so distinct arguments start distinct runs.
void reseedRandom(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    randomSeed = static_cast<std::uint32_t>((bits ^ (bits >> 24) ^ (bits >> 48)) & kRandomMask);
}

double randomNumber(double x) {
    if (x < 0) {
        reseedRandom(x);
        advanceRandom();
    } else if (x > 0) {
        advanceRandom();
    }
    return randomSeed / kRandomRange;
}

// ---- Functions ------------------------------------------------------------------------

enum class Fn : std::uint8_t {
    Abs,
    Atn,
    Cos,
    Sin,
    Tan,
    Exp,
    Log,
    Fix,
    Int,
    Sgn,
    Sqr,
    Rnd,
    Sec,
    Cosec,
    Cotan,
    Arcsin,
    Arccos,
    Arcsec,
    Arccosec,
    Arccotan,
    HSin,
    HCos,
    HTan,
    HSec,
    HCosec,
    HCotan,
    HArcsin,
    HArccos,
    HArctan,
    HArcsec,
    HArccosec,
    HArccotan,
};

struct FunctionName {
    std::string_view name; // lower case
    Fn fn;
};

constexpr std::array<FunctionName, 32> kFunctions{{
    {"abs", Fn::Abs},
    {"atn", Fn::Atn},
    {"cos", Fn::Cos},
    {"sin", Fn::Sin},
    {"tan", Fn::Tan},
    {"exp", Fn::Exp},
    {"log", Fn::Log},
    {"fix", Fn::Fix},
    {"int", Fn::Int},
    {"sgn", Fn::Sgn},
    {"sqr", Fn::Sqr},
    {"rnd", Fn::Rnd},
    {"sec", Fn::Sec},
    {"cosec", Fn::Cosec},
    {"cotan", Fn::Cotan},
    {"arcsin", Fn::Arcsin},
    {"arccos", Fn::Arccos},
    {"arcsec", Fn::Arcsec},
    {"arccosec", Fn::Arccosec},
    {"arccotan", Fn::Arccotan},
    {"hsin", Fn::HSin},
    {"hcos", Fn::HCos},
    {"htan", Fn::HTan},
    {"hsec", Fn::HSec},
    {"hcosec", Fn::HCosec},
    {"hcotan", Fn::HCotan},
    {"harcsin", Fn::HArcsin},
    {"harccos", Fn::HArccos},
    {"harctan", Fn::HArctan},
    {"harcsec", Fn::HArcsec},
    {"harccosec", Fn::HArccosec},
    {"harccotan", Fn::HArccotan},
}};

const FunctionName* findFunction(std::string_view name) {
    for (const FunctionName& entry : kFunctions) {
        if (equalsIgnoringCase(name, entry.name))
            return &entry;
    }
    return nullptr;
}

// The derived functions are computed by their textbook formulas, step by step, so
// each step that leaves the real numbers (a zero divisor, the square root of a
// negative, the logarithm of a non-positive number) or overflows is caught where it
// happens and the first such fault is kept.
class Formula {
public:
    Fault fault() const { return fault_; }

    double divide(double a, double b) {
        if (b == 0.0)
            note(Fault::Domain);
        return a / b;
    }
    double sqr(double a) {
        if (a < 0.0)
            note(Fault::Domain);
        return std::sqrt(a);
    }
    double log(double a) {
        if (a <= 0.0)
            note(Fault::Domain);
        return std::log(a);
    }
    double exp(double a) { return finite(std::exp(a)); }
    double square(double a) { return finite(a * a); }

private:
    double finite(double value) {
        if (!std::isfinite(value))
            note(Fault::Overflow);
        return value;
    }
    void note(Fault fault) {
        if (fault_ == Fault::None)
            fault_ = fault;
    }

    Fault fault_ = Fault::None;
};

double sgn(double x) {
    return static_cast<double>((x > 0.0) - (x < 0.0));
}

const double kQuarterPi = std::atan(1.0);

double circularValue(Fn fn, double x, Formula& f) {
    switch (fn) {
    case Fn::Sec:
        return f.divide(1.0, std::cos(x));
    case Fn::Cosec:
        return f.divide(1.0, std::sin(x));
    case Fn::Cotan:
        return f.divide(1.0, std::tan(x));
    case Fn::Arcsin:
        return std::atan(f.divide(x, f.sqr(1.0 - f.square(x))));
    case Fn::Arccos:
        return std::atan(f.divide(-x, f.sqr(1.0 - f.square(x)))) + 2.0 * kQuarterPi;
    case Fn::Arcsec:
        return std::atan(f.divide(x, f.sqr(f.square(x) - 1.0))) + sgn(x - 1.0) * 2.0 * kQuarterPi;
    case Fn::Arccosec:
        return std::atan(f.divide(x, f.sqr(f.square(x) - 1.0))) + (sgn(x) - 1.0) * 2.0 * kQuarterPi;
    default: // Fn::Arccotan
        return std::atan(x) + 2.0 * kQuarterPi;
    }
}

double hyperbolicValue(Fn fn, double x, Formula& f) {
    const double ex = f.exp(x);
    const double eMinusX = f.exp(-x);
    switch (fn) {
    case Fn::HSin:
        return (ex - eMinusX) / 2.0;
    case Fn::HCos:
        return (ex + eMinusX) / 2.0;
    case Fn::HTan:
        return f.divide(ex - eMinusX, ex + eMinusX);
    case Fn::HSec:
        return f.divide(2.0, ex + eMinusX);
    case Fn::HCosec:
        return f.divide(2.0, ex - eMinusX);
    default: // Fn::HCotan
        return f.divide(ex + eMinusX, ex - eMinusX);
    }
}

double inverseHyperbolicValue(Fn fn, double x, Formula& f) {
    switch (fn) {
    case Fn::HArcsin:
        return f.log(x + f.sqr(f.square(x) + 1.0));
    case Fn::HArccos:
        return f.log(x + f.sqr(f.square(x) - 1.0));
    case Fn::HArctan:
        return f.log(f.divide(1.0 + x, 1.0 - x)) / 2.0;
    case Fn::HArcsec:
        return f.log(f.divide(f.sqr(1.0 - f.square(x)) + 1.0, x));
    case Fn::HArccosec:
        return f.log(f.divide(sgn(x) * f.sqr(f.square(x) + 1.0) + 1.0, x));
    default: // Fn::HArccotan
        return f.log(f.divide(x + 1.0, x - 1.0)) / 2.0;
    }
}

double functionValue(Fn fn, double x, Formula& f) {
    switch (fn) {
    case Fn::Abs:
        return std::fabs(x);
    case Fn::Atn:
        return std::atan(x);
    case Fn::Cos:
        return std::cos(x);
    case Fn::Sin:
        return std::sin(x);
    case Fn::Tan:
        return std::tan(x);
    case Fn::Exp:
        return f.exp(x);
    case Fn::Log:
        return f.log(x);
    case Fn::Fix:
        return std::trunc(x);
    case Fn::Int:
        return std::floor(x);
    case Fn::Sgn:
        return sgn(x);
    case Fn::Sqr:
        return f.sqr(x);
    case Fn::Rnd:
        return randomNumber(x);
    case Fn::HSin:
    case Fn::HCos:
    case Fn::HTan:
    case Fn::HSec:
    case Fn::HCosec:
    case Fn::HCotan:
        return hyperbolicValue(fn, x, f);
    case Fn::HArcsin:
    case Fn::HArccos:
    case Fn::HArctan:
    case Fn::HArcsec:
    case Fn::HArccosec:
    case Fn::HArccotan:
        return inverseHyperbolicValue(fn, x, f);
    default:
        return circularValue(fn, x, f);
    }
}

Outcome applyFunction(Fn fn, double x) {
    Formula formula;
    const double value = functionValue(fn, x, formula);
    if (formula.fault() != Fault::None)
        return {0.0, formula.fault()};
    return checkedResult(value);
}

// ---- Two-operand arithmetic -----------------------------------------------------------

Outcome intResult(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return {0.0, Fault::Overflow};
    return {static_cast<double>(value), Fault::None};
}

double truth(bool holds) {
    return holds ? -1.0 : 0.0;
}

Outcome integerOperation(BinaryOp op, double left, double right) {
    int a = 0;
    int b = 0;
    if (!toInt32(left, a) || !toInt32(right, b))
        return {0.0, Fault::Overflow};
    switch (op) {
    case BinaryOp::IntDivide:
        if (b == 0)
            return {0.0, Fault::DivisionByZero};
        return intResult(std::int64_t{a} / b); // only -2147483648 \ -1 leaves the range
    case BinaryOp::Modulo:
        if (b == 0)
            return {0.0, Fault::DivisionByZero};
        return intResult(std::int64_t{a} % b);
    case BinaryOp::BitAnd:
        return intResult(a & b);
    case BinaryOp::BitOr:
        return intResult(a | b);
    case BinaryOp::BitXor:
        return intResult(a ^ b);
    case BinaryOp::BitEqv:
        return intResult(~(a ^ b));
    default: // BinaryOp::BitImp
        return intResult(~a | b);
    }
}

Outcome combine(BinaryOp op, double left, double right) {
    switch (op) {
    case BinaryOp::Power:
        return checkedResult(std::pow(left, right));
    case BinaryOp::Multiply:
        return checkedResult(left * right);
    case BinaryOp::Divide:
        if (right == 0.0)
            return {0.0, Fault::DivisionByZero};
        return checkedResult(left / right);
    case BinaryOp::Add:
        return checkedResult(left + right);
    case BinaryOp::Subtract:
        return checkedResult(left - right);
    case BinaryOp::Equal:
        return {truth(left == right), Fault::None};
    case BinaryOp::Less:
        return {truth(left < right), Fault::None};
    case BinaryOp::Greater:
        return {truth(left > right), Fault::None};
    case BinaryOp::NotEqual:
        return {truth(left != right), Fault::None};
    case BinaryOp::LessEqual:
        return {truth(left <= right), Fault::None};
    case BinaryOp::GreaterEqual:
        return {truth(left >= right), Fault::None};
    default:
        return integerOperation(op, left, right);
    }
}

// ---- Length units ---------------------------------------------------------------------

// A unit a typed length may carry, with its size in inches or in millimetres: imperial
// units convert by their inches, metric ones by their millimetres, so that "25.4mm" is
// exactly 1 inch and "1ft" exactly 12.
struct LengthUnitName {
    std::string_view name;
    bool metric;
    double size; // inches for imperial units, millimetres for metric ones
};

constexpr LengthUnitName kLengthUnits[] = {
    {"in", false, 1}, {"\"", false, 1}, {"ft", false, 12}, {"'", false, 12},
    {"mm", true, 1},  {"cm", true, 10}, {"m", true, 1000},
};

const LengthUnitName* findLengthUnit(std::string_view word) {
    for (const LengthUnitName& unit : kLengthUnits)
        if (word.size() == unit.name.size() &&
            (unit.name == word || equalsIgnoringCase(word, unit.name)))
            return &unit;
    return nullptr;
}

double inFieldUnit(double value, const LengthUnitName& unit, LengthUnit field) {
    constexpr double kMillimetresPerInch = 25.4;
    if (field == LengthUnit::Inch)
        return unit.metric ? value * unit.size / kMillimetresPerInch : value * unit.size;
    return unit.metric ? value * unit.size : value * unit.size * kMillimetresPerInch;
}

// ---- Parser ---------------------------------------------------------------------------

struct Token {
    Tok kind = Tok::End;
    std::string_view text; // a view into the source; empty at the end
};

// A precedence-climbing recursive-descent parser that evaluates as it goes. One object
// per evaluation; the message is built only when an error occurs and someone asked.
class Parser {
public:
    Parser(std::string_view text, std::string* message, std::string* reason, LengthUnit unit)
        : text_(text), message_(message), reason_(reason), unit_(unit) {}

    double evaluate() {
        nextToken();
        const double value = parseLevel(1);
        if (token_.kind != Tok::End)
            failSyntax();
        return value;
    }

    bool failed() const { return failed_; }
    // Whether the first fault was arithmetic with no finite answer, not bad syntax.
    bool arithmeticFault() const { return arithmeticFault_; }
    void failArithmetic(std::string_view message) {
        if (!failed_)
            arithmeticFault_ = true;
        fail(message);
    }

    void fail(std::string_view message) {
        const auto say = [message](std::string& out) { out += message; };
        failWith(say, say);
    }

private:
    void nextToken() {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        const std::size_t start = pos_;
        if (pos_ == text_.size()) {
            token_ = {Tok::End, {}};
            return;
        }
        const char c = text_[pos_++];
        if (isDigit(c) || c == '.') {
            while (pos_ < text_.size() && (isDigit(text_[pos_]) || text_[pos_] == '.'))
                ++pos_;
            const std::size_t fractionEnd = mixedFractionEnd(start);
            token_ = {fractionEnd ? Tok::MixedNumber : Tok::Number,
                      text_.substr(start, (fractionEnd ? fractionEnd : pos_) - start)};
            if (fractionEnd)
                pos_ = fractionEnd;
        } else if (isNameStart(c)) {
            while (pos_ < text_.size() && isNamePart(text_[pos_]))
                ++pos_;
            const std::string_view word = text_.substr(start, pos_ - start);
            token_ = {keywordOrName(word), word};
        } else if (c == '<' || c == '>') {
            if (pos_ < text_.size() && (text_[pos_] == '>' || text_[pos_] == '='))
                ++pos_;
            const std::string_view symbol = text_.substr(start, pos_ - start);
            token_ = {comparisonKind(symbol), symbol};
        } else {
            token_ = {symbolKind(c), text_.substr(start, 1)};
        }
    }

    // Where the fraction of a mixed number ends, when the whole number just scanned
    // (from `start` to pos_) is followed by blanks and "digits/digits"; 0 otherwise.
    // "1-1/2" stays a subtraction: only blanks may stand between the two parts.
    std::size_t mixedFractionEnd(std::size_t start) const {
        for (std::size_t i = start; i < pos_; ++i)
            if (!isDigit(text_[i]))
                return 0;
        std::size_t i = pos_;
        while (i < text_.size() && (text_[i] == ' ' || text_[i] == '\t'))
            ++i;
        if (i == pos_)
            return 0;
        const auto digitsFrom = [this](std::size_t at) {
            while (at < text_.size() && isDigit(text_[at]))
                ++at;
            return at;
        };
        const std::size_t slash = digitsFrom(i);
        if (slash == i || slash >= text_.size() || text_[slash] != '/')
            return 0;
        const std::size_t end = digitsFrom(slash + 1);
        if (end == slash + 1 || (end < text_.size() && text_[end] == '.'))
            return 0;
        return end;
    }

    // The value of a mixed-number token: whole + numerator / denominator.
    static Outcome mixedValue(std::string_view token) {
        const std::size_t blank = token.find_first_of(" \t");
        const std::size_t numeratorStart = token.find_first_not_of(" \t", blank);
        const std::size_t slash = token.find('/');
        const Outcome parts[] = {numberValue(token.substr(0, blank)),
                                 numberValue(token.substr(numeratorStart, slash - numeratorStart)),
                                 numberValue(token.substr(slash + 1))};
        for (const Outcome& part : parts)
            if (part.fault != Fault::None)
                return part;
        const Outcome fraction = combine(BinaryOp::Divide, parts[1].value, parts[2].value);
        if (fraction.fault != Fault::None)
            return fraction;
        return combine(BinaryOp::Add, parts[0].value, fraction.value);
    }

    void expectedMessage(std::string& out, std::string_view wanted) const {
        out += "expected ";
        out += wanted;
        out += ", got '";
        appendTokenText(out);
        out += '\'';
    }

    void expect(Tok kind, std::string_view wanted) {
        if (token_.kind != kind) {
            failWith([&](std::string& out) { expectedMessage(out, wanted); },
                     [&](std::string& out) {
                         out += "a '";
                         out += wanted;
                         out += "' is missing";
                     });
        }
        nextToken();
    }

    double parseLevel(int level) {
        if (depth_ >= kMaxNesting) {
            fail("expression too complex");
            return 0.0;
        }
        ++depth_;
        double value = parsePrimary();
        bool unitTaken = false;
        while (!failed_) {
            // A unit belongs to the product or quotient before it, so that "3/8in" is
            // three eighths of an inch, as a machinist means it; one unit to a term.
            if (level <= kTermLevel && !unitTaken && lengthUnitHere()) {
                value = takeLengthUnit(value);
                unitTaken = true;
                continue;
            }
            const BinaryOperator binary = binaryOperator(token_.kind);
            if (binary.level == 0 || binary.level < level)
                break;
            nextToken();
            const double right = parseLevel(binary.level + 1);
            if (failed_)
                break;
            value = take(combine(binary.op, value, right), "^"); // only "^" has a domain
        }
        --depth_;
        return value;
    }

    double parsePrimary() {
        switch (token_.kind) {
        case Tok::Number: {
            const Outcome number = numberValue(token_.text);
            nextToken();
            return take(number, {});
        }
        case Tok::MixedNumber: {
            const Outcome number = mixedValue(token_.text);
            nextToken();
            return take(number, {});
        }
        case Tok::Minus:
            nextToken();
            return -parseLevel(kUnaryMinusLevel);
        case Tok::Not: {
            nextToken();
            int operand = 0;
            const double value = parseLevel(kNotOperandLevel);
            if (!failed_ && !toInt32(value, operand))
                return take({0.0, Fault::Overflow}, {});
            return ~operand;
        }
        case Tok::LeftParen: {
            nextToken();
            const double value = parseLevel(1);
            expect(Tok::RightParen, ")");
            return value;
        }
        case Tok::Name:
            return parseFunctionCall();
        default:
            failSyntax();
            return 0.0;
        }
    }

    // Whether the token is a length unit.
    bool lengthUnitHere() const {
        return (token_.kind == Tok::Name || token_.kind == Tok::Other) &&
               findLengthUnit(token_.text) != nullptr;
    }

    // The value of the term before a length unit, converted from that unit into the
    // field's.
    double takeLengthUnit(double value) {
        const LengthUnitName* unit = findLengthUnit(token_.text);
        if (unit_ == LengthUnit::None) {
            const std::string_view name = token_.text;
            failWith(
                [name](std::string& out) {
                    out += "syntax error, token = '";
                    out += name;
                    out += '\'';
                },
                [name](std::string& out) {
                    out += "a length unit ('";
                    out += name;
                    out += "') in a field that holds no length";
                });
            return 0.0;
        }
        nextToken();
        return take(checkedResult(inFieldUnit(value, *unit, unit_)), {});
    }

    double parseFunctionCall() {
        const std::string_view name = token_.text;
        nextToken();
        // A word that is no function and has no bracket after it is simply not known:
        // said so in plain words, the evaluator's own message as ever.
        if (token_.kind != Tok::LeftParen && findFunction(name) == nullptr)
            failWith([this](std::string& out) { expectedMessage(out, "("); },
                     [name](std::string& out) {
                         out += "unknown word '";
                         appendScannedName(out, name);
                         out += '\'';
                     });
        expect(Tok::LeftParen, "(");
        const double argument = parseLevel(1);
        expect(Tok::RightParen, ")");
        if (failed_)
            return 0.0; // a rejected entry must not draw a random number
        const FunctionName* function = findFunction(name);
        if (function == nullptr) {
            const auto say = [name](std::string& out) {
                out += "undefined function '";
                appendScannedName(out, name);
                out += '\'';
            };
            failWith(say, say);
            return 0.0;
        }
        return take(applyFunction(function->fn, argument), name);
    }

    // Returns the outcome's value, or records its fault; `source` names the function or
    // operator that produced it, for the domain message.
    double take(Outcome outcome, std::string_view source) {
        if (outcome.fault != Fault::None && !failed_)
            arithmeticFault_ = true;
        switch (outcome.fault) {
        case Fault::None:
            return outcome.value;
        case Fault::DivisionByZero:
            fail("division by zero");
            break;
        case Fault::Overflow:
            fail("overflow");
            break;
        case Fault::Domain: {
            const auto say = [source](std::string& out) {
                out += "domain error in '";
                appendScannedName(out, source);
                out += '\'';
            };
            failWith(say, say);
            break;
        }
        }
        return 0.0;
    }

    void failSyntax() {
        failWith(
            [this](std::string& out) {
                out += "syntax error, token = '";
                appendTokenText(out);
                out += '\'';
            },
            [this](std::string& out) {
                if (token_.kind == Tok::End) {
                    out += "it ends where a number should follow";
                    return;
                }
                out += token_.kind == Tok::Name ? "unknown word '" : "'";
                appendTokenText(out);
                out += token_.kind == Tok::Name ? "'" : "' is out of place";
            });
    }

    void appendTokenText(std::string& out) const {
        if (isWordToken(token_.kind))
            appendScannedName(out, token_.text);
        else
            out += token_.text;
    }

    // Only the first error of an evaluation is kept, in the evaluator's own words and
    // in plain ones; each is written only when someone asked for it.
    template <class BuildMessage, class BuildReason>
    void failWith(BuildMessage&& build, BuildReason&& buildReason) {
        if (failed_)
            return;
        failed_ = true;
        if (message_ != nullptr) {
            message_->clear();
            build(*message_);
        }
        if (reason_ != nullptr) {
            reason_->clear();
            buildReason(*reason_);
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    Token token_;
    int depth_ = 0;
    bool failed_ = false;
    bool arithmeticFault_ = false;
    std::string* message_;
    std::string* reason_;
    LengthUnit unit_;
};

double evaluateInto(std::string_view text, EntryFault& fault, std::string* message,
                    std::string* reason = nullptr, LengthUnit unit = LengthUnit::None) {
    Parser parser(text, message, reason, unit);
    double value = parser.evaluate();
    if (!parser.failed() && !std::isfinite(value))
        parser.failArithmetic("overflow"); // every step is checked; this only guards the contract
    fault = !parser.failed()           ? EntryFault::None
            : parser.arithmeticFault() ? EntryFault::NoAnswer
                                       : EntryFault::NotAnExpression;
    if (parser.failed())
        return 0.0;
    return value + 0.0; // "-0" and fix(-0.5) give a plain 0
}

} // namespace

double Evaluate(std::string_view text) {
    EntryFault fault = EntryFault::None;
    return evaluateInto(text, fault, nullptr);
}

double Evaluate(std::string_view text, bool& errFlag, std::string& errMsg) {
    EntryFault fault = EntryFault::None;
    const double value = evaluateInto(text, fault, &errMsg);
    errFlag = fault != EntryFault::None;
    if (!errFlag)
        errMsg.clear();
    return value;
}

Evaluation evaluateEntry(std::string_view text, LengthUnit unit) {
    Evaluation result;
    result.value = evaluateInto(text, result.fault, &result.message, &result.reason, unit);
    if (result.fault == EntryFault::None) {
        result.message.clear();
        result.reason.clear();
    }
    return result;
}

bool toInt32(double value, int& result) {
    // Also rejects NaN, which fails every comparison.
    if (!(value >= -2147483648.5 && value <= 2147483647.5))
        return false;
    double whole = std::floor(value);
    const double fraction = value - whole; // exact in this range
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < -2147483648.0 || whole > 2147483647.0)
        return false;
    result = static_cast<int>(whole);
    return true;
}

} // namespace qm
