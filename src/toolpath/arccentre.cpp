#include "toolpath/arccentre.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "toolpath/fieldtext.h"

#include <algorithm>
#include <cmath>

namespace qm {

const char* arcModeCaption(ArcMode mode) {
    switch (mode) {
    case ArcMode::G02:
        return "G02 (CW)";
    case ArcMode::G03:
        return "G03 (CCW)";
    case ArcMode::FindRadius:
        break;
    }
    return "Find Radius";
}

ArcCentre arcCentre(ArcMode mode, const std::array<std::string, 5>& fields, bool longArc) {
    const double startX = fieldNumber(fields[0]);
    const double startY = fieldNumber(fields[1]);
    const double dx = fieldNumber(fields[2]) - startX;
    const double dy = fieldNumber(fields[3]) - startY;
    const double radius = fieldNumber(fields[4]);

    ArcCentre result;
    const double chord = std::hypot(dx, dy);
    if (chord == 0 || !std::isfinite(chord)) {
        result.refusal = kNoChord;
        return result;
    }
    // A radius of exactly half the chord may come out a hair short in the sums.
    const double square = 4 * radius * radius - chord * chord;
    if (square < -1e-12 * chord * chord || !std::isfinite(square)) {
        result.refusal = kRadiusTooSmall;
        return result;
    }
    // The centre is a radius from both ends: off the middle of the chord, square to it.
    // A control turns G02 clockwise and G03 counter-clockwise and takes the arc of at
    // most half a turn, whose centre then lies right of the travel for G02 and left of
    // it for G03; the long arc has its centre on the other side.
    const double toChord = 0.5 * std::sqrt(std::max(square, 0.0));
    const double leftX = -dy / chord, leftY = dx / chord;
    const double side = (mode == ArcMode::G03) != longArc ? 1.0 : -1.0;
    const double i = dx / 2 + side * toChord * leftX;
    const double j = dy / 2 + side * toChord * leftY;
    result.i = applyPattern(i, kArcResultPattern);
    result.j = applyPattern(j, kArcResultPattern);
    return result;
}

std::string radiusFromCentre(std::string_view i, std::string_view j) {
    return applyPattern(std::hypot(fieldNumber(i), fieldNumber(j)), kArcResultPattern);
}

std::string arcFieldText(std::string_view text) {
    return applyPattern(fieldNumber(text), kArcFieldPattern);
}

std::string ArcEntries::leave(int field, std::string_view text) {
    const auto at = static_cast<std::size_t>(field);
    exact_[at] = standardText(fieldNumber(text));
    shown_[at] = arcFieldText(text);
    return shown_[at];
}

std::array<std::string, 5> ArcEntries::exact(const std::array<std::string, 5>& shown) const {
    std::array<std::string, 5> texts = shown;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!shown_[i].empty() && texts[i] == shown_[i])
            texts[i] = exact_[i];
    return texts;
}

std::string arcBlock(ArcMode mode, std::string_view endX, std::string_view endY, std::string_view i,
                     std::string_view j) {
    if (mode == ArcMode::FindRadius)
        return {};
    std::string block = mode == ArcMode::G02 ? "G02 " : "G03 ";
    block.append("X").append(endX).append(" Y").append(endY);
    block.append(" I").append(i).append(" J").append(j);
    return block;
}

Report arcCentreReport(ArcMode mode, bool longArc, const std::array<std::string, 7>& shown) {
    static const char* const kLabels[] = {
        "X Start Pos...", "Y Start Pos...", "X End Pos...", "Y End Pos...",
        "Radius...",      "I Pos...",       "J Pos...",
    };
    Report report;
    report.blankLines(2).font(12, true, true);
    report.at(40, "Solution for I & J").endLine().blankLines(3);
    if (mode != ArcMode::FindRadius) {
        report.at(10, arcModeCaption(mode)).endLine();
        if (longArc)
            report.at(10, kLongArcCaption).endLine();
    }
    report.heading(false);
    for (size_t i = 0; i < shown.size(); ++i)
        report.row(15, kLabels[i], 32, shown[i]);
    return report.finish();
}

} // namespace qm
