#include "toolpath/threepoint.h"
#include "common/reply.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "toolpath/fieldtext.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

struct Centre {
    double x, y;
};

// The centre from the slopes of the chords from point 1 to points 2 and 3; it needs
// neither chord to stand upright.
Centre slopeCentre(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double ma = (y2 - y1) / (x2 - x1);
    const double mb = (y3 - y1) / (x3 - x1);
    const double k1 = ((x2 - x1) * (x2 + x1) + (y2 - y1) * (y2 + y1)) / (2 * (x2 - x1));
    const double k2 = ((x3 - x1) * (x3 + x1) + (y3 - y1) * (y3 + y1)) / (2 * (x3 - x1));
    const double y = (k2 - k1) / (mb - ma);
    return {k2 - mb * y, y};
}

// The centre of any three points off a line, chords upright or not.
Centre generalCentre(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double bx = x2 - x1, by = y2 - y1, cx = x3 - x1, cy = y3 - y1;
    const double d = 2 * (bx * cy - by * cx);
    const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    return {x1 + (cy * b2 - by * c2) / d, y1 + (bx * c2 - cx * b2) / d};
}

} // namespace

ThreePointCircle circleThroughPoints(const std::array<std::string, 6>& fields, LengthUnit unit) {
    double v[6];
    for (size_t i = 0; i < fields.size(); ++i)
        v[i] = singleValue(fields[i], unit);
    const double x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3], x3 = v[4], y3 = v[5];

    ThreePointCircle result;
    // A point on the first one leaves no chord to take a slope of. The second and the
    // third on one another give two equal slopes, so the slope test below answers
    // with the straight-line message for them.
    const bool samePoints = (x1 == x2 && y1 == y2) || (x1 == x3 && y1 == y3);
    if (samePoints) {
        result.refusal = kSamePoints;
        return result;
    }
    const bool upright = x2 == x1 || x3 == x1;
    const bool straight = upright ? (x2 - x1) * (y3 - y1) == (y2 - y1) * (x3 - x1)
                                  : (y2 - y1) / (x2 - x1) - (y3 - y1) / (x3 - x1) == 0;
    if (straight) {
        result.refusal = kStraightLine;
        return result;
    }
    const Centre c =
        upright ? generalCentre(x1, y1, x2, y2, x3, y3) : slopeCentre(x1, y1, x2, y2, x3, y3);
    const double radius = std::hypot(x3 - c.x, y3 - c.y);
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(radius)) {
        result.refusal = kStraightLine;
        return result;
    }
    result.x = c.x;
    result.y = c.y;
    result.centreX = applyPattern(c.x, "  ##0.0000");
    result.centreY = applyPattern(c.y, " ##0.0000");
    result.radius = applyPattern(radius, " ##0.0000");
    return result;
}

std::string threePointBlock(const std::array<std::string, 6>& fields, LengthUnit unit) {
    const ThreePointCircle circle = circleThroughPoints(fields, unit);
    if (circle.refusal)
        return {};
    double v[6];
    for (size_t i = 0; i < fields.size(); ++i)
        v[i] = singleValue(fields[i], unit);
    // The turn from the first chord to the second: positive is counter-clockwise.
    const double turn = (v[2] - v[0]) * (v[5] - v[3]) - (v[3] - v[1]) * (v[4] - v[2]);
    std::string block = turn > 0 ? "G03" : "G02";
    block += " X" + wordNumber(fields[4]) + " Y" + wordNumber(fields[5]);
    block += " I" + applyPattern(circle.x - v[0], kPointPattern);
    block += " J" + applyPattern(circle.y - v[1], kPointPattern);
    return block;
}

std::string pointLabelText(std::string_view x, std::string_view y) {
    return twoLineText("X ", x, "Y ", y);
}

std::string circleLabelText(const ThreePointCircle& circle) {
    return twoLineText("X = ", circle.centreX, "Y = ", circle.centreY) + "\r\nR = " + circle.radius;
}

Report threePointReport(const std::array<std::string, 9>& shown) {
    static const char* const kLabels[] = {
        " 1st X Postion...", " 1st Y Postion...", " 2nd X Postion...",
        " 2nd Y Postion...", " 3rd X Postion...", " 3rd Y Postion...",
        " X Centre...",      " Y Centre...",      " Radius...",
    };
    Report report;
    report.blankLines(1).font(12, true, true);
    report.at(40, "3 Point Circle Solution").endLine().blankLines(2).heading(false);
    for (size_t i = 0; i < shown.size(); ++i)
        report.row(5, kLabels[i], 25, shown[i]);
    return report.finish();
}

namespace {

constexpr int kThirdY = 5;
constexpr int kCentreX = 6;
constexpr int kLastField = 8;

std::string pictureLabel(int label) {
    return indexedControl("Label2", label);
}

constexpr const char* kPrint = "Command1(2)";
constexpr const char* kCopy = "Command1(4)";

} // namespace

Reply ThreePointCalculator::enter(int field) const {
    return Reply().embolden(fieldCaption(field));
}

Reply ThreePointCalculator::leave(int field, const Fields& texts) const {
    Fields now = texts;
    now[field] = patternedText(texts[field], kPointPattern, unit_);
    Reply reply;
    reply.statusOf(readField(texts[field], unit_).reason);
    reply.text(textField(field), now[field]).embolden(fieldCaption(field), false);
    if (field % 2 == 1 && field <= kThirdY) {
        reply.text(pictureLabel(field / 2), pointLabelText(now[field - 1], now[field]));
        if (field == kThirdY)
            reply.then(calculate(now));
    }
    return reply;
}

Reply ThreePointCalculator::calculate(const Fields& texts) const {
    std::array<std::string, 6> points;
    std::copy_n(texts.begin(), points.size(), points.begin());
    const ThreePointCircle circle = circleThroughPoints(points, unit_);
    Reply reply;
    if (circle.refusal) {
        // No circle: nothing of an earlier one stays beside these points.
        for (int field = kCentreX; field <= kLastField; ++field)
            reply.text(textField(field), "");
        return reply.text(pictureLabel(3), "")
            .enable(kPrint, false)
            .enable(kCopy, false)
            .say({circle.refusal, kThreePointTitle, Message::Buttons::Ok, Message::Icon::Warning})
            .focusOn(textField(0));
    }
    return reply.text(textField(kCentreX), circle.centreX)
        .text(textField(kCentreX + 1), circle.centreY)
        .text(textField(kLastField), circle.radius)
        .text(pictureLabel(3), circleLabelText(circle))
        .enable(kPrint)
        .enable(kCopy);
}

std::string ThreePointCalculator::block(const Fields& texts) const {
    std::array<std::string, 6> points;
    std::copy_n(texts.begin(), points.size(), points.begin());
    return threePointBlock(points, unit_);
}

Reply ThreePointCalculator::activate() const {
    Reply reply;
    for (int label = 0; label < 4; ++label)
        reply.text(pictureLabel(label), "");
    return reply;
}

Reply ThreePointCalculator::clear() const {
    Reply reply;
    for (int field = 0; field <= kLastField; ++field)
        reply.text(textField(field), "");
    return reply.then(activate()).enable(kPrint, false).enable(kCopy, false).focusOn(textField(0));
}

} // namespace qm
