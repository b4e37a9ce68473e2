#pragma once

#include "common/numberformat.h"

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <array>
#include <optional>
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
LineExtension extendLine(const std::array<std::string, 5>& fields,
                         LengthUnit unit = LengthUnit::Inch);

enum class CutterSide { G41, G42 };

struct OffsetPoints {
    std::string startCaption, endCaption;
    std::array<std::string, 4> values; // start X, start Y, end X, end Y
};

// The tool centre beside the start and the new end, left (G41) or right (G42) of travel.
OffsetPoints offsetPoints(const HeldLine& held, std::string_view cutterDia, CutterSide side,
                          LengthUnit unit = LengthUnit::Inch);

// The cutter-compensated move to the offset end point: "G41 X… Y…" or "G42 X… Y…",
// the numbers the fields' texts without blanks.
std::string offsetBlock(CutterSide side, std::string_view endX, std::string_view endY);

// The printed solution from the texts shown: the seven fields start X to new Y, then
// the angle of the line.
Report lineExtensionReport(const std::array<std::string, 8>& shown);

// The line-extension calculator behind its window. Its fields are "Text1(0)" to
// "Text1(11)": start X and Y, end X and Y, the extension, the new X and Y, the cutter
// diameter and the offset points. It keeps the line of the last calculation for the
// offset keys.
class LineExtendCalculator {
public:
    // The five entries a calculation reads: start X, start Y, end X, end Y, extension.
    using Entries = std::array<std::string, 5>;
    static constexpr int kFields = 12;

    // `unit`: the unit the points and the cutter are in, the one the user works in.
    explicit LineExtendCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // Field `field` was left holding `text`; leaving the cutter diameter offers the keys.
    Reply leave(int field, std::string_view text) const;
    // Enter in the extension: the new end and the angle, then on to the cutter diameter;
    // a line with no direction says so and shows no results.
    Reply calculate(const Entries& entries);
    // A key typed anywhere in the window: + offsets left of travel (G41), - right of it
    // (G42), * cancels the offsets. Any key with a character brings back the offsets'
    // "X" and "Y" labels.
    Reply keyTyped(std::string_view key, std::string_view cutterDia);
    // The form as it opens; the offset frames keep their captions, as "*" empties them.
    Reply reset();
    Reply clear();
    // The block of the offset end point on the side the window shows, from the texts
    // of all the fields; empty while no offset is shown.
    std::string block(const std::array<std::string, kFields>& texts) const;

    // The offsets' "X" and "Y" labels, which show in black whenever they are enabled.
    static std::string offsetLabel(int index);

private:
    LengthUnit unit_;
    HeldLine held_;
    std::optional<CutterSide> side_; // the offset shown, if any
};

} // namespace qm
