#include "toolpath/arccentre.h"
#include "common/reply.h"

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

ArcCentre arcCentre(ArcMode mode, const std::array<std::string, 5>& fields, bool longArc,
                    LengthUnit unit) {
    const double startX = fieldNumber(fields[0], unit);
    const double startY = fieldNumber(fields[1], unit);
    const double dx = fieldNumber(fields[2], unit) - startX;
    const double dy = fieldNumber(fields[3], unit) - startY;
    const double radius = fieldNumber(fields[4], unit);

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

std::string radiusFromCentre(std::string_view i, std::string_view j, LengthUnit unit) {
    return applyPattern(std::hypot(fieldNumber(i, unit), fieldNumber(j, unit)), kArcResultPattern);
}

std::string arcFieldText(std::string_view text, LengthUnit unit) {
    return applyPattern(fieldNumber(text, unit), kArcFieldPattern);
}

std::string ArcEntries::leave(int field, std::string_view text, LengthUnit unit) {
    const auto at = static_cast<std::size_t>(field);
    exact_[at] = standardText(fieldNumber(text, unit));
    shown_[at] = arcFieldText(text, unit);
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
    block.append("X").append(wordNumber(endX)).append(" Y").append(wordNumber(endY));
    block.append(" I").append(wordNumber(i)).append(" J").append(wordNumber(j));
    return block;
}

std::string arcRadiusBlock(ArcMode mode, std::string_view endX, std::string_view endY,
                           std::string_view radius, bool longArc) {
    if (mode == ArcMode::FindRadius)
        return {};
    std::string r = wordNumber(radius);
    if (longArc)
        r = r.starts_with('-') ? r.substr(1) : "-" + r;
    std::string block = mode == ArcMode::G02 ? "G02 " : "G03 ";
    block.append("X").append(wordNumber(endX)).append(" Y").append(wordNumber(endY));
    return block.append(" R").append(r);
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

namespace {

constexpr int kYStart = 1;
constexpr int kYEnd = 3;
constexpr int kRadius = 4;
constexpr int kIDistance = 5;
constexpr int kJDistance = 6;

constexpr const char* kUpperLabel = "Label3";
constexpr const char* kRightLabel = "Label4";
constexpr const char* kResultLabel = "Label5";
constexpr const char* kLongArcBox = "chkLongArc";
constexpr const char* kPrint = "Command1(3)";
constexpr const char* kCopy = "Command1(4)";

std::array<std::string, 5> pointTexts(const ArcCentreCalculator::Fields& texts) {
    std::array<std::string, 5> points;
    std::copy_n(texts.begin(), points.size(), points.begin());
    return points;
}

} // namespace

std::string ArcCentreCalculator::firstField() const {
    return textField(mode_ == ArcMode::FindRadius ? kIDistance : 0);
}

Reply ArcCentreCalculator::enter(int field) const {
    return Reply().embolden(fieldCaption(field));
}

Reply ArcCentreCalculator::leave(int field, const Fields& texts) {
    Reply reply;
    Fields now = texts;
    // I and J stay as typed: in the "Find Radius" mode they are the entries.
    if (field <= kRadius) {
        now[field] = entries_.leave(field, texts[field], unit_);
        reply.statusOf(readField(texts[field], unit_).reason).text(textField(field), now[field]);
    }
    reply.embolden(fieldCaption(field), false);
    // The start point goes to the label at the start of the sketched move, the end
    // point to the other.
    if ((field == kYStart || field == kYEnd) && mode_ != ArcMode::FindRadius) {
        const bool start = field == kYStart;
        const bool upper = start == startsUpper();
        std::string& label = upper ? upper_ : right_;
        label = twoLineText("X = ", now[field - 1], "Y = ", now[field]);
        reply.text(upper ? kUpperLabel : kRightLabel, label);
    }
    return reply;
}

Reply ArcCentreCalculator::chooseMode(ArcMode mode) {
    mode_ = mode;
    const bool points = mode != ArcMode::FindRadius;
    Reply reply;
    for (int field = 0; field <= kYEnd; ++field)
        reply.enable(textField(field), points).enable(fieldCaption(field), points);
    reply.enable(kLongArcBox, points);
    const ArcMode modes[] = {ArcMode::G02, ArcMode::G03, ArcMode::FindRadius};
    for (int i = 0; i < 3; ++i)
        reply.color(indexedControl("Option1", i), modes[i] == mode ? kReplyRed : kReplyBlack);
    return reply.focusOn(firstField());
}

Reply ArcCentreCalculator::chooseLongArc(bool on, const Fields& texts) {
    longArc_ = on;
    std::swap(upper_, right_);
    Reply reply;
    reply.text(kUpperLabel, upper_).text(kRightLabel, right_);
    if (found_)
        reply.then(calculate(texts));
    return reply;
}

Reply ArcCentreCalculator::resultsMarked(bool on) const {
    Reply reply;
    for (int field : {kIDistance, kJDistance})
        reply.embolden(fieldCaption(field), on)
            .color(fieldCaption(field), on ? kReplyRed : kReplyBlack);
    return reply;
}

Reply ArcCentreCalculator::calculate(const Fields& texts) {
    if (mode_ == ArcMode::FindRadius)
        return Reply().text(textField(kRadius),
                            radiusFromCentre(texts[kIDistance], texts[kJDistance], unit_));
    const ArcCentre centre = arcCentre(mode_, entries_.exact(pointTexts(texts)), longArc_, unit_);
    // A refused arc leaves no I and J behind to be printed or copied.
    found_ = centre.refusal == nullptr;
    Reply reply;
    reply.text(textField(kIDistance), centre.i).text(textField(kJDistance), centre.j);
    reply.then(resultsMarked(found_));
    reply.text(kResultLabel, found_ ? twoLineText("I = ", centre.i, "J = ", centre.j) : "");
    reply.enable(kPrint, found_).enable(kCopy, found_);
    if (centre.refusal)
        reply.say({centre.refusal, kArcMessageTitle, Message::Buttons::Ok, Message::Icon::Warning});
    return reply;
}

Reply ArcCentreCalculator::clear() {
    found_ = false;
    upper_.clear();
    right_.clear();
    Reply reply;
    for (int field = 0; field <= kJDistance; ++field)
        reply.text(textField(field), "");
    reply.then(resultsMarked(false));
    return reply.text(kUpperLabel, "")
        .text(kRightLabel, "")
        .text(kResultLabel, "")
        .enable(kPrint, false)
        .enable(kCopy, false)
        .focusOn(firstField());
}

std::string ArcCentreCalculator::block(const Fields& texts) const {
    if (rWord_)
        return arcRadiusBlock(mode_, texts[2], texts[kYEnd], texts[kRadius], longArc_);
    return arcBlock(mode_, texts[2], texts[kYEnd], texts[kIDistance], texts[kJDistance]);
}

Report ArcCentreCalculator::report(const Fields& texts) const {
    return arcCentreReport(mode_, longArc_, texts);
}

} // namespace qm
