#include "shell/helpcontext.h"

#include <array>
#include <utility>

namespace qm {

int helpContextForTitle(const QString& title) {
    static const std::array<std::pair<const char*, int>, 25> kTopics = {{
        {"Bolt Holes", 6120},
        {"Drill Out a Slug", 6120},
        {"Centres", 2060},
        {"Chamfers", 2070},
        {"Screw Heads", 2080},
        {"Two Lines Intersect", 6360},
        {"3 Wire Thread Measurement", 5880},
        {"Chords", 6240},
        {"Unit Conversions", 2020},
        {"Corner Tangents", 6480},
        {"Material Speed Feed Editor", 3911},
        {"Weight of Bar(s)", 2040},
        {"Bar Dia For N Sided Regular Polygon", 2050},
        {"Speeds & Feeds", 4070},
        {"Tap Drills", 5860},
        {"Drill Finder", 5870},
        {"Right Angle Triangles", 7520},
        {"3 Point Circle", 7521},
        {"I & J Centres", 7530},
        {"Thread Milling Feeds", 4140},
        {"Cutting Data", 4150},
        {"Line Extended", 6130},
        {"Number of Bars Required", 2030},
        // The titles these two windows actually carry.
        {"Number of Bars?", 2030},
        {"Drill Out Centre", 6120},
    }};
    for (const auto& [topicTitle, context] : kTopics)
        if (title == QLatin1String(topicTitle))
            return context;
    return 500;
}

} // namespace qm
