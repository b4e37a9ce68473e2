#include "toolpath/bolthole.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"
#include "toolpath/drillslug.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qm {

namespace {

// The hole count is a 16-bit integer, as it has always been stored.
constexpr double kMostHoles = std::numeric_limits<short>::max();

// The drawing's width over its height, the proportions of the picture it fills.
constexpr double kDrawingAspect = 1.26711185309;

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

std::string withLeadingBlank(double value) {
    return (value >= 0 ? " " : "") + standardText(value);
}

// A numeric text whose minus sign stands before the pattern's blanks ("- 0.5000 ")
// with the sign moved against the digits (" -0.5000 ").
std::string signAgainstDigits(std::string_view cell) {
    std::string text(cell);
    const auto sign = text.find_first_not_of(' ');
    if (sign == std::string::npos || text[sign] != '-')
        return text;
    text.erase(sign, 1);
    const auto digits = text.find_first_not_of(' ', sign);
    text.insert(digits == std::string::npos ? text.size() : digits, 1, '-');
    return text;
}

// A trailing "D" or "d" marks a diameter, which is halved.
std::string_view radiusEntry(std::string_view text) {
    const bool diameter = !text.empty() && (text.back() == 'D' || text.back() == 'd');
    return diameter ? text.substr(0, text.size() - 1) : text;
}

double radiusValue(std::string_view text, LengthUnit unit) {
    const std::string_view entry = radiusEntry(text);
    const double value = fieldNumber(entry, unit);
    return entry.size() < text.size() ? value / 2 : value;
}

} // namespace

BoltHolePattern Calc(const BoltHoleFields& fields, LengthUnit unit) {
    BoltHolePattern pattern;
    double end = fieldNumber(fields.end);
    if (end <= 0)
        end += 360;
    const double centreX = fieldNumber(fields.xCentre, unit);
    const double centreY = fieldNumber(fields.yCentre, unit);
    const double radius = radiusValue(fields.radius, unit);
    const double count = std::nearbyint(fieldNumber(fields.holes));
    const double start = fieldNumber(fields.start);
    // No holes, a count a 16-bit integer cannot hold, a negative count (a drill larger
    // than its hole gives one) or a circle of no size make no pattern.
    if (count < 1 || count > kMostHoles || radius == 0)
        return pattern;

    double step = 0;
    if (start == end) {
        step = 360 / count;
        end = start + 360 - step;
    }
    const double span = end - start;
    if (span < 360 && count > 1) {
        step = span / (count - 1);
    } else {
        step = span / count;
        end -= step;
    }
    const double drawingHeight = std::abs(radius) * 2.5;
    if (!finite({span, end, step, drawingHeight * kDrawingAspect}))
        return pattern;

    pattern.radius = radius;
    pattern.markRadius = radius * 0.1;
    pattern.drawingHeight = drawingHeight;
    pattern.drawingWidth = drawingHeight * kDrawingAspect;
    pattern.holes.reserve(static_cast<std::size_t>(count));
    double angle = start;
    for (int k = 1; k <= static_cast<int>(count); ++k) {
        const double r = DegToRad(angle);
        BoltHole hole;
        hole.angle = angle;
        hole.markX = std::cos(r) * radius;
        hole.markY = -std::sin(r) * radius;
        hole.x = hole.markX + centreX;
        hole.y = std::sin(r) * radius + centreY;
        if (!finite({hole.x, hole.y, angle}))
            return BoltHolePattern{};
        hole.xText = applyPattern(hole.x, kBoltCoordinatePattern);
        hole.yText = applyPattern(hole.y, kBoltCoordinatePattern);
        hole.angleText = applyPattern(angle, kBoltAnglePattern);
        pattern.holes.push_back(std::move(hole));
        angle += step;
    }
    pattern.ok = true;
    pattern.span = applyPattern(span, kBoltCoordinatePattern);
    pattern.end = applyPattern(end, kBoltCoordinatePattern);
    pattern.angle = count == 1 ? std::string() : applyPattern(step, kBoltCoordinatePattern);
    return pattern;
}

