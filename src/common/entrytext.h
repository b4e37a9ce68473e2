#pragma once

#include "common/evaluator.h"

#include <string>
#include <string_view>

namespace qm {

// What a field's text holds as a number. Every calculation reads a field this one way.
struct FieldReading {
    double value = 0;
    bool valid = true;  // false: the entry is no number (see readField for its value)
    std::string reason; // why it is invalid, in plain words; empty when valid
};

// Reads a field's text:
// - blanks around it are ignored, and an empty text is 0;
// - a number as the program writes one reads whole, thousands groups, the blank after
//   a minus sign and an exponent included: "1,250.0000", "- 1,250.0000", "1.5E-07";
// - a comma anywhere else makes the entry invalid ("3,5", "12,34", "1,2,3"), so a
//   decimal comma typed by mistake never reads as a number ten times too large;
// - any other text is an expression: "3/8" is 0.375, "1 1/2" is 1.5, "2*3" is 6; in a
//   field of a length `unit` a number may carry a unit of its own, converted into the
//   field's ("25.4mm" is 1 in an inch field), and a unit in a field of no length is
//   invalid;
// - an expression without a finite answer ("1/0") is invalid and reads 0; text that is
//   no expression at all is invalid and reads its leading number ("12 holes" is 12,
//   "abc" is 0), as a field that keeps its text always has.
FieldReading readField(std::string_view text, LengthUnit unit = LengthUnit::None);

// The value readField gives: the number a field holds, 0 when it holds none.
double fieldNumber(std::string_view text, LengthUnit unit = LengthUnit::None);

// The standard text of the number a field holds ("3/8" gives "0.375", "1,250.0000"
// gives "1250"), "0" for any invalid entry: what an evaluated field shows once left.
std::string evaluatedText(std::string_view text, LengthUnit unit = LengthUnit::None);

// A field's text once left, in a field that keeps what is no number: the blanks
// around it removed, then the display pattern applied when it holds a number. A length
// typed with its own unit is a number, shown as its value in `unit`; any other text
// stays as it was typed.
std::string patternedText(std::string_view text, std::string_view pattern,
                          LengthUnit unit = LengthUnit::None);

// What an entry field shows once it is left: evaluated fields hold the standard text
// of their value, formatted fields the value under their display pattern.
std::string leftFieldText(std::string_view text, bool evaluated, std::string_view pattern,
                          LengthUnit unit = LengthUnit::None);

} // namespace qm
