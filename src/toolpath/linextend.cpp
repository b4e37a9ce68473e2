#include "toolpath/linextend.h"

#include "common/angles.h"
#include "common/numberformat.h"
#include "toolpath/fieldtext.h"

#include <cmath>

namespace qm {

namespace {

// The quarter turn as the offsets have always used it, short of a full-precision one.
constexpr double kQuarterTurn = 1.570796;

std::string shown(double value) {
    return applyPattern(value, kLinePattern);
}

} // namespace

LineExtension extendLine(const std::array<std::string, 5>& fields) {
    const float startX = singleValue(fields[0]);
    const float startY = singleValue(fields[1]);
    const float endX = singleValue(fields[2]);
    const float endY = singleValue(fields[3]);
    const float extension = singleValue(fields[4]);

    // The points, the extension, the direction and the new end are held in single
    // precision; the arithmetic between them is double, so that a single's rounding
    // reaches the last shown decimal only through a held value.
    LineExtension result;
    const double dx = double(endX) - startX;
    const double dy = double(endY) - startY;
    if (dx == 0 && dy == 0)
        return result;
    result.hasDirection = true;
    const float theta = static_cast<float>(std::atan2(dy, dx));
    const float newX = static_cast<float>(endX + double(extension) * std::cos(double(theta)));
    const float newY = static_cast<float>(endY + double(extension) * std::sin(double(theta)));
    result.angle = applyPattern(RadToDeg(theta), kLinePattern);
    result.newX = shown(newX);
    result.newY = shown(newY);
    result.held = {theta, startX, startY, newX, newY};
    return result;
}

OffsetPoints offsetPoints(const HeldLine& held, std::string_view cutterDia, CutterSide side) {
    const double radius = singleValue(cutterDia) / 2.0;
    const bool left = side == CutterSide::G41;
    const double angle = left ? held.theta + kQuarterTurn : held.theta - kQuarterTurn;
    const double across = radius * std::cos(angle);
    const double up = radius * std::sin(angle);
    OffsetPoints points;
    points.startCaption = left ? " G41 Start" : " G42 Start";
    points.endCaption = left ? " G41 End " : " G42 End ";
    points.values = {shown(held.startX + across), shown(held.startY + up),
                     shown(held.newEndX + across), shown(held.newEndY + up)};
    return points;
}

Report lineExtensionReport(const std::array<std::string, 8>& shown) {
    static const char* const kLabels[] = {
        "X Start.........", "Y Start.........", "X End ..........", "Y End ..........",
        "Extension ......", "New X ..........", "New Y ..........", "Angle of Line...",
    };
    Report report;
    report.font(12, false, false).blankLines(2);
    for (size_t i = 0; i < shown.size(); ++i)
        report.row(5, kLabels[i], 35, shown[i]);
    // This report has always ended the document without turning the page first.
    report.endDoc();
    return report;
}

} // namespace qm
