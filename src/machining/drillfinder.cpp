#include "machining/drillfinder.h"

#include "common/entrytext.h"

#include <utility>

namespace qm {

namespace {

constexpr const char* kList = "cbodia";
constexpr const char* kEntry = "txtsize";
constexpr const char* kEntryCaption = "lbldrillnumber";
constexpr const char* kMillimetreLine = "lblmm2in";
constexpr const char* kNamePrompt = "Drill Number - Letter : ";
constexpr const char* kSearchPrompts[] = {
    "Enter Dia : ", "Enter Letter or Number : ", "Enter MM Drill Size : "};
constexpr const char* kOptions[] = {"optdia(0)", "optdia(1)", "optdia(2)"};

} // namespace

Reply DrillFinder::takeDrills(std::vector<DrillRecord> drills, std::string_view angle) {
    drills_ = std::move(drills);
    current_ = drills_.empty() ? -1 : 0;
    std::vector<std::string> diameters;
    diameters.reserve(drills_.size());
    for (const DrillRecord& drill : drills_)
        diameters.push_back(drill.DrillDia);
    return Reply().list(kList, std::move(diameters)).then(choose(0, angle));
}

Reply DrillFinder::choose(int index, std::string_view angle) {
    if (index < 0 || index >= static_cast<int>(drills_.size()))
        return {};
    current_ = index;
    nearestName_ = drills_[static_cast<std::size_t>(index)].DrillName;
    return Reply()
        .choose(kList, index)
        .text(kEntry, nearestName_)
        .text("lblneardrill", nearestName_)
        .then(angleTyped(angle));
}

Reply DrillFinder::chooseNearest(double inches, std::string_view angle) {
    best_ = nearestDrill(drills_, inches, best_, unit_ == LengthUnit::Millimetre);
    return choose(best_, angle);
}

std::string DrillFinder::diameter() const {
    return current_ >= 0 && current_ < static_cast<int>(drills_.size())
               ? drills_[static_cast<std::size_t>(current_)].DrillDia
               : std::string();
}

Reply DrillFinder::angleTyped(std::string_view angle) {
    Reply reply;
    // An emptied angle leaves the depth shown before.
    if (std::optional<std::string> depth = pointDepthText(angle, diameter(), unit_)) {
        pointDepth_ = std::move(*depth);
        reply.text("lblpoint", pointDepth_);
    }
    return reply;
}

Reply DrillFinder::toggleSearch(bool on) {
    searching_ = on;
    Reply reply;
    reply.color("chkSearch", on ? kReplyRed : kReplyBlack).show("frame3d1", on);
    // The prompt asks for a diameter whichever search is set up.
    if (on)
        return reply.text(kEntryCaption, kSearchPrompts[0]).focusAsUser(kEntry);
    return reply.text(kEntryCaption, kNamePrompt).show(kMillimetreLine, false);
}

Reply DrillFinder::chooseSearch(Search search) {
    search_ = search;
    const int chosen = static_cast<int>(search);
    Reply reply;
    for (int i = 0; i < 3; ++i)
        reply.color(kOptions[i], i == chosen ? kReplyRed : kReplyBlack);
    reply.text(kEntryCaption, kSearchPrompts[chosen]);
    if (search != Search::ByMillimetres)
        reply.show(kMillimetreLine, false);
    return reply.focusAsUser(kEntry);
}

Reply DrillFinder::entryEntered() const {
    return searching_ ? Reply().focusAsUser("cmdsearch") : Reply();
}

Reply DrillFinder::search(std::string_view entry, std::string_view angle) {
    Reply reply;
    if (search_ == Search::ByMillimetres)
        reply.text(kMillimetreLine, millimetreLine(fieldNumber(entry))).show(kMillimetreLine);
    if (search_ == Search::ByName) {
        const std::string name = upperCased(entry);
        reply.text(kEntry, name);
        return searchDone(reply.then(choose(drillNamed(drills_, name), angle)));
    }
    const std::optional<double> value = searchNumber(entry);
    if (!value)
        return reply.say({" Enter Numbers only!", "Check your Entry !"}).focusAsUser(kEntry);
    const double inches = search_ == Search::ByMillimetres ? *value / 25.4 : *value;
    return searchDone(reply.then(chooseNearest(inches, angle)));
}

Reply DrillFinder::searchDone(Reply reply) const {
    return reply.text(kEntryCaption, kNamePrompt).focusAsUser(kList);
}

Reply DrillFinder::shown() const {
    return Reply().caption(kTitle).enable("cmdprint", false).focusAsUser(kList);
}

Reply DrillFinder::forgetNearest() {
    nearestName_.clear();
    return Reply().text("lblneardrill", "");
}

} // namespace qm
