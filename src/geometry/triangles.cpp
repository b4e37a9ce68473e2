#include "geometry/triangles.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace qm {

namespace {

// Every result is kept in single precision before it is used again or shown.
float single(double value) {
    return static_cast<float>(value);
}

float readSingle(const std::string& text) {
    return single(fieldNumber(text));
}

std::string shown(double value) {
    return applyPattern(value, kTrianglePattern);
}

bool given(float value) {
    return value > 0;
}

double sinDeg(double degrees) {
    return std::sin(DegToRad(degrees));
}

double tanDeg(double degrees) {
    return std::tan(DegToRad(degrees));
}

// Angles typed as D.MMSS become decimal degrees in their fields before anything is
// read, so the rest of the solve works in degrees.
void convertDmsFields(TriangleTexts& t) {
    for (std::string* field : {&t.angleC, &t.angleB, &t.angleA}) {
        const double degrees = DmsToDeg(fieldNumber(*field));
        *field = (degrees < 0 ? "" : " ") + standardText(degrees);
    }
}

struct Triangle {
    float a = 0, b = 0, c = 0;          // sides
    float angA = 0, angB = 0, angC = 0; // degrees
};

Triangle readTriangle(const TriangleTexts& t) {
    return {readSingle(t.sideA),  readSingle(t.sideB),  readSingle(t.sideC),
            readSingle(t.angleA), readSingle(t.angleB), readSingle(t.angleC)};
}

bool allFinite(std::initializer_list<float> values) {
    for (float value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

enum class Outcome { NoCase, Solved, Impossible };

// The other acute angle of the right-angle triangle.
float complement(float angle) {
    return single(180 - (angle + 90.0));
}

float legFrom(float hypotenuse, float otherLeg) {
    return single(std::sqrt(double(hypotenuse) * hypotenuse - double(otherLeg) * otherLeg));
}

float hypotenuseFrom(float legA, float legB) {
    return single(std::sqrt(double(legB) * legB + double(legA) * legA));
}

float angleFromLegs(float a, float b) {
    return single(RadToDeg(std::atan(double(a) / b)));
}

// Side C is the hypotenuse, Side A lies opposite Angle C and Side B opposite Angle B.
Outcome solveRightCase(Triangle& v) {
    // Two sides give the third and both angles.
    bool sides = true;
    if (given(v.b) && given(v.c)) {
        if (!(v.c > v.b))
            return Outcome::Impossible;
        v.a = legFrom(v.c, v.b);
    } else if (given(v.a) && given(v.c)) {
        if (!(v.c > v.a))
            return Outcome::Impossible;
        v.b = legFrom(v.c, v.a);
    } else if (given(v.a) && given(v.b)) {
        v.c = hypotenuseFrom(v.a, v.b);
    } else {
        sides = false;
    }
    if (sides) {
        v.angC = angleFromLegs(v.a, v.b);
        v.angB = complement(v.angC);
        return Outcome::Solved;
    }
    if (given(v.angC) && (given(v.c) || given(v.b) || given(v.a))) {
        if (!(v.angC < 90))
            return Outcome::Impossible;
        v.angB = complement(v.angC);
        if (given(v.c)) {
            v.a = single(sinDeg(v.angC) * v.c);
            v.b = legFrom(v.c, v.a);
        } else if (given(v.b)) {
            v.c = single(v.b / sinDeg(v.angB));
            v.a = legFrom(v.c, v.b);
        } else {
            v.b = single(v.a / tanDeg(v.angC));
            v.c = hypotenuseFrom(v.a, v.b);
        }
        return Outcome::Solved;
    }
    if (given(v.angB) && (given(v.a) || given(v.b) || given(v.c))) {
        if (!(v.angB < 90))
            return Outcome::Impossible;
        v.angC = complement(v.angB);
        if (given(v.a)) {
            v.b = single(v.a / tanDeg(v.angC));
            v.c = hypotenuseFrom(v.a, v.b);
        } else if (given(v.b)) {
            v.c = single(v.b / sinDeg(v.angB));
            v.a = legFrom(v.c, v.b);
        } else {
            v.a = single(sinDeg(v.angC) * v.c);
            v.b = single(v.a / tanDeg(v.angC));
        }
        return Outcome::Solved;
    }
    return Outcome::NoCase;
}

TriangleSolution refused(const TriangleTexts& entered, const char* message) {
    return {entered, message};
}

// The sum is taken in double: a single-precision sum near 180 is only good to about
// 0.00002 and would move the third angle's last shown decimal.
float thirdAngle(float first, float second) {
    return single(180 - (double(second) + first));
}

// Two angles leave room for a third only while they add up to less than 180.
bool roomForThird(float first, float second) {
    return double(first) + second < 180;
}

} // namespace

std::string dmsLabel(double degrees) {
    return shown(DegToDms(degrees)) + " dms";
}

TriangleSolution solveRightTriangle(const TriangleTexts& entered, bool dms) {
    TriangleTexts t = entered;
    if (dms)
        convertDmsFields(t);
    Triangle v = readTriangle(t);
    switch (solveRightCase(v)) {
    case Outcome::NoCase:
        return {t, {}};
    case Outcome::Impossible:
        return refused(entered, kNotATriangle);
    case Outcome::Solved:
        break;
    }
    if (!allFinite({v.a, v.b, v.c, v.angB, v.angC}))
        return refused(entered, kTriangleTooLarge);

    t.sideA = shown(v.a);
    t.sideB = shown(v.b);
    t.sideC = shown(v.c);
    t.labelSideA = t.sideA;
    t.labelSideB = t.sideB;
    t.labelSideC = t.sideC;
    t.angleC = shown(v.angC);
    t.angleB = shown(v.angB);
    t.angleA = "90.0 deg";
    // The sketch shows the angles as the fields round them.
    t.labelAngleC = dmsLabel(fieldNumber(t.angleC));
    t.labelAngleB = dmsLabel(fieldNumber(t.angleB));
    return {t, {}};
}

TriangleSolution solveObliqueTriangle(const TriangleTexts& entered, bool dms) {
    TriangleTexts t = entered;
    if (dms)
        convertDmsFields(t);
    const Triangle v = readTriangle(t);

    if (given(v.a) && given(v.angA) && given(v.angB)) {
        if (!roomForThird(v.angA, v.angB))
            return refused(entered, kNotATriangle);
        const float angC = thirdAngle(v.angA, v.angB);
        const float b = single(v.a * sinDeg(v.angB) / sinDeg(v.angA));
        const float c = single(v.a * sinDeg(angC) / sinDeg(v.angA));
        if (!allFinite({v.a, b, c}))
            return refused(entered, kTriangleTooLarge);
        t.sideA = applyPattern(std::string_view(t.sideA), kTrianglePattern);
        t.angleA = applyPattern(std::string_view(t.angleA), kTrianglePattern);
        t.sideB = shown(b);
        t.angleB = applyPattern(std::string_view(t.angleB), kTrianglePattern);
        t.sideC = shown(c);
        t.angleC = shown(angC);
        // The sketch shows the solved triangle, not the names of its parts.
        t.labelSideA = t.sideA;
        t.labelSideB = t.sideB;
        t.labelSideC = t.sideC;
        t.labelAngleA = dmsLabel(v.angA);
        t.labelAngleB = dmsLabel(v.angB);
        t.labelAngleC = dmsLabel(angC);
        return {t, {}};
    }

    // Two angles give the third; the sides are left as they are.
    float angA = v.angA, angB = v.angB, angC = v.angC;
    if (given(angA) && given(angB)) {
        if (!roomForThird(angA, angB))
            return refused(entered, kNotATriangle);
        angC = thirdAngle(angA, angB);
        t.angleC = shown(angC);
    } else if (given(angA) && given(angC)) {
        if (!roomForThird(angA, angC))
            return refused(entered, kNotATriangle);
        angB = thirdAngle(angA, angC);
        t.angleB = shown(angB);
    } else if (given(angB) && given(angC)) {
        if (!roomForThird(angB, angC))
            return refused(entered, kNotATriangle);
        angA = thirdAngle(angB, angC);
        t.angleA = shown(angA);
    } else {
        return {t, {}};
    }
    t.labelAngleA = dmsLabel(angA);
    t.labelAngleB = dmsLabel(angB);
    t.labelAngleC = dmsLabel(angC);
    return {t, {}};
}

namespace {

// R mod m as the block selection takes it: R rounded to a whole number, halves to
// even, then the remainder with the sign of R.
double wholeRemainder(double r, double m) {
    return std::fmod(std::nearbyint(r), m);
}

constexpr double kRiser = 2000;

} // namespace

BlockStack selectBlocks(double r) {
    BlockStack stack;
    if (r < 1000) {
        r += kRiser;
        stack.riser = true;
    }
    if (wholeRemainder(r, 10) != 0) {
        stack.b1 = 1000 + wholeRemainder(r, 10);
        r -= stack.b1;
    }
    if (wholeRemainder(r, 1000) != 0) {
        stack.b2 = 1000 + wholeRemainder(r, 1000);
        if (stack.b2 > 1500)
            stack.b2 -= 500;
        r -= stack.b2;
    }
    if (r < 0 && !stack.riser) {
        r += kRiser;
        stack.riser = true;
    }
    stack.b4 = r - wholeRemainder(r, 10000);
    stack.b3 = r - stack.b4;
    return stack;
}

std::vector<std::string> listedBlocks(const BlockStack& stack) {
    std::vector<std::string> entries;
    const auto add = [&entries](double size) {
        entries.push_back(applyPattern(size / 10000, std::string("  ") + kTrianglePattern));
    };
    if (stack.b1 / 10000 > 0)
        add(stack.b1);
    if (stack.b2 / 10000 > 0)
        add(stack.b2);
    if (stack.b3 / 10000 > 0)
        add(stack.b3);
    // The whole-inch part may be a rounding residue, well under a block. The set has
    // one each of the 1, 2, 3 and 4 inch blocks, which a 10 inch bar may all need.
    if (stack.b4 / 10000 >= 0.1) {
        double inches = std::nearbyint(stack.b4 / 10000);
        for (const double block : {4.0, 3.0, 2.0, 1.0})
            if (inches >= block)
                add(block * 10000), inches -= block;
    }
    return entries;
}

MetricStack selectMetricBlocks(double micrometres) {
    // The set steps by 5 µm (the 1.005 block); a height between is rounded to it.
    double r = std::nearbyint(micrometres / 5) * 5;
    MetricStack stack;
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<double> blocks;
        double left = r;
        if (std::fmod(left, 10) != 0) // the third decimal: 1.005
            blocks.push_back(1005), left -= 1005;
        if (const double hundredths = std::fmod(left, 500); hundredths != 0) // 1.01 to 1.49
            blocks.push_back(1000 + hundredths), left -= 1000 + hundredths;
        if (const double halves = std::fmod(left, 25000); halves > 0) // 0.5 to 24.5
            blocks.push_back(halves), left -= halves;
        // What is left is whole 25s, from the 25, 50, 75 and 100 mm blocks.
        for (const double big : {100000.0, 75000.0, 50000.0, 25000.0})
            if (left >= big)
                blocks.push_back(big), left -= big;
        if (left == 0) {
            std::sort(blocks.begin(), blocks.end());
            stack.blocks = std::move(blocks);
            return stack;
        }
        // Too low for the set, or beyond its big blocks: a 5 mm riser under the stack
        // makes a low height reachable; a height the set cannot reach has no stack.
        r += 5000;
        stack.riser = true;
    }
    return {};
}

const std::vector<SineBarSize>& sineBarSizes(LengthUnit unit) {
    static const std::vector<SineBarSize> inches = {{5, "5 in", "5 inch"},
                                                    {10, "10 in", "10 inch"}};
    static const std::vector<SineBarSize> millimetres = {{100, "100 mm", "100 mm"},
                                                         {200, "200 mm", "200 mm"}};
    return unit == LengthUnit::Millimetre ? millimetres : inches;
}

SineBar sineBar(std::string_view angleCText, const SineBarSize& size, LengthUnit unit) {
    const double angle = fieldNumber(angleCText);
    SineBar bar;
    bar.name = size.name;
    // A sine bar stands between flat and upright; outside that no stack makes it.
    if (angle < 0 || angle >= 90) {
        bar.message = std::string(" A ") + size.name + " Sine Bar Cannot be Set to " +
                      applyPattern(angle, "##,##0.0000") + " deg ";
        return bar;
    }
    const double height = size.length * std::sin(angle * (4 * std::atan(1.0) / 180));
    if (unit == LengthUnit::Millimetre) {
        bar.height = applyPattern(height, " ###.000");
        const MetricStack stack = selectMetricBlocks(height * 1000);
        for (const double block : stack.blocks)
            bar.blocks.push_back(applyPattern(block / 1000, "   ##0.000 "));
        bar.riser = stack.riser;
        bar.riserNote = kMetricRiserNote;
        return bar;
    }
    bar.height = applyPattern(height, " ###.00000");
    const BlockStack stack = selectBlocks(height * 10000);
    bar.blocks = listedBlocks(stack);
    bar.riser = stack.riser;
    bar.riserNote = kRiserNote;
    return bar;
}

Report rightTriangleReport(const TriangleTexts& shown, const SineBar& bar) {
    Report report;
    report.blankLines(2).font(14, true, true);
    report.at(30, "Right Angle Triangle Solutions").endLine();
    report.font(12, false, false).blankLines(3);

    report.line(6, 1.5, 6, 3).line(6, 3, 2, 3).line(2, 3, 6, 1.5);
    report.textAt(4, 3.1, shown.sideB);
    report.textAt(1.25, 3.1, shown.angleC + " deg");
    report.textAt(1.15, 3.325, "( " + shown.labelAngleC + " )");
    report.textAt(6.1, 2.95, "90 deg");
    report.textAt(6.1, 2.25, shown.sideA);
    report.textAt(6.1, 1.325, shown.angleB + " deg");
    report.textAt(6.1, 1.55, "( " + shown.labelAngleB + " )");
    report.textAt(3.315, 2.125, shown.sideC);
    report.endLine();

    if (!bar.blocks.empty()) {
        // An empty line placed below the sketch brings the text under it.
        report.textAt(1.25, 3.5, "");
        report
            .at(20, "The Height for a " + bar.name + " Sine Bar at " + shown.labelAngleC +
                        " is :-  " + bar.height)
            .endLine();
        report.at(20, "The Blocks are :-  ");
        for (const std::string& block : bar.blocks)
            report.at(35, block).endLine();
        if (bar.riser)
            report.at(35, bar.riserNote).endLine();
    }
    return report.finish();
}

namespace {

using Field = TrianglesCalculator::Field;

constexpr const char* kFieldNames[] = {"txtsidea",  "txtsideb",  "txtsidec",
                                       "txtanglea", "txtangleb", "txtanglec"};
constexpr const char* kLabelNames[] = {"pctlblsa", "pctlblsb", "pctlblsc",
                                       "pctlblaa", "pctlblab", "pctlblac"};
constexpr const char* kFirstLabels[] = {" Side A ",  " Side B ",  " Side C ",
                                        " Angle A ", " Angle B ", " Angle C "};

// Where each field's and label's texts travel to and from the solver.
std::string TriangleFields::*const kFieldTexts[] = {
    &TriangleFields::sideA,  &TriangleFields::sideB,  &TriangleFields::sideC,
    &TriangleFields::angleA, &TriangleFields::angleB, &TriangleFields::angleC};
std::string TriangleTexts::*const kSolvedTexts[] = {&TriangleTexts::sideA,  &TriangleTexts::sideB,
                                                    &TriangleTexts::sideC,  &TriangleTexts::angleA,
                                                    &TriangleTexts::angleB, &TriangleTexts::angleC};
std::string TriangleTexts::*const kSolvedLabels[] = {
    &TriangleTexts::labelSideA,  &TriangleTexts::labelSideB,  &TriangleTexts::labelSideC,
    &TriangleTexts::labelAngleA, &TriangleTexts::labelAngleB, &TriangleTexts::labelAngleC};

int slotOf(Field field) {
    return static_cast<int>(field);
}

} // namespace

TriangleMode triangleModeFor(std::string_view command) {
    return command == "mnutrigobliqe" ? TriangleMode::Oblique : TriangleMode::RightAngle;
}

TrianglesCalculator::TrianglesCalculator(LengthUnit unit) : unit_(unit) {
    std::copy(std::begin(kFirstLabels), std::end(kFirstLabels), labels_.begin());
}

Reply TrianglesCalculator::start() const {
    Reply reply;
    reply.caption(kRightTriangleTitle);
    for (int slot = 0; slot < 6; ++slot)
        reply.text(kLabelNames[slot], labels_[static_cast<size_t>(slot)]);
    return reply;
}

Reply TrianglesCalculator::prepare(TriangleMode mode) {
    mode_ = mode;
    blocksShown_ = false;
    const bool right = mode == TriangleMode::RightAngle;
    labels_[slotOf(Field::AngleA)] = right ? " 90 deg " : " Angle A ";
    return sineBarList()
        .show("cbosinebar", right)
        .show("Frame3D3", false)
        .text(kFieldNames[slotOf(Field::AngleA)], right ? " 90 Deg" : "")
        .text(kLabelNames[slotOf(Field::AngleA)], labels_[slotOf(Field::AngleA)])
        .caption(right ? kRightTriangleTitle : kObliqueTriangleTitle);
}

TrianglesCalculator::Field TrianglesCalculator::afterSideC() const {
    return mode_ == TriangleMode::RightAngle ? Field::AngleB : Field::AngleA;
}

Reply TrianglesCalculator::enter(Field field) const {
    return Reply().color(kLabelNames[slotOf(field)], kReplyRed);
}

Reply TrianglesCalculator::leave(Field field, const TriangleFields& texts, bool dms) {
    const int slot = slotOf(field);
    Reply reply;
    reply.color(kLabelNames[slot], kReplyBlack);
    // The sides are lengths, which may be typed in another unit; the angles are not.
    const bool side = field == Field::SideA || field == Field::SideB || field == Field::SideC;
    const LengthUnit unit = side ? unit_ : LengthUnit::None;
    reply.statusOf(readField(texts.*kFieldTexts[slot], unit).reason);
    if (field == Field::AngleC) {
        TriangleFields now = texts;
        now.angleC = leftFieldText(texts.angleC, true, kTrianglePattern);
        reply.text(kFieldNames[slot], now.angleC);
        if (mode_ == TriangleMode::RightAngle)
            reply.show("cmd5sine");
        return reply.then(calculate(now, dms));
    }
    const std::string& text = texts.*kFieldTexts[slot];
    if (!text.empty()) {
        labels_[slot] = leftFieldText(text, true, kTrianglePattern, unit);
        reply.text(kFieldNames[slot], labels_[slot]).text(kLabelNames[slot], labels_[slot]);
    }
    if (field == Field::SideC)
        reply.focusOn(kFieldNames[slotOf(afterSideC())]);
    return reply;
}

TriangleTexts TrianglesCalculator::withLabels(const TriangleFields& texts) const {
    TriangleTexts t;
    for (int slot = 0; slot < 6; ++slot) {
        t.*kSolvedTexts[slot] = texts.*kFieldTexts[slot];
        t.*kSolvedLabels[slot] = labels_[static_cast<size_t>(slot)];
    }
    return t;
}

Reply TrianglesCalculator::calculate(const TriangleFields& texts, bool dms) {
    const TriangleTexts entered = withLabels(texts);
    const TriangleSolution solution = mode_ == TriangleMode::RightAngle
                                          ? solveRightTriangle(entered, dms)
                                          : solveObliqueTriangle(entered, dms);
    Reply reply;
    if (!solution.message.empty()) {
        reply.say({solution.message, kTriangleMessageTitle});
    } else {
        for (int slot = 0; slot < 6; ++slot) {
            labels_[static_cast<size_t>(slot)] = solution.texts.*kSolvedLabels[slot];
            reply.text(kFieldNames[slot], solution.texts.*kSolvedTexts[slot])
                .text(kLabelNames[slot], labels_[static_cast<size_t>(slot)]);
        }
    }
    return reply.enable("cmdprint").focusOn("cmdclear");
}

Reply TrianglesCalculator::chooseUnits() const {
    return Reply().focusOn(kFieldNames[slotOf(Field::SideA)]);
}

Reply TrianglesCalculator::sineBar(std::string_view angleC) {
    const auto& sizes = sineBarSizes(unit_);
    SineBar bar = qm::sineBar(angleC, sizes[static_cast<std::size_t>(sineBarIndex_)], unit_);
    if (!bar.message.empty())
        return Reply().say({bar.message, kTriangleMessageTitle});
    bar_ = std::move(bar);
    blocksShown_ = true;
    return Reply()
        .show("cmd5sine")
        .show("Frame3D3")
        .text("lbl5sin", bar_.height)
        .list("lstblocks", bar_.blocks)
        .text("lblriser", bar_.riser ? bar_.riserNote : "")
        .focusOn("cmdclear");
}

Reply TrianglesCalculator::sineBarList() {
    sineBarIndex_ = 0;
    listedUnit_ = unit_;
    std::vector<std::string> captions;
    for (const SineBarSize& size : sineBarSizes(unit_))
        captions.emplace_back(size.caption);
    return Reply()
        .list("cbosinebar", std::move(captions))
        .choose("cbosinebar", 0)
        .text("cmd5sine", std::string(sineBarSizes(unit_)[0].caption) + " Sine");
}

Reply TrianglesCalculator::chooseSineBar(int index) {
    const auto& sizes = sineBarSizes(unit_);
    if (index < 0 || index >= static_cast<int>(sizes.size()) || index == sineBarIndex_)
        return {};
    sineBarIndex_ = index;
    blocksShown_ = false;
    return Reply()
        .text("cmd5sine", std::string(sizes[static_cast<std::size_t>(index)].caption) + " Sine")
        .show("Frame3D3", false);
}

Reply TrianglesCalculator::clear() {
    blocksShown_ = false;
    // The bars on offer change with the unit; otherwise the one chosen stays.
    Reply reply = listedUnit_ == unit_ ? Reply() : sineBarList();
    for (const char* name : kFieldNames)
        reply.text(name, "");
    reply.show("Frame3D3", false).show("cmd5sine", false);
    const auto label = [&](Field field, const char* text) {
        labels_[slotOf(field)] = text;
        reply.text(kLabelNames[slotOf(field)], text);
    };
    label(Field::SideA, "Side A");
    label(Field::SideB, "Side B");
    label(Field::SideC, "Side C");
    if (mode_ == TriangleMode::RightAngle) {
        // The height of the last sine bar stays; its blocks go.
        bar_.blocks.clear();
        bar_.riser = false;
        reply.text(kFieldNames[slotOf(Field::AngleA)], "90 deg")
            .list("lstblocks", {})
            .text("lblriser", "");
    } else {
        label(Field::AngleA, "Angle A");
    }
    label(Field::AngleB, "Angle B");
    label(Field::AngleC, "Angle C");
    return reply.enable("cmdprint", false).focusOn(kFieldNames[slotOf(Field::SideA)]);
}

Report TrianglesCalculator::report(const TriangleFields& texts) const {
    return rightTriangleReport(withLabels(texts), bar_);
}

} // namespace qm
