#pragma once

#include "common/numberformat.h"

#include "common/report.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

inline constexpr const char* kLinePattern = kLengthPattern;
inline constexpr const char* kNoDirectionMessage =
    " The Start and End Points Are The Same: This Line Has No Direction ";
inline constexpr const char* kNoDirectionTitle = "Wait a Minute !";

// What the last calculation keeps for the offset keys; all 0 before the first one.
struct HeldLine {
    float theta = 0; // direction of travel, radians
    float startX = 0, startY = 0;
    float newEndX = 0, newEndY = 0;
};

struct LineExtension {
    bool hasDirection = false; // false: start and end coincide, nothing is shown
    std::string angle;         // degrees
    std::string newX, newY;
    HeldLine held;
};

// The line from start to end carried on by `extension` beyond its end. The texts are
// the fields start X, start Y, end X, end Y and extension, as they stand.
LineExtension extendLine(const std::array<std::string, 5>& fields);

enum class CutterSide { G41, G42 };

struct OffsetPoints {
    std::string startCaption, endCaption;
    std::array<std::string, 4> values; // start X, start Y, end X, end Y
};

// The tool centre beside the start and the new end, left (G41) or right (G42) of travel.
OffsetPoints offsetPoints(const HeldLine& held, std::string_view cutterDia, CutterSide side);

// The printed solution from the texts shown: the seven fields start X to new Y, then
// the angle of the line.
Report lineExtensionReport(const std::array<std::string, 8>& shown);

} // namespace qm