std::string radiusFieldText(std::string_view text, LengthUnit unit) {
    return applyPattern(radiusValue(text, unit), kBoltCoordinatePattern);
}

std::string holeCountFieldText(std::string_view text) {
    return standardText(std::floor(fieldNumber(text)));
}

std::string startFieldText(std::string_view text) {
    return leftFieldText(text, false, kBoltCoordinatePattern);
}

std::string endForStep(std::string_view step, std::string_view holes, std::string_view start) {
    const double end = fieldNumber(step) * (fieldNumber(holes) - 1) + fieldNumber(start);
    return std::isfinite(end) ? withLeadingBlank(end) : std::string();
}

RowRange coveredHoleRows(int pressRow, int releaseRow, int rowCount) {
    return {std::max(std::min(pressRow, releaseRow), 1),
            std::min(std::max(pressRow, releaseRow), rowCount - 2)};
}

std::string programLine(std::string_view xCell, std::string_view yCell) {
    return "X" + signAgainstDigits(xCell) + "Y" + signAgainstDigits(yCell);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : "\r\n") + lines[i];
    return text;
}

Report boltHoleReport(const BoltHoleReportFields& fields, const std::vector<BoltHole>& holes) {
    // The report lines are 80 columns of its 12-point font; the title sits in the middle.
    const std::string title = "Solutions For Bolt Hole Co-ordinates";
    const int titleColumn = static_cast<int>(80 - title.size()) / 2 + 1;
    Report report;
    report.title(titleColumn, title, 2);
    if (!fields.slugCaption.empty()) {
        report.font(12, true, false).endLine();
        report.at(10, fields.slugCaption).endLine().endLine();
        report.heading(false);
    }
    const BoltHoleFields& entries = fields.entries;
    report.row(10, "X Centre... ", 38, entries.xCentre)
        .row(10, "Y Centre... ", 38, entries.yCentre)
        .row(10, "Radius...   ", 38, entries.radius)
        .row(10, "Number of Holes... ", 38, entries.holes)
        .row(10, "Start Angle...", 38, entries.start)
        .row(10, "End Angle...", 38, entries.end)
        .row(10, "Angle between Holes...", 38, fields.angle)
        .row(10, "Angle span...", 38, fields.span)
        .endLine();
    // The pattern is drawn the same size whatever its radius, centred under the title
    // between the entries and the table: beside the columns it would cover the angles.
    // The entries end above 2.875 in (3.5 in with the slug caption) in the 12-point font.
    const double pitch = 1.375, reach = pitch + 0.25;
    const double centreX = 4.0, centreY = (fields.slugCaption.empty() ? 2.875 : 3.5) + reach;
    report.pen(0, 1, true).circle(centreX, centreY, pitch);
    report.pen(255, 2, false);
    for (const BoltHole& hole : holes) {
        const double r = DegToRad(hole.angle);
        report.circle(centreX + pitch * std::cos(r), centreY - pitch * std::sin(r), 0.125);
    }
    report.pen(0, 1, true)
        .line(centreX, centreY - reach, centreX, centreY + reach)
        .line(centreX - reach, centreY, centreX + reach, centreY)
        .pen(0, 1, false);
    // An empty line placed at the foot of the drawing brings the table under it.
    report.textAt(0, centreY + reach, "");

    report.heading(true).at(10, "X Co-ordinates").at(27, "Y Co-ordinates").at(45, "Angle");
    report.endLine().heading(false).endLine();
    for (const BoltHole& hole : holes)
        report.at(12, hole.xText).at(30, hole.yText).at(45, hole.angleText).endLine();
    return report.finish();
}

namespace {

constexpr const char* kFieldNames[] = {"txtxcentre", "txtycentre", "txtradius", "txtnumholes",
                                       "txtstart",   "txtend",     "txtangle",  "txtspan"};

const char* nameOf(BoltHoleCalculator::Field field) {
    return kFieldNames[static_cast<int>(field)];
}

} // namespace

