#include "toolpath/intersect.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"
#include "toolpath/fieldtext.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

namespace {

// The height of the drawing against its width.
constexpr double kAspect = 1.0625;

std::string singleText(double value, const char* pattern) {
    return applyPattern(static_cast<double>(static_cast<float>(value)), pattern);
}

// Line 1 must run towards +X and line 2 towards -X; a line typed the other way
// round is turned end for end.
TwoLines ordered(TwoLines l) {
    if (l.x1 > l.x2) {
        std::swap(l.x1, l.x2);
        std::swap(l.y1, l.y2);
    }
    if (l.x3 < l.x4) {
        std::swap(l.x3, l.x4);
        std::swap(l.y3, l.y4);
    }
    return l;
}

// Rise over run of the line from (xa, ya) to (xb, yb), in double from the held points.
double slope(float xa, float ya, float xb, float yb) {
    return (double(yb) - ya) / (double(xb) - xa);
}

Point along(Point from, double length, double angle) {
    return {from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
}

} // namespace

Intersection intersectLines(const std::array<std::string, 8>& fields, LengthUnit unit) {
    TwoLines typed;
    float* const values[] = {&typed.x1, &typed.y1, &typed.x2, &typed.y2,
                             &typed.x3, &typed.y3, &typed.x4, &typed.y4};
    for (size_t i = 0; i < fields.size(); ++i)
        *values[i] = singleValue(fields[i], unit);

    Intersection result;
    const TwoLines l = ordered(typed);
    result.lines = l;
    if (l.x2 - l.x1 == 0 || l.x4 - l.x3 == 0) {
        result.refusal = kNoVerticalLines;
        return result;
    }
    // The points and the crossing are held in single precision; the slopes and
    // intercepts between them are double, so that a single's rounding reaches the last
    // shown decimal only through a held value.
    const double m1 = slope(l.x1, l.y1, l.x2, l.y2);
    const double m2 = slope(l.x3, l.y3, l.x4, l.y4);
    if (m1 - m2 == 0) {
        result.refusal = kNoParallelLines;
        return result;
    }
    const double c1 = l.y1 - m1 * l.x1;
    const double c2 = l.y3 - m2 * l.x3;
    const float xi = static_cast<float>((c2 - c1) / (m1 - m2));
    // A horizontal line 2 gives the crossing height exactly.
    const float yi = m2 == 0 ? l.y3 : static_cast<float>(m1 * xi + c1);
    // Lines so nearly parallel that they cross beyond any number count as parallel.
    if (!std::isfinite(xi) || !std::isfinite(yi)) {
        result.refusal = kNoParallelLines;
        return result;
    }
    result.xi = xi;
    result.yi = yi;
    result.xText = applyPattern(static_cast<double>(xi), kInterceptPattern);
    result.yText = applyPattern(static_cast<double>(yi), kInterceptPattern);
    return result;
}

View drawingView(const Intersection& at) {
    const TwoLines& l = at.lines;
    float reach = std::max(l.x3, l.x4);
    if (l.x2 > l.x3)
        reach = l.x2;
    else if (l.x3 > l.x2)
        reach = l.x3;
    const double width = std::abs(static_cast<double>(l.x1)) + reach;
    const double height = width * kAspect;
    return {at.xi - width / 2, -at.yi - height / 2, width, height};
}

Tangents tangentPoints(const Intersection& at, std::string_view cutterDia, LengthUnit unit) {
    const TwoLines& l = at.lines;
    const double halfTurn = DegToRad(180);
    const double quarterTurn = DegToRad(90);

    Tangents t;
    t.radius = singleValue(cutterDia, unit) / 2;
    t.theta1 = std::atan(slope(l.x1, l.y1, l.x2, l.y2));
    t.a1 = t.theta1 + halfTurn;
    // Line 2's rise is taken over its X difference reversed.
    t.theta2 = std::atan(-slope(l.x3, l.y3, l.x4, l.y4));
    t.a2 = halfTurn - t.theta2;

    const double b0 = (t.a1 - t.a2) / 2 + t.a2;
    const double b1 = b0 + quarterTurn;
    const double b2 = b0 - halfTurn;
    const double b3 = b0 - quarterTurn;
    const double d0 = t.radius / std::sin(b0 - t.a2);
    const double d1 = t.radius / std::sin(b1 - t.a1);
    const double line2Minus = t.a2 - quarterTurn, line2Plus = t.a2 + quarterTurn;
    const double line1Minus = t.a1 - quarterTurn, line1Plus = t.a1 + quarterTurn;
    t.corners = {{
        {b0, d0, line2Minus, line1Plus},
        {b1, d1, line2Minus, line1Minus},
        {b2, d0, line2Plus, line1Minus},
        {b3, d1, line2Plus, line1Plus},
    }};

    // The line angles are double: only the points of the corners are held single.
    t.angle1 = applyPattern(RadToDeg(t.theta1), kCornerPattern);
    // Line 2 runs back towards -X: its angle is counted down from a full turn, and
    // goes above 360 when the line falls.
    t.angle2 = applyPattern(360 + -RadToDeg(t.theta2), kCornerPattern);
    return t;
}

CornerPoints cornerPoints(const Corner& corner, double radius, Point origin) {
    const Point centre = along(origin, corner.distance, corner.bisector);
    return {centre, along(centre, radius, corner.toLine2), along(centre, radius, corner.toLine1)};
}

std::array<std::string, 6> cornerTexts(const CornerPoints& p) {
    return {singleText(p.centre.x, kCornerPattern),  singleText(p.centre.y, kCornerPattern),
            singleText(p.onLine2.x, kCornerPattern), singleText(p.onLine2.y, kCornerPattern),
            singleText(p.onLine1.x, kCornerPattern), singleText(p.onLine1.y, kCornerPattern)};
}

int nextCorner(int corner) {
    return corner >= 4 ? 1 : corner + 1;
}

Report intersectionReport(const std::array<std::string, 19>& shown, const Tangents& tangents,
                          int corner) {
    static const char* const kLabels[] = {
        "X Start L1 ...", "Y Start L1 ...", "X End L1 ...", "Y End L1 ...",    "X Start L2 ...",
        "Y Start L2 ...", "X End L2 ...",   "Y End L2 ...", "X Intersect ...", "Y Intersect ...",
        "Cutter Dia ...", "X Centre ...",   "Y Centre ...", "X Tangent1 ...",  "Y Tangent1 ...",
        "X Tangent2 ...", "Y Tangent2 ...", "Angle L1 ...", "Angle L2 ...",
    };
    Report report;
    report.font(12, false, false).landscape().heading(true).blankLines(2);
    report.at(47, "Solution to Two Line Intersection & Tangent Points").endLine();
    report.heading(false).blankLines(2);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i == 10)
            report.blankLines(2);
        if (i == 17)
            report.blankLines(1);
        report.row(10, kLabels[i], 30, shown[i]);
    }

    // The schematic, in inches from the top left of the page, about the page centre.
    const Point middle{6.5, 3.75};
    const auto drawLine = [&report](Point from, Point to) {
        report.line(from.x, from.y, to.x, to.y);
    };
    report.pen(0, 2);
    drawLine(along(middle, 2, tangents.a1), along(middle, 2, tangents.theta1));
    drawLine(along(middle, 2, tangents.a2), along(middle, 2, -tangents.theta2));
    const int index = std::clamp(corner, 1, 4) - 1;
    const CornerPoints cutter = cornerPoints(tangents.corners[index], tangents.radius, middle);
    report.circle(cutter.centre.x, cutter.centre.y, tangents.radius);
    drawLine(cutter.centre, cutter.onLine2);
    drawLine(cutter.centre, cutter.onLine1);
    return report.finish();
}

