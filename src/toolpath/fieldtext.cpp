#include "toolpath/fieldtext.h"

#include "common/reply.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"

namespace qm {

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
