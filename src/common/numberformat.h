#pragma once

#include <string>
#include <string_view>

namespace qm {

// The display patterns most fields, cells and reports share: a length to four places,
// and a rate, a speed or an angle to two, each with a blank on either side.
inline constexpr const char* kLengthPattern = " ##,##0.0000 ";
inline constexpr const char* kRatePattern = " ##,##0.00 ";

// The shortest text that gives back the value to 15 significant digits: "0.5", "12",
// "0.333333333333333", "1E+20", "1.5E-07". Exponent form below 1E-04 and from 1E+15
// on. Never "-0"; a non-finite value gives "0". Independent of the C locale.
std::string standardText(double value);

// The same for a single-precision value, at most 7 significant digits: "3.333333".
std::string standardTextSingle(float value);

// Applies a display pattern such as " ##,##0.0000 " to a value: "#" and "0" are digit
// places, the first "." the point, a "," between integer places turns on grouping by
// three, anything else is copied where it stands. The value's 15-significant-digit
// decimal form is rounded half away from zero (2.675 under "##0.00" is "2.68"). Every
// integer digit is written; a zero integer part shows only where a "0" place asks for
// it (0.25 under "###.0000" is ".2500"). A minus sign leads the whole output, and is
// dropped when the value rounds to zero. A non-finite value gives "".
std::string applyPattern(double value, std::string_view pattern);

// Applies a display pattern to a field's text when isNumericText(text); any other
// text is returned unchanged.
std::string applyPattern(std::string_view text, std::string_view pattern);

// Reads the number a text starts with, for table columns and labels that carry a unit
// or a note after the number (a field's entry is read by readField): blanks, tabs and line feeds
// anywhere are skipped, then a sign, digits with one point and an exponent (E or D, either case,
// ignored when it has no digits), stopping at anything else: "1,250.5" reads 1 and
// "7.5D" reads 7.5. 0 when no digit is read, and for a number beyond the double range.
double leadingNumber(std::string_view text);

// Whether the whole text (blanks around it allowed) reads as one number,
// group separators included: "1,250.5", " 3.0000 ", "-2", "- 1.5000", "1D3".
// Commas must make thousands groups before the point ("12,345,678.5"; "3,5" and "1,25"
// are no numbers); an exponent needs digits.
bool isNumericText(std::string_view text);

// The value of a text isNumericText accepts, its groups read whole ("- 1,250.5" is
// -1250.5); 0 for any other text, and for a number beyond the double range.
double numericTextValue(std::string_view text);

} // namespace qm