namespace {

constexpr int kYEndL2 = 7;
constexpr int kXIntercept = 8;
constexpr int kCutterDia = 10;
constexpr int kFirstCorner = 11;
constexpr int kAngleL1 = 17;
constexpr int kLastField = 18;

constexpr const char* kPictureName = "Picture1";
constexpr const char* kHint = "Label2";
constexpr const char* kPrint = "cmdprint";

Reply resultsEnabled(bool on) {
    Reply reply;
    for (int field = kCutterDia; field <= kLastField; ++field)
        reply.enable(textField(field), on).enable(fieldCaption(field), on);
    return reply;
}

} // namespace

void IntersectCalculator::begin() {
    drawing_ = Drawing::Keep;
    centred_.clear();
}

Reply IntersectCalculator::leave(int field, std::string_view text) {
    begin();
    centred_.push_back(field);
    return Reply()
        .statusOf(readField(text, unit_).reason)
        .text(textField(field), patternedText(text, kInterceptPattern, unit_));
}

// The focus moving from `focus` to `to` leaves the field it was in, whose leave rule
// runs as if the user had left it.
void IntersectCalculator::moveFocus(Reply& reply, Fields& now, int& focus, int to) {
    if (focus == to)
        return;
    if (focus != kPicture) {
        reply.statusOf(readField(now[focus], unit_).reason);
        now[focus] = patternedText(now[focus], kInterceptPattern, unit_);
        reply.text(textField(focus), now[focus]);
        centred_.push_back(focus);
    }
    focus = to;
    reply.focusOn(to == kPicture ? kPictureName : textField(to));
}

