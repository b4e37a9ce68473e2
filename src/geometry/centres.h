#pragma once

#include "common/numberformat.h"

#include "common/datafile.h"
#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One size of combined centre drill, its texts as the size list shows them: the body
// and pilot diameters, and the length from the point to where the 60 degree cone
// starts (the pilot and its 118 degree point).
struct CentreDrill {
    const char* size;
    const char* body;
    const char* drill;
    const char* length;
};

// The #1 to #8 sizes in inches; in millimetres the ISO 866 form A sizes 1 to 6.3.
const std::vector<CentreDrill>& centreDrills(LengthUnit unit = LengthUnit::Inch);

// How deep to feed a centre drill of size `size` (0 to 7) for a chamfer of the
// diameter typed, and the chamfer as the sketch shows it, both under kLengthPattern.
// The depth is empty when it cannot be worked out.
struct CentreDepth {
    std::string depth;
    std::string chamfer;
};

CentreDepth centreDrillDepth(int size, std::string_view chamferText,
                             LengthUnit unit = LengthUnit::Inch);

// A length field's text once left, and the angle field's text once the countersink
// diameter changes.
std::string lengthText(std::string_view text, LengthUnit unit = LengthUnit::Inch);
std::string countersinkAngleText(std::string_view text);

enum class ChamferFit { Fits, TooLarge, TooSmall };

// Whether the chamfer lies between the drill and the body diameter of the size
// (either end included).
ChamferFit checkChamfer(int size, std::string_view chamferText, LengthUnit unit = LengthUnit::Inch);

// The results of the countersink tab for a change of angle or diameter; a value
// that cannot be worked out is left out and its field keeps what it showed.
struct CountersinkResult {
    std::optional<std::string> depth;   // kLengthPattern
    std::optional<std::string> ballDia; // the gauge ball that touches half way down
    std::optional<std::string> height;  // of the ball's top above the work face
};

CountersinkResult solveCountersink(std::string_view holeText, std::string_view sinkText,
                                   std::string_view angleText, LengthUnit unit = LengthUnit::Inch);

enum class BallFit { Fits, TooSmall, TooLarge, NoCone };

// A gauge ball typed by the user, sitting in the countersink.
struct BallResult {
    BallFit fit = BallFit::NoCone;
    std::string ballDia;     // kLengthPattern
    std::string height;      // kLengthPattern
    std::string heightLabel; // "##0.0000"
    float contactDia = 0;    // diameter of the circle where ball and cone touch
};

BallResult solveTypedBall(std::string_view holeText, std::string_view sinkText,
                          std::string_view angleText, std::string_view ballText,
                          LengthUnit unit = LengthUnit::Inch);

// What the window says about a ball that does not fit; empty for one that does.
std::string ballFitMessage(BallFit fit);

// One entry of the screw-head list: its name and the five values it shows.
struct ScrewHead {
    std::string name;
    std::array<std::string, 5> values; // screw dia, flat-head dia and height, head dia and height
};

std::vector<ScrewHead> screwHeads(const std::vector<Record>& records);

// Metric sizes (names beginning with "M") have 90 degree flat heads, the rest 82.
std::string flatHeadAngleCaption(std::string_view name);

// The three tabs of the centres window, in their order.
enum class CentresTab { CentreDrills, Countersinks, ScrewHeads };

// The tab a menu command opens the window at.
CentresTab centresTabFor(std::string_view command);

// The texts of the countersink tab's fields.
struct CountersinkFields {
    std::string hole;
    std::string sink;
    std::string angle;
    std::string depth;
    std::string ball;
    std::string height;
};

// The countersink report: the entries and the gauge ball.
Report chamferReport(const CountersinkFields& texts);

// The centres calculator behind its window: it takes the field texts and the chosen
// sizes with each act and answers with what the window shows. It keeps the tab shown,
// the screw heads of the table and whether the gauge ball is drawn.
class CentresCalculator {
public:
    enum class Field { Chamfer, Hole, Sink };

    // `unit`: the unit the sizes are in, the one the user works in.
    explicit CentresCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear: the centre drills and the
    // countersink's first angle (82 degrees in inches, 90 in millimetres) follow it.
    Reply useUnit(LengthUnit unit);

    // The size lists, the first of each chosen, from the screw-head table's records.
    Reply start(const std::vector<Record>& screwRecords);
    // A tab was shown: the window's caption, Print (countersinks only), the focus.
    Reply showTab(CentresTab tab);
    CentresTab tab() const { return tab_; }

    // Centre drills: a size chosen, the chamfer typed, the chamfer left.
    Reply chooseCentre(int size) const;
    Reply chamferChanged(int size, std::string_view chamfer) const;
    Reply leave(Field field, int size, const CountersinkFields& texts, std::string_view chamfer);

    // Countersinks: the diameter or the angle changed; Enter in the ball diameter.
    Reply sinkChanged(const CountersinkFields& texts) const;
    Reply angleChanged(const CountersinkFields& texts) const;
    Reply typedBall(const CountersinkFields& texts);
    // Whether the sketch shows the gauge ball sitting in the countersink.
    bool ballShown() const { return ballShown_; }

    // Screw heads: a size chosen.
    Reply chooseScrew(int index) const;

    // Empties the tab shown.
    Reply clear();
    Report report(const CountersinkFields& texts) const;

private:
    Reply countersink(const CountersinkFields& texts) const;

    Reply centreSizes() const;
    const char* firstSinkAngle() const;

    LengthUnit unit_;
    CentresTab tab_ = CentresTab::CentreDrills;
    std::vector<ScrewHead> screwHeads_;
    bool ballShown_ = false;
};

} // namespace qm
