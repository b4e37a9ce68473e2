#include "common/numberformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace qm {

namespace {

// std::to_chars and std::from_chars ignore the C locale, which Qt sets from the
// user's environment; snprintf and strtod would write and read "0,5" under it.

std::string generalText(double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return "0";
    }
    if (value == 0.0) {
        return "0"; // also for -0.0
    }
    char buffer[40];
    auto result = std::to_chars(std::begin(buffer), std::end(buffer), value,
                                std::chars_format::general, significantDigits);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isSign(char c) {
    return c == '+' || c == '-';
}
bool isExponentLetter(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}
bool isPlaceholder(char c) {
    return c == '#' || c == '0';
}

// Reads a plain "-1.5e3"-style buffer; a value beyond the double range reads as 0
// so that no caller ever sees an infinity.
double parsePlainNumber(const std::string& plain) {
    double value = 0.0;
    auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc()) {
        return 0.0;
    }
    return value;
}

// ---- Display patterns ----

// The exact decimal expansion of a magnitude's 15-significant-digit text, split at
// the point. Rounding works on these digits so that 2.675 rounds as written.
struct DecimalDigits {
    std::string integer;  // no leading zeros; empty for 0
    std::string fraction; // as many digits as the expansion has
};

DecimalDigits decimalDigits15(double magnitude) {
    DecimalDigits digits;
    if (magnitude == 0.0) {
        return digits;
    }
    char buffer[40];
    // "d.dddddddddddddde+XX": 15 significant digits and the decimal exponent.
    auto result = std::to_chars(std::begin(buffer), std::end(buffer), magnitude,
                                std::chars_format::scientific, 14);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    std::string significand;
    significand += text[0];
    significand += text.substr(2, e - 2);
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    int integerCount = exponent + 1;
    if (integerCount <= 0) {
        digits.fraction = std::string(static_cast<std::size_t>(-integerCount), '0') + significand;
    } else if (static_cast<std::size_t>(integerCount) >= significand.size()) {
        digits.integer = significand + std::string(integerCount - significand.size(), '0');
    } else {
        digits.integer = significand.substr(0, integerCount);
        digits.fraction = significand.substr(integerCount);
    }
    return digits;
}

// Adds one unit in the last place of a digit string; returns the carry out.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

void roundHalfAwayFromZero(DecimalDigits& digits, std::size_t decimals) {
    if (digits.fraction.size() <= decimals) {
        digits.fraction.append(decimals - digits.fraction.size(), '0');
        return;
    }
    bool roundUp = digits.fraction[decimals] >= '5';
    digits.fraction.resize(decimals);
    if (roundUp && incrementDigits(digits.fraction) && incrementDigits(digits.integer)) {
        digits.integer.insert(digits.integer.begin(), '1');
    }
}

bool isAllZeros(std::string_view digits) {
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

// What the integer side of a pattern asks for.
struct IntegerPattern {
    std::string_view text;
    std::size_t placeholders = 0;
    std::size_t minimumDigits = 0; // a "0" placeholder forces its digit and those after it
    bool grouping = false;         // a "," with a placeholder on either side
};

IntegerPattern readIntegerPattern(std::string_view text) {
    IntegerPattern pattern{text};
    bool commaAfterPlaceholder = false;
    for (char c : text) {
        if (isPlaceholder(c)) {
            if (c == '0' && pattern.minimumDigits == 0) {
                pattern.minimumDigits = 1; // counted up with the placeholders that follow
            } else if (pattern.minimumDigits > 0) {
                ++pattern.minimumDigits;
            }
            pattern.grouping = pattern.grouping || commaAfterPlaceholder;
            ++pattern.placeholders;
        } else if (c == ',' && pattern.placeholders > 0) {
            commaAfterPlaceholder = true;
        }
    }
    return pattern;
}

void appendIntegerDigit(std::string& out, char digit, std::size_t place, bool grouping) {
    out += digit;
    if (grouping && place > 0 && place % 3 == 0) {
        out += ',';
    }
}

// Each placeholder stands for one digit place, counted from the point; the first one
// also takes every digit that has no placeholder of its own, so nothing is cut off.
void writeIntegerPart(std::string& out, const IntegerPattern& pattern, std::string_view digits) {
    const std::size_t count = digits.size();
    auto digitAt = [&](std::size_t place) { return digits[count - 1 - place]; };
    std::size_t place = pattern.placeholders;
    for (char c : pattern.text) {
        if (isPlaceholder(c)) {
            bool first = place == pattern.placeholders;
            --place;
            std::size_t highest = first ? std::max(count, place + 1) - 1 : place;
            for (std::size_t p = highest + 1; p-- > place;) {
                if (p < count) {
                    appendIntegerDigit(out, digitAt(p), p, pattern.grouping);
                }
            }
        } else if (c != ',') {
            out += c;
        }
    }
    if (pattern.placeholders == 0) {
        for (std::size_t p = count; p-- > 0;) {
            appendIntegerDigit(out, digitAt(p), p, pattern.grouping);
        }
    }
}

void writeFractionPart(std::string& out, std::string_view pattern, std::string_view digits) {
    std::size_t next = 0;
    for (char c : pattern) {
        if (isPlaceholder(c)) {
            out += digits[next++];
        } else if (c != ',' && c != '.') {
            out += c;
        }
    }
}

std::size_t countPlaceholders(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), isPlaceholder));
}

// ---- Reading numbers ----

