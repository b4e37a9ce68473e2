#pragma once

#include "common/lengthunit.h"

#include <string>
#include <string_view>

namespace qm {

// The length a field holds in `unit`, in single precision.
float singleValue(std::string_view text, LengthUnit unit = LengthUnit::Inch);

// Two lines of a label beside a drawing: `first` + x, a line break, `second` + y.
std::string twoLineText(std::string_view first, std::string_view x, std::string_view second,
                        std::string_view y);

// A field's or grid cell's text as the number of a part-program word: the blanks (also
// the one after a minus sign) and the thousands commas dropped, which a control would
// not read. "- 1,250.0000" gives "-1250.0000".
std::string wordNumber(std::string_view text);

// The names of a field array's elements: entry field "Text1(3)", its caption "Label1(3)".
std::string textField(int index);
std::string fieldCaption(int index);

} // namespace qm