Reply BoltHoleCalculator::leave(Field field, const BoltHoleFields& texts, std::string_view angle) {
    Reply reply;
    BoltHoleFields now = texts;
    switch (field) {
    case Field::XCentre:
        return reply.statusOf(readField(texts.xCentre, unit_).reason)
            .text(nameOf(field), leftFieldText(texts.xCentre, true, kLengthPattern, unit_));
    case Field::YCentre:
        now.yCentre = leftFieldText(texts.yCentre, true, kLengthPattern, unit_);
        reply.statusOf(readField(texts.yCentre, unit_).reason).text(nameOf(field), now.yCentre);
        return autoCalculate_ ? reply.then(calculate(now)) : reply;
    case Field::Radius:
        return reply.statusOf(readField(radiusEntry(texts.radius), unit_).reason)
            .text(nameOf(field), radiusFieldText(texts.radius, unit_));
    case Field::Holes:
        return reply.statusOf(readField(texts.holes).reason)
            .text(nameOf(field), holeCountFieldText(texts.holes));
    case Field::Start:
        return reply.statusOf(readField(texts.start).reason)
            .text(nameOf(field), startFieldText(texts.start));
    case Field::Angle: {
        reply.statusOf(readField(angle).reason);
        // A step between holes settles the end angle, and the pattern with it.
        const std::string step = evaluatedText(angle);
        now.end = endForStep(step, texts.holes, texts.start);
        reply.text(nameOf(Field::Angle), step).text(nameOf(Field::End), now.end);
        return reply.then(calculate(now));
    }
    case Field::End:
    case Field::Span:
        return reply;
    }
    return reply;
}

Reply BoltHoleCalculator::calculate(const BoltHoleFields& texts) {
    BoltHolePattern pattern = Calc(texts, unit_);
    if (!pattern.ok) {
        Reply reply = clear();
        reply.say({" You Have Input Incomplete or Incorrect Data ", "Wait A Moment!"});
        return reply;
    }
    pattern_ = std::move(pattern);
    autoCalculate_ = false;
    return Reply()
        .text(nameOf(Field::Span), pattern_.span)
        .text(nameOf(Field::End), pattern_.end)
        .text(nameOf(Field::Angle), pattern_.angle)
        .enable("cmdprint")
        .enable("cmdnccode")
        .focusOn("cmdclear");
}

Reply BoltHoleCalculator::keyInEnd(std::string_view typed, std::string_view endText) const {
    if (typed != "x" && typed != "X")
        return {};
    return Reply()
        .text(nameOf(Field::End), std::string(endText) + std::string(typed))
        .focusOn(nameOf(Field::Angle));
}

Reply BoltHoleCalculator::clear() {
    pattern_ = {};
    autoCalculate_ = false;
    slugCaption_.clear();
    Reply reply;
    for (const char* name : kFieldNames)
        reply.text(name, "");
    return reply.text("lblslugsize", "")
        .show("lblslugsize", false)
        .enable("cmdprint", false)
        .enable("cmdnccode", false)
        .show("Command1", false)
        .focusOn("txtxcentre");
}

Reply BoltHoleCalculator::takeSlugRing(const SlugRing& ring) {
    slugCaption_ = ring.caption;
    return Reply()
        .text(nameOf(Field::Radius), ring.radius)
        .text(nameOf(Field::Holes), ring.holes)
        .text(nameOf(Field::Start), ring.start)
        .text(nameOf(Field::End), ring.end)
        .text("lblslugsize", ring.caption)
        .show("lblslugsize")
        .focusOn("txtxcentre");
}

Report BoltHoleCalculator::report(const BoltHoleFields& texts, std::string_view angle,
                                  std::string_view span) const {
    return boltHoleReport({texts, std::string(angle), std::string(span), slugCaption_}, holes());
}

} // namespace qm
