#include "toolpath/linextend.h"

#include "common/angles.h"
#include "common/entrytext.h"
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

LineExtension extendLine(const std::array<std::string, 5>& fields, LengthUnit unit) {
    const float startX = singleValue(fields[0], unit);
    const float startY = singleValue(fields[1], unit);
    const float endX = singleValue(fields[2], unit);
    const float endY = singleValue(fields[3], unit);
    const float extension = singleValue(fields[4], unit);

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

OffsetPoints offsetPoints(const HeldLine& held, std::string_view cutterDia, CutterSide side,
                          LengthUnit unit) {
    const double radius = singleValue(cutterDia, unit) / 2.0;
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

std::string offsetBlock(CutterSide side, std::string_view endX, std::string_view endY) {
    std::string block = side == CutterSide::G41 ? "G41" : "G42";
    return block + " X" + wordNumber(endX) + " Y" + wordNumber(endY);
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

namespace {

constexpr int kExtension = 4;
constexpr int kNewX = 5;
constexpr int kNewY = 6;
constexpr int kCutterDia = 7;
constexpr int kFirstOffset = 8;
constexpr int kLastField = 11;

constexpr const char* kAngle = "Label2";
constexpr const char* kCutterFrame = "Frame5";
constexpr const char* kOffsetStart = "Frame1(1)";
constexpr const char* kOffsetEnd = "Frame1(2)";
constexpr const char* kPrint = "cmdprint";
constexpr const char* kCopy = "cmdcopy";
constexpr const char* kHints[] = {"Label4", "Label5", "Label6"};

Reply offsetLabelsEnabled(bool on) {
    Reply reply;
    for (int field = kFirstOffset; field <= kLastField; ++field)
        reply.enable(fieldCaption(field), on);
    return reply;
}

} // namespace

std::string LineExtendCalculator::offsetLabel(int index) {
    return fieldCaption(kFirstOffset + index);
}

Reply LineExtendCalculator::leave(int field, std::string_view text) const {
    Reply reply;
    reply.statusOf(readField(text, unit_).reason)
        .text(textField(field), patternedText(text, kLinePattern, unit_));
    if (field == kCutterDia)
        for (const char* hint : kHints)
            reply.show(hint);
    return reply;
}

Reply LineExtendCalculator::calculate(const Entries& entries) {
    const LineExtension line = extendLine(entries, unit_);
    if (!line.hasDirection)
        return Reply()
            .text(kAngle, "")
            .text(textField(kNewX), "")
            .text(textField(kNewY), "")
            .say({kNoDirectionMessage, kNoDirectionTitle, Message::Buttons::Ok,
                  Message::Icon::Warning});
    held_ = line.held;
    // The focus leaves the extension for the cutter diameter: the extension's leave
    // rule goes with it.
    return leave(kExtension, entries[kExtension])
        .text(kAngle, line.angle)
        .text(textField(kNewX), line.newX)
        .text(textField(kNewY), line.newY)
        .enable(kCutterFrame)
        .enable(fieldCaption(kCutterDia))
        .enable(kPrint)
        .focusOn(textField(kCutterDia));
}

Reply LineExtendCalculator::keyTyped(std::string_view key, std::string_view cutterDia) {
    if (key.empty())
        return {};
    Reply reply = offsetLabelsEnabled(true);
    if (key == "+" || key == "-") {
        side_ = key == "+" ? CutterSide::G41 : CutterSide::G42;
        const OffsetPoints points = offsetPoints(held_, cutterDia, *side_, unit_);
        reply.enable(kCopy)
            .enable(kOffsetStart)
            .text(kOffsetStart, points.startCaption)
            .enable(kOffsetEnd)
            .text(kOffsetEnd, points.endCaption);
        for (int i = 0; i < 4; ++i)
            reply.text(textField(kFirstOffset + i), points.values[static_cast<size_t>(i)]);
    } else if (key == "*") {
        side_.reset();
        reply.enable(kCopy, false)
            .enable(kOffsetStart, false)
            .text(kOffsetStart, "")
            .enable(kOffsetEnd, false)
            .text(kOffsetEnd, "");
        for (int field = kFirstOffset; field <= kLastField; ++field)
            reply.text(textField(field), "");
        reply.then(offsetLabelsEnabled(false));
    }
    return reply;
}

Reply LineExtendCalculator::reset() {
    side_.reset();
    Reply reply;
    reply.enable(kCopy, false);
    for (int field = 0; field <= kLastField; ++field)
        reply.text(textField(field), "");
    reply.enable(kCutterFrame, false).enable(fieldCaption(kCutterDia), false);
    reply.then(offsetLabelsEnabled(false));
    reply.text(kAngle, "")
        .enable(kPrint, false)
        .enable(kOffsetStart, false)
        .enable(kOffsetEnd, false);
    for (const char* hint : kHints)
        reply.show(hint, false);
    return reply;
}

Reply LineExtendCalculator::clear() {
    return reset().focusOn(textField(0));
}

std::string LineExtendCalculator::block(const std::array<std::string, kFields>& texts) const {
    if (!side_)
        return {};
    return offsetBlock(*side_, texts[kLastField - 1], texts[kLastField]);
}

} // namespace qm
