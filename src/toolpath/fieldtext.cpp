#include "toolpath/fieldtext.h"

#include "common/reply.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"

namespace qm {

std::string trimmedPatternText(std::string_view text, std::string_view pattern, LengthUnit unit) {
    const std::string_view trimmed = trimBlanks(text);
    // Only a length with a unit of its own is read here; every other text keeps the
    // pattern's own reading, which leaves text that is no number as it was typed.
    if (!readField(trimmed).valid)
        if (const FieldReading withUnit = readField(trimmed, unit); withUnit.valid)
            return applyPattern(withUnit.value, pattern);
    return applyPattern(trimmed, pattern);
}

float singleValue(std::string_view text, LengthUnit unit) {
    return static_cast<float>(fieldNumber(text, unit));
}

std::string twoLineText(std::string_view first, std::string_view x, std::string_view second,
                        std::string_view y) {
    std::string text(first);
    text.append(x).append("\r\n").append(second).append(y);
    return text;
}

std::string textField(int index) {
    return indexedControl("Text1", index);
}

std::string fieldCaption(int index) {
    return indexedControl("Label1", index);
}

std::string wordNumber(std::string_view text) {
    std::string number;
    for (char c : text)
        if (c != ' ' && c != ',')
            number += c;
    return number;
}

} // namespace qm
