#pragma once

#include <string_view>

namespace qm {

// The text without the blanks around it, as the windows trim what they are given.
inline std::string_view trimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace qm
