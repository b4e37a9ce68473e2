#pragma once

#include <string>
#include <string_view>

namespace qm {

// What an entry field shows once it is left: evaluated fields hold the standard text
// of their value, formatted fields the value under their display pattern.
std::string leftFieldText(std::string_view text, bool evaluated, std::string_view pattern);

// The standard text of the evaluated entry ("3/8" gives "0.375"; invalid text gives "0").
std::string evaluatedText(std::string_view text);

} // namespace qm
