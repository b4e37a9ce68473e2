#pragma once

#include <string>
#include <string_view>

namespace qm {

// The shortest text that gives back the value to 15 significant digits: "0.5", "12",
// "0.333333333333333", "1E+20", "1.5E-07".
std::string standardText(double value);

// The same for a single-precision value, at most 7 significant digits: "3.333333".
std::string standardTextSingle(float value);

// Applies a display pattern such as " ##,##0.0000 " to a value.
std::string applyPattern(double value, std::string_view pattern);

// Applies a display pattern to a field's text; text that is not a number is
// returned unchanged.
std::string applyPattern(std::string_view text, std::string_view pattern);

// Reads the number a field starts with: blanks anywhere are skipped, then a sign,
// digits with one point and an exponent (E or D); 0 when no digit is read.
double leadingNumber(std::string_view text);

// Whether the whole text (blanks around it allowed) reads as one number,
// group separators included: "1,250.5", " 3.0000 ", "-2".
bool isNumericText(std::string_view text);

} // namespace qm
