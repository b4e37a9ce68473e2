#pragma once

#include "common/lengthunit.h"
#include "common/reply.h"
#include "toolpath/bolthole.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The canned cycles a hole pattern is drilled with.
enum class DrillCycle { Drill, Peck, ChipBreak };

// The code and caption of a cycle: "G81", "G81 Drill".
const char* cycleCode(DrillCycle cycle);
const char* cycleCaption(DrillCycle cycle);
// Whether the cycle takes a peck depth Q.
bool cycleTakesPeck(DrillCycle cycle);

// The texts of the cycle's fields, as typed.
struct DrillCycleFields {
    std::string depth;  // Z
    std::string rPlane; // R
    std::string feed;   // F
    std::string peck;   // Q, read by the pecking cycles only
};

// One hole as the grid shows it.
struct HoleText {
    std::string x;
    std::string y;
};

// One hole's place, for the drawing.
struct HolePoint {
    double x = 0;
    double y = 0;
};

// What the NC code dialog is given of a bolt-hole pattern.
struct DrilledPattern {
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
    std::vector<HoleText> texts;
    std::vector<HolePoint> points;
};

// The holes of a calculated pattern, its centre read from the fields it came from.
DrilledPattern drilledPattern(const BoltHolePattern& pattern, const BoltHoleFields& fields);

struct DrillProgram {
    const char* refusal = nullptr; // why no program can be written
    std::vector<std::string> lines;
};

// The start of a program in absolute co-ordinates on the XY plane, in `unit` (G20 for
// inches, G21 for millimetres).
std::string programStart(LengthUnit unit);

// The block list that drills every hole with the cycle: the program start, the first
// hole with the cycle's words, each further hole as its X and Y, then G80.
DrillProgram drillingProgram(DrillCycle cycle, const DrillCycleFields& fields,
                             const std::vector<HoleText>& holes, LengthUnit unit);

// The text of a block list: lines joined by CR LF, with one after the last when
// `lastLineEnds` (a file), without it for the clipboard.
std::string programText(const std::vector<std::string>& lines, bool lastLineEnds);

// The NC code dialog of the bolt-hole window behind its controls: the cycle chosen with
// "optCycle(0)" to "optCycle(2)", the fields "txtdepth", "txtrplane", "txtfeed",
// "txtpeck" and "txtdrill" (the drill diameter of the drawing), and the block list in
// "txtprogram". It keeps the holes it was given and the last program written.
class NcCodeCalculator {
public:
    struct Fields {
        DrillCycleFields cycle;
        std::string drill;
    };

    explicit NcCodeCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}

    // The pattern of the bolt-hole grid; the program shown is emptied.
    Reply takePattern(DrilledPattern pattern);
    // The form as it opens: G81 chosen, the peck field shut off.
    Reply reset();
    Reply chooseCycle(DrillCycle cycle);
    // The block list for the fields, or the message why there is none.
    Reply generate(const Fields& fields);
    // A save that failed says why; the old file is whole.
    Reply saveFailed(std::string_view why) const;
    // Save DXF reads the drill diameter: the message (and the field to mend) when there
    // is no drawing to save; an empty reply when there is.
    Reply refuseDrawing(std::string_view drill) const;

    DrillCycle cycle() const { return cycle_; }
    LengthUnit unit() const { return unit_; }
    const DrilledPattern& pattern() const { return pattern_; }
    // The last program written; empty before one is or after the holes changed.
    const std::vector<std::string>& program() const { return program_; }

private:
    LengthUnit unit_;
    DrillCycle cycle_ = DrillCycle::Drill;
    DrilledPattern pattern_;
    std::vector<std::string> program_;
};

inline constexpr const char* kNcTitle = "NC Code";
inline constexpr const char* kNcMessageTitle = "Wait a Minute !";
inline constexpr const char* kNoHoles = " There Are No Holes : Calculate The Pattern First ";
inline constexpr const char* kSaveFailedTitle = "File Not Saved";
inline constexpr const char* kBadDepth = " The Depth Z Is Not a Number ";
inline constexpr const char* kBadRPlane = " The R Plane Is Not a Number ";
inline constexpr const char* kRBelowDepth = " The R Plane Must Lie Above The Depth Z ";
inline constexpr const char* kBadFeed = " The Feed F Must Be a Number Above 0 ";
inline constexpr const char* kBadPeck = " The Peck Q Must Be a Number Above 0 ";
inline constexpr const char* kBadDrill = " The Drill Diameter Must Be a Number Above 0 ";

} // namespace qm
