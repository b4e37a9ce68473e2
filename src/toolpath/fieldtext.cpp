#include "toolpath/fieldtext.h"

#include "common/numberformat.h"

namespace qm {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

} // namespace

std::string trimmedPatternText(std::string_view text, std::string_view pattern) {
    return applyPattern(trimmed(text), pattern);
}

double shownNumber(std::string_view text) {
    if (!isNumericText(text))
        return leadingNumber(text);
    std::string plain(text);
    std::erase(plain, ',');
    return leadingNumber(plain);
}

float singleValue(std::string_view text) {
    return static_cast<float>(shownNumber(text));
}

std::string twoLineText(std::string_view first, std::string_view x, std::string_view second,
                        std::string_view y) {
    std::string text(first);
    text.append(x).append("\r\n").append(second).append(y);
    return text;
}

} // namespace qm
