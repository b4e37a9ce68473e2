#include "geometry/chord.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"

#include <cmath>
#include <optional>

namespace qm {

namespace {

constexpr const char* kFieldPattern = " ##0.0000 ";
constexpr const char* kAnglePattern = " ##0.00 ";
constexpr const char* kCentrePattern = kLengthPattern;
// Arc length per unit radius and degree, as the shop has always worked it.
constexpr double kArcFactor = 0.01745;

struct ChordValues {
    double radius = 0;
    double length = 0;
    double height = 0;
    double angle = 0; // degrees
};

// Failing arithmetic gives no value, so one bad step fails the whole calculation.
std::optional<double> root(double value) {
    if (!(value >= 0))
        return std::nullopt;
    return std::sqrt(value);
}

// The centre angle of a chord, in degrees, held in single precision as it is shown.
std::optional<double> centreAngle(double radius, double length) {
    const double half = length / 2;
    const auto d = root(radius * radius - half * half);
    if (!d || *d == 0)
        return std::nullopt;
    float a = static_cast<float>(std::atan(half / *d));
    a = static_cast<float>(a / kPi * 180);
    return static_cast<float>(2 * a);
}

std::optional<ChordValues> solve(const ChordFields& fields, LengthUnit unit) {
    ChordValues v;
    const double r = fieldNumber(fields.radius, unit);
    const double l = fieldNumber(fields.length, unit);
    const double h = fieldNumber(fields.height, unit);
    const double theta = DegToRad(fieldNumber(fields.angle));
    bool angleCase = false;
    if (r > 0 && l > 0) {
        const auto s = root(4 * r * r - l * l);
        if (!s)
            return std::nullopt;
        v = {r, l, r - *s / 2, 0};
    } else if (r > 0 && h > 0) {
        const auto s = root(h * (2 * r - h));
        if (!s)
            return std::nullopt;
        v = {r, 2 * *s, h, 0};
    } else if (!(l > 0 && h > 0)) {
        const double length = 2 * r * std::sin(theta / 2);
        const auto s = root(4 * r * r - length * length);
        if (!s)
            return std::nullopt;
        v = {r, length, r - *s / 2, RadToDeg(theta)};
        angleCase = true;
    } else {
        v = {(l * l + 4 * h * h) / (8 * h), l, h, 0};
    }
    if (!angleCase) {
        const auto angle = centreAngle(v.radius, v.length);
        if (!angle)
            return std::nullopt;
        v.angle = *angle;
    }
    for (double x : {v.radius, v.length, v.height, v.angle, kArcFactor * v.radius * v.angle})
        if (!std::isfinite(x))
            return std::nullopt;
    return v;
}

ChordFields fieldsOf(const ChordSolution& s) {
    return {s.radius, s.length, s.height, s.angle};
}

bool given(const std::string& text, LengthUnit unit) {
    return fieldNumber(text, unit) > 0;
}

} // namespace

std::string chordRadiusText(std::string_view text, LengthUnit unit) {
    const std::string_view trimmed = trimBlanks(text);
    if (!trimmed.empty() && (trimmed.back() == 'D' || trimmed.back() == 'd'))
        return applyPattern(fieldNumber(trimmed.substr(0, trimmed.size() - 1), unit) / 2,
                            kCentrePattern);
    return evaluatedText(trimmed, unit);
}

ChordSolution solveChord(const ChordFields& fields, LengthUnit unit) {
    ChordSolution out;
    const auto v = solve(fields, unit);
    if (!v) {
        out.failed = true;
        return out;
    }
    out.radius = applyPattern(v->radius, kFieldPattern);
    out.length = applyPattern(v->length, kFieldPattern);
    out.height = applyPattern(v->height, kFieldPattern);
    out.angle = applyPattern(v->angle, kAnglePattern);
    out.arcLength = applyPattern(kArcFactor * v->radius * v->angle, kFieldPattern);
    out.centreToChord = applyPattern(v->radius - v->height, kCentrePattern);
    return out;
}

ChordOutcome solveAfterLength(const ChordFields& fields, LengthUnit unit) {
    if (!(given(fields.radius, unit) && given(fields.length, unit)))
        return {};
    return {true, solveChord(fields, unit)};
}

ChordOutcome solveAfterHeight(const ChordFields& fields, LengthUnit unit) {
    using Pair = std::string ChordFields::*;
    const std::pair<Pair, Pair> runs[] = {
        {&ChordFields::radius, &ChordFields::height},
        {&ChordFields::radius, &ChordFields::length},
        {&ChordFields::length, &ChordFields::height},
    };
    ChordOutcome outcome;
    ChordFields current = fields;
    for (const auto& [first, second] : runs) {
        if (!(given(current.*first, unit) && given(current.*second, unit)))
            continue;
        outcome = {true, solveChord(current, unit)};
        if (outcome.solution.failed)
            break;
        current = fieldsOf(outcome.solution);
    }
    return outcome;
}

bool chordNeedsRadius(const ChordFields& fields, LengthUnit unit) {
    return !given(fields.radius, unit);
}

Report chordReport(const ChordTexts& t) {
    const double radius = fieldNumber(t.radius);
    const double diameter = 2 * radius;
    // A number printed as such keeps a place for its sign.
    const std::string diameterNumber = (diameter < 0 ? "" : " ") + standardText(diameter) + " ";
    Report report;
    report.title(40, " Solutions For Chords ", 2)
        .row(10, "Shaft Radius is..... ", 40, t.radius)
        .row(10, "Shaft Diameter is ...", 40, diameterNumber);
    report.at(10, "Chord Length is ..... ")
        .at(40, t.length)
        .at(45, "1/2 Chord Length ...")
        .add(applyPattern(fieldNumber(t.length) / 2, kCentrePattern))
        .endLine();
    report.row(10, "Chord Height is .....", 40, t.height)
        .row(10, "Chord Angle is .....", 40, t.angle, " Degs")
        .row(10, "Angular Length is .....", 40, t.arcLength);

    // The shaft with its chord, the height under the arc and the angle at the centre.
    const double cx = 3.5, cy = 4.5, r = 1.25, chordY = 3.75;
    const double halfChord = std::sqrt(r * r - (cy - chordY) * (cy - chordY));
    report.circle(cx, cy, r)
        .line(cx - halfChord, chordY, cx + halfChord, chordY)
        .line(cx, cy - r, cx, chordY)
        .line(cx, cy, cx - halfChord, chordY)
        .line(cx, cy, cx + halfChord, chordY)
        .circle(cx, cy, 0.03)
        .line(cx - r - 0.3, cy, cx + r + 0.3, cy)
        .line(cx, cy + r + 0.3, cx, chordY)
        .line(cx - r, cy + r + 0.15, cx + r, cy + r + 0.15);
    report.textAt(2, 3.545, t.height)
        .textAt(4, 3.05, t.length)
        .textAt(2, 4.19, t.angle + " Degs")
        .textAt(1.5, 5.6, t.radius + " Radius")
        .textAt(1.5, 5.8, applyPattern(diameter, kCentrePattern) + " Diameter")
        .textAt(5.8, 4.25, t.centreToChord);
    return report.finish();
}

namespace {

constexpr const char* kMessageTitle = "Wait a Minute !";

constexpr const char* kFieldNames[] = {"txtradius", "txtlength", "txtheight", "txtangle",
                                       "txtarclength"};

const char* nameOf(ChordCalculator::Field field) {
    return kFieldNames[static_cast<int>(field)];
}

} // namespace

Reply ChordCalculator::leave(Field field, const ChordFields& texts) {
    ChordFields now = texts;
    switch (field) {
    case Field::Radius: {
        const std::string_view typed = trimBlanks(texts.radius);
        const bool diameter = !typed.empty() && (typed.back() == 'D' || typed.back() == 'd');
        return Reply()
            .statusOf(readField(diameter ? typed.substr(0, typed.size() - 1) : typed, unit_).reason)
            .text(nameOf(field), chordRadiusText(texts.radius, unit_));
    }
    case Field::Length:
        now.length = evaluatedText(texts.length, unit_);
        return Reply()
            .statusOf(readField(texts.length, unit_).reason)
            .text(nameOf(field), now.length)
            .then(show(solveAfterLength(now, unit_)));
    case Field::Height:
        now.height = evaluatedText(texts.height, unit_);
        return Reply()
            .statusOf(readField(texts.height, unit_).reason)
            .text(nameOf(field), now.height)
            .then(show(solveAfterHeight(now, unit_)));
    case Field::Angle: {
        now.angle = evaluatedText(texts.angle);
        Reply reply =
            Reply().statusOf(readField(texts.angle).reason).text(nameOf(field), now.angle);
        if (chordNeedsRadius(now, unit_))
            reply.say({"Must Have a Shaft Radius", "Wait a Minute"}).focusOn(nameOf(Field::Radius));
        return reply;
    }
    case Field::ArcLength:
        break;
    }
    return {};
}

Reply ChordCalculator::calculate(const ChordFields& texts) {
    return show({true, solveChord(texts, unit_)});
}

Reply ChordCalculator::show(const ChordOutcome& outcome) {
    if (!outcome.ran)
        return {};
    const ChordSolution& s = outcome.solution;
    if (s.failed) {
        Reply reply = clear();
        reply.say({" You Have Entered Insufficent or Incorrect Infomation", kMessageTitle});
        return reply;
    }
    centreToChord_ = s.centreToChord;
    // The focus moves on to Clear, so that no field's leave rule rewrites the results.
    return Reply()
        .text(nameOf(Field::Radius), s.radius)
        .text(nameOf(Field::Length), s.length)
        .text(nameOf(Field::Height), s.height)
        .text(nameOf(Field::Angle), s.angle)
        .text(nameOf(Field::ArcLength), s.arcLength)
        .text("Label1", s.centreToChord)
        .text("pctlblheight", s.height)
        .text("pctlbllength", s.length)
        .text("pctlblradius", s.radius + " R")
        .text("pctlblangle", s.angle + " Deg")
        .enable("cmdprint")
        .focusOn("cmdclear");
}

Reply ChordCalculator::clear() {
    Reply reply;
    for (const char* name : kFieldNames)
        reply.text(name, "");
    return reply.text("pctlblheight", " Height ")
        .text("pctlbllength", " Length ")
        .text("pctlblangle", " Chord Angle ")
        .text("pctlblradius", " Radius ")
        .enable("cmdprint", false)
        .focusOn(nameOf(Field::Radius));
}

Report ChordCalculator::report(const ChordFields& texts, std::string_view arcLength) const {
    return chordReport({texts.radius, texts.length, texts.height, texts.angle,
                        std::string(arcLength), centreToChord_});
}

} // namespace qm
