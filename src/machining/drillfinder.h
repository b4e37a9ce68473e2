#pragma once

#include "common/reply.h"
#include "machining/drills.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The drill finder behind its tab: it holds the drill table, the drill the list
// shows, the nearest drill last found, the point depth shown and the search the user
// set up. The point angle comes with the acts that need it, as the field holds it.
class DrillFinder {
public:
    enum class Search { ByDiameter, ByName, ByMillimetres };

    static constexpr const char* kTitle = "Drill Finder";

    // In millimetres the nearest drill is looked for among the metric drills first and
    // the point depth is written in mm with inches beside.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // The table as read from the drill file; the first drill is shown.
    Reply takeDrills(std::vector<DrillRecord> drills, std::string_view angle);
    // A drill chosen in the list: its designation, the nearest drill on the tap-drill
    // tab and the point depth follow.
    Reply choose(int index, std::string_view angle);
    // The drill nearest to `inches`; on a tie the one found before stays.
    Reply chooseNearest(double inches, std::string_view angle);
    // The point angle typed or left.
    Reply angleTyped(std::string_view angle);
    Reply angleLeft(std::string_view angle) { return choose(current_, angle); }

    Reply toggleSearch(bool on);
    Reply chooseSearch(Search search);
    // Enter in the entry goes on to the Search button while it is showing.
    Reply entryEntered() const;
    Reply search(std::string_view entry, std::string_view angle);

    // The tab is shown: the list takes the focus and there is nothing to print.
    Reply shown() const;
    // The tap drill gave no size: the nearest drill is blank until the next choice.
    Reply forgetNearest();

    int current() const { return current_; }
    // The chosen drill's diameter as the list shows it; empty with no drill chosen.
    std::string diameter() const;
    const std::string& nearestName() const { return nearestName_; }
    const std::string& pointDepth() const { return pointDepth_; }
    Search searchMode() const { return search_; }
    bool searching() const { return searching_; }

private:
    Reply searchDone(Reply reply) const;

    LengthUnit unit_ = LengthUnit::Inch;
    std::vector<DrillRecord> drills_;
    int current_ = -1;
    int best_ = 0; // the drill the last search chose, kept for an empty table
    std::string nearestName_;
    std::string pointDepth_;
    Search search_ = Search::ByDiameter;
    bool searching_ = false;
};

} // namespace qm
