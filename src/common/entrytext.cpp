#include "common/entrytext.h"

#include "common/evaluator.h"
#include "common/numberformat.h"

namespace qm {

std::string evaluatedText(std::string_view text) {
    return standardText(Evaluate(text));
}

std::string leftFieldText(std::string_view text, bool evaluated, std::string_view pattern) {
    std::string result = evaluated ? evaluatedText(text) : std::string(text);
    // A number the field already shows with group separators is no expression, but
    // passing through the field must not turn 1,250.0000 into 0.
    if (evaluated && isNumericText(text) && text.find(',') != std::string_view::npos)
        result = standardText(shownNumber(text));
    if (!pattern.empty())
        result = applyPattern(std::string_view(result), pattern);
    return result;
}

} // namespace qm