Reply IntersectCalculator::enter(int field, const Fields& texts) {
    begin();
    Fields now = texts;
    int focus = field;
    Reply reply;
    if (!now[kYEndL2].empty()) {
        reply = intersect(now, focus);
    } else {
        now[field] = evaluatedText(now[field], unit_);
        reply.text(textField(field), now[field]);
        // On as Tab goes: the next field that is enabled, after the last the drawing.
        int next = field + 1;
        if (!resultsEnabled_ && next >= kCutterDia)
            next = kLastField + 1;
        moveFocus(reply, now, focus, next > kLastField ? kPicture : next);
    }
    if (fieldNumber(now[kCutterDia], unit_) > 0)
        reply.then(calcTangents(now, focus));
    return reply;
}

Reply IntersectCalculator::intersect(Fields& now, int& focus) {
    std::array<std::string, 8> lines;
    std::copy_n(now.begin(), lines.size(), lines.begin());
    at_ = intersectLines(lines, unit_);
    hasTangents_ = false; // corners of other lines are no use
    if (at_.refusal) {
        Reply reply = clear();
        reply.say({at_.refusal, "The Quenmark"});
        // The emptied field the focus leaves for the first one is left all the same.
        if (focus != 0)
            centred_.push_back(focus);
        now = {};
        focus = 0;
        return reply;
    }
    now[kXIntercept] = at_.xText;
    now[kXIntercept + 1] = at_.yText;
    centred_.insert(centred_.end(), {kXIntercept, kXIntercept + 1});
    Reply reply;
    reply.text(textField(kXIntercept), at_.xText).text(textField(kXIntercept + 1), at_.yText);
    reply.then(resultsEnabled(true));
    resultsEnabled_ = true;
    drawing_ = Drawing::Lines;
    moveFocus(reply, now, focus, kCutterDia);
    return reply;
}

Reply IntersectCalculator::calcTangents(Fields& now, int& focus) {
    tangents_ = tangentPoints(at_, now[kCutterDia], unit_);
    hasTangents_ = true;
    now[kAngleL1] = tangents_.angle1;
    now[kAngleL1 + 1] = tangents_.angle2;
    Reply reply;
    reply.enable(kPrint)
        .show(kHint)
        .text(textField(kAngleL1), tangents_.angle1)
        .text(textField(kAngleL1 + 1), tangents_.angle2);
    moveFocus(reply, now, focus, kPicture);
    return reply;
}

Reply IntersectCalculator::nextCorner() {
    begin();
    // Every press counts, also before there are corners to show.
    previous_ = corner_;
    corner_ = static_cast<short>(qm::nextCorner(corner_));
    if (!hasTangents_)
        return {};
    drawing_ = Drawing::Corner;
    const CornerPoints shown =
        cornerPoints(tangents_.corners[corner_ - 1], tangents_.radius, {at_.xi, at_.yi});
    const auto texts = cornerTexts(shown);
    Reply reply;
    for (int i = 0; i < 6; ++i)
        reply.text(textField(kFirstCorner + i), texts[static_cast<size_t>(i)]);
    return reply;
}

// The corner counter carries on where it was.
Reply IntersectCalculator::reset() {
    begin();
    drawing_ = Drawing::Clear;
    hasTangents_ = false;
    resultsEnabled_ = false;
    Reply reply;
    for (int field = 0; field <= kLastField; ++field)
        reply.text(textField(field), "");
    return reply.enable(kPrint, false).then(resultsEnabled(false)).show(kHint, false);
}

Reply IntersectCalculator::clear() {
    return reset().focusOn(textField(0));
}

Report IntersectCalculator::report(const Fields& texts) const {
    return intersectionReport(texts, tangents_, corner_);
}

} // namespace qm
