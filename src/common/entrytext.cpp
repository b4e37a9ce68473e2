#include "common/entrytext.h"

#include "common/evaluator.h"
#include "common/numberformat.h"
#include "common/text.h"

namespace qm {

namespace {

std::string notANumber(std::string_view text, std::string_view why) {
    std::string reason = "'";
    reason += text;
    reason += "' is not a number: ";
    reason += why;
    return reason;
}

} // namespace

FieldReading readField(std::string_view text, LengthUnit unit) {
    const std::string_view entry = trimBlanks(text);
    if (entry.empty())
        return {};
    if (isNumericText(entry))
        return {numericTextValue(entry), true, {}};
    // The evaluator has no use for a comma, so it would only say "syntax error"; the
    // user more likely typed a decimal comma, which deserves its own reason.
    if (entry.find(',') != std::string_view::npos)
        return {0, false, notANumber(entry, "a comma stands only between groups of three digits")};
    Evaluation evaluation = evaluateEntry(entry, unit);
    if (evaluation.fault == EntryFault::None)
        return {evaluation.value, true, {}};
    if (evaluation.fault == EntryFault::NoAnswer)
        return {0, false, std::move(evaluation.reason)};
    // A field that keeps its text has always read a number followed by a word ("12
    // holes") as that number; an evaluated field shows 0 for it (evaluatedText).
    return {leadingNumber(entry), false, notANumber(entry, evaluation.reason)};
}

double fieldNumber(std::string_view text, LengthUnit unit) {
    return readField(text, unit).value;
}

std::string evaluatedText(std::string_view text, LengthUnit unit) {
    const FieldReading reading = readField(text, unit);
    return standardText(reading.valid ? reading.value : 0);
}

std::string patternedText(std::string_view text, std::string_view pattern, LengthUnit unit) {
    const std::string_view trimmed = trimBlanks(text);
    // Only a length with a unit of its own is read here; every other text keeps the
    // pattern's own reading, which leaves text that is no number as it was typed.
    if (unit != LengthUnit::None && !readField(trimmed).valid)
        if (const FieldReading withUnit = readField(trimmed, unit); withUnit.valid)
            return applyPattern(withUnit.value, pattern);
    return applyPattern(trimmed, pattern);
}

std::string leftFieldText(std::string_view text, bool evaluated, std::string_view pattern,
                          LengthUnit unit) {
    std::string result = evaluated ? evaluatedText(text, unit) : std::string(text);
    if (!pattern.empty())
        result = applyPattern(std::string_view(result), pattern);
    return result;
}

} // namespace qm
