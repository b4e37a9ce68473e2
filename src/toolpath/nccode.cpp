#include "toolpath/nccode.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "toolpath/fieldtext.h"

#include <cmath>

namespace qm {

namespace {

constexpr const char* kCoordinateWord = "0.0000";
constexpr const char* kFeedWord = "0.0";

constexpr const char* kProgram = "txtprogram";
constexpr const char* kPeck = "txtpeck";
constexpr const char* kPeckCaption = "lblpeck";
constexpr const char* kDepth = "txtdepth";
constexpr const char* kFeed = "txtfeed";
constexpr const char* kRPlane = "txtrplane";

Message refusal(const char* text) {
    return {text, kNcMessageTitle, Message::Buttons::Ok, Message::Icon::Warning};
}

// A field's number, or nothing when the field holds none.
std::optional<double> numberIn(std::string_view text) {
    const FieldReading reading = readField(text);
    if (!reading.valid || !std::isfinite(reading.value))
        return std::nullopt;
    return reading.value;
}

std::string word(char letter, double value, const char* pattern) {
    return letter + applyPattern(value, pattern);
}

} // namespace

const char* cycleCode(DrillCycle cycle) {
    switch (cycle) {
    case DrillCycle::Peck:
        return "G83";
    case DrillCycle::ChipBreak:
        return "G73";
    case DrillCycle::Drill:
        break;
    }
    return "G81";
}

const char* cycleCaption(DrillCycle cycle) {
    switch (cycle) {
    case DrillCycle::Peck:
        return "G83 Peck";
    case DrillCycle::ChipBreak:
        return "G73 Chip Break";
    case DrillCycle::Drill:
        break;
    }
    return "G81 Drill";
}

bool cycleTakesPeck(DrillCycle cycle) {
    return cycle != DrillCycle::Drill;
}

std::string programStart(LengthUnit unit) {
    return unit == LengthUnit::Inch ? "G90 G17 G20" : "G90 G17 G21";
}

DrillProgram drillingProgram(DrillCycle cycle, const DrillCycleFields& fields,
                             const std::vector<HoleText>& holes, LengthUnit unit) {
    if (holes.empty())
        return {kNoHoles, {}};
    const auto depth = numberIn(fields.depth);
    if (!depth)
        return {kBadDepth, {}};
    const auto rPlane = numberIn(fields.rPlane);
    if (!rPlane)
        return {kBadRPlane, {}};
    // The tool feeds down from R to Z: an R at or below Z drills nothing.
    if (*rPlane <= *depth)
        return {kRBelowDepth, {}};
    const auto feed = numberIn(fields.feed);
    if (!feed || *feed <= 0)
        return {kBadFeed, {}};
    std::optional<double> peck;
    if (cycleTakesPeck(cycle)) {
        peck = numberIn(fields.peck);
        if (!peck || *peck <= 0)
            return {kBadPeck, {}};
    }

    DrillProgram program;
    program.lines.push_back(programStart(unit));
    std::string first = cycleCode(cycle);
    first += " X" + wordNumber(holes.front().x) + " Y" + wordNumber(holes.front().y);
    first += " " + word('Z', *depth, kCoordinateWord);
    first += " " + word('R', *rPlane, kCoordinateWord);
    if (peck)
        first += " " + word('Q', *peck, kCoordinateWord);
    first += " " + word('F', *feed, kFeedWord);
    program.lines.push_back(first);
    for (std::size_t i = 1; i < holes.size(); ++i)
        program.lines.push_back("X" + wordNumber(holes[i].x) + " Y" + wordNumber(holes[i].y));
    program.lines.push_back("G80");
    return program;
}

std::string programText(const std::vector<std::string>& lines, bool lastLineEnds) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    if (lastLineEnds && !lines.empty())
        text += "\r\n";
    return text;
}

DrilledPattern drilledPattern(const BoltHolePattern& pattern, const BoltHoleFields& fields) {
    DrilledPattern drilled;
    if (!pattern.ok)
        return drilled;
    drilled.centreX = fieldNumber(fields.xCentre);
    drilled.centreY = fieldNumber(fields.yCentre);
    drilled.radius = std::abs(pattern.radius);
    for (const BoltHole& hole : pattern.holes) {
        drilled.texts.push_back({hole.xText, hole.yText});
        drilled.points.push_back({hole.x, hole.y});
    }
    return drilled;
}

Reply NcCodeCalculator::takePattern(DrilledPattern pattern) {
    pattern_ = std::move(pattern);
    program_.clear();
    return Reply().text(kProgram, "");
}

Reply NcCodeCalculator::reset() {
    program_.clear();
    return chooseCycle(DrillCycle::Drill).check("optCycle(0)").text(kProgram, "").focusOn(kDepth);
}

Reply NcCodeCalculator::chooseCycle(DrillCycle cycle) {
    cycle_ = cycle;
    const bool peck = cycleTakesPeck(cycle);
    return Reply().enable(kPeck, peck).enable(kPeckCaption, peck);
}

Reply NcCodeCalculator::generate(const Fields& fields) {
    const DrillProgram program = drillingProgram(cycle_, fields.cycle, pattern_.texts, unit_);
    if (program.refusal) {
        program_.clear();
        Reply reply;
        reply.text(kProgram, "").say(refusal(program.refusal));
        // Compared as texts: a literal's address is not the same in every unit.
        const std::string_view why = program.refusal;
        const char* field = why == kBadDepth || why == kRBelowDepth ? kDepth
                            : why == kBadRPlane                     ? kRPlane
                            : why == kBadFeed                       ? kFeed
                            : why == kBadPeck                       ? kPeck
                                                                    : "";
        if (*field)
            reply.focusOn(field).selectAll(field);
        return reply;
    }
    program_ = program.lines;
    // The box shows one block a line; the clipboard and the file get CR LF.
    std::string shown;
    for (std::size_t i = 0; i < program_.size(); ++i)
        shown += (i == 0 ? "" : "\n") + program_[i];
    return Reply().text(kProgram, shown);
}

Reply NcCodeCalculator::saveFailed(std::string_view why) const {
    return Reply().say({" " + std::string(why) + " ", kSaveFailedTitle, Message::Buttons::Ok,
                        Message::Icon::Critical});
}

Reply NcCodeCalculator::refuseDrawing(std::string_view drill) const {
    if (pattern_.texts.empty())
        return Reply().say(refusal(kNoHoles));
    const auto size = numberIn(drill);
    if (!size || *size <= 0)
        return Reply().say(refusal(kBadDrill)).focusOn("txtdrill").selectAll("txtdrill");
    return {};
}

} // namespace qm