std::string_view trimWhitespace(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Copies the digits at pos into plain, thousands separators left out. A comma must
// stand where a display pattern puts one: after the first one to three digits and
// between groups of exactly three, so "3,5" and "1,25" are no numbers (a decimal comma
// typed by mistake must not read as 35). Returns npos when the commas are misplaced.
std::size_t readGroupedDigits(std::string_view text, std::size_t pos, std::string& plain) {
    const std::size_t start = pos;
    std::size_t group = 0; // digits since the last comma, or since the start
    bool grouped = false;
    while (pos < text.size()) {
        if (isDigit(text[pos])) {
            plain += text[pos++];
            ++group;
        } else if (text[pos] == ',' && pos + 1 < text.size() && isDigit(text[pos + 1])) {
            if (pos == start || group > 3 || (grouped && group != 3))
                return std::string_view::npos;
            grouped = true;
            group = 0;
            ++pos;
        } else {
            break;
        }
    }
    if (grouped && group != 3)
        return std::string_view::npos;
    return pos;
}

std::size_t readDigits(std::string_view text, std::size_t pos, std::string& plain) {
    while (pos < text.size() && isDigit(text[pos])) {
        plain += text[pos++];
    }
    return pos;
}

// Checks the whole text as one number and leaves it in plain form ("-1250.5e3")
// in plain; false when it is not one.
bool readWholeNumber(std::string_view text, std::string& plain) {
    text = trimWhitespace(text);
    std::size_t pos = 0;
    if (pos < text.size() && isSign(text[pos])) {
        if (text[pos] == '-') {
            plain += '-';
        }
        ++pos;
        // The program's own negatives look like "- 1.5000", the sign before the blanks.
        while (pos < text.size() && isBlank(text[pos])) {
            ++pos;
        }
    }
    std::size_t before = plain.size();
    pos = readGroupedDigits(text, pos, plain);
    if (pos == std::string_view::npos) {
        return false;
    }
    if (pos < text.size() && text[pos] == '.') {
        plain += text[pos++];
        pos = readDigits(text, pos, plain);
    }
    bool hasDigit =
        std::any_of(plain.begin() + static_cast<std::ptrdiff_t>(before), plain.end(), isDigit);
    if (!hasDigit) {
        return false;
    }
    if (pos < text.size() && isExponentLetter(text[pos])) {
        plain += 'e';
        ++pos;
        if (pos < text.size() && isSign(text[pos])) {
            plain += text[pos++];
        }
        std::size_t exponentStart = pos;
        pos = readDigits(text, pos, plain);
        if (pos == exponentStart) {
            return false;
        }
    }
    return pos == text.size();
}

// Skips what a field reader ignores wherever it stands.
class FieldScanner {
public:
    explicit FieldScanner(std::string_view text) : text_(text) {}

    char peek() {
        while (pos_ < text_.size() && isIgnored(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }

private:
    static bool isIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

std::string standardText(double value) {
    return generalText(value, 15);
}

std::string standardTextSingle(float value) {
    return generalText(value, 7);
}

std::string applyPattern(double value, std::string_view pattern) {
    if (!std::isfinite(value)) {
        return {};
    }
    std::size_t point = pattern.find('.');
    bool hasPoint = point != std::string_view::npos;
    std::string_view integerText = pattern.substr(0, point);
    std::string_view fractionText = hasPoint ? pattern.substr(point + 1) : std::string_view{};

    IntegerPattern integerPattern = readIntegerPattern(integerText);
    std::size_t decimals = countPlaceholders(fractionText);

    DecimalDigits digits = decimalDigits15(std::fabs(value));
    roundHalfAwayFromZero(digits, decimals);
    if (digits.integer.size() < integerPattern.minimumDigits) {
        digits.integer.insert(0, integerPattern.minimumDigits - digits.integer.size(), '0');
    }
    // A value that rounds to nothing is shown as zero, not as "-0.00".
    bool showMinus = value < 0 && !(isAllZeros(digits.integer) && isAllZeros(digits.fraction));

    std::string out;
    out.reserve(pattern.size() + digits.integer.size() + 8);
    if (showMinus) {
        out += '-';
    }
    writeIntegerPart(out, integerPattern, digits.integer);
    if (hasPoint) {
        out += '.';
        writeFractionPart(out, fractionText, digits.fraction);
    }
    return out;
}

std::string applyPattern(std::string_view text, std::string_view pattern) {
    std::string plain;
    if (!readWholeNumber(text, plain)) {
        return std::string(text);
    }
    return applyPattern(parsePlainNumber(plain), pattern);
}

bool isNumericText(std::string_view text) {
    std::string plain;
    return readWholeNumber(text, plain);
}

double leadingNumber(std::string_view text) {
    FieldScanner scanner(text);
    std::string plain;
    if (isSign(scanner.peek())) {
        if (scanner.peek() == '-') {
            plain += '-';
        }
        scanner.advance();
    }
    bool hasDigit = false;
    bool hasPoint = false;
    for (char c = scanner.peek(); isDigit(c) || (c == '.' && !hasPoint); c = scanner.peek()) {
        hasDigit = hasDigit || isDigit(c);
        hasPoint = hasPoint || c == '.';
        plain += c;
        scanner.advance();
    }
    if (!hasDigit) {
        return 0.0;
    }
    if (isExponentLetter(scanner.peek())) {
        scanner.advance();
        std::string exponent = "e";
        if (isSign(scanner.peek())) {
            exponent += scanner.peek();
            scanner.advance();
        }
        bool exponentHasDigit = false;
        for (char c = scanner.peek(); isDigit(c); c = scanner.peek()) {
            exponent += c;
            exponentHasDigit = true;
            scanner.advance();
        }
        // "7.5D" is a number followed by a letter, not a number with an exponent.
        if (exponentHasDigit) {
            plain += exponent;
        }
    }
    return parsePlainNumber(plain);
}

double numericTextValue(std::string_view text) {
    std::string plain;
    if (!readWholeNumber(text, plain)) {
        return 0.0;
    }
    return parsePlainNumber(plain);
}

} // namespace qm
