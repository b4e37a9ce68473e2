#pragma once

#include "common/reply.h"
#include "common/report.h"
#include "machining/material.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One material group of "Unit_Power.Dat": the power a spindle takes to remove a unit of
// metal a minute, in hp per in³/min and in kW per cm³/min, kept as the file's texts.
struct UnitPowerGroup {
    std::string name;
    std::string inch;
    std::string metric;
};

inline constexpr const char* kUnitPowerFile = "Unit_Power.Dat";
inline constexpr int kUnitPowerFields = 3;

std::vector<UnitPowerGroup> toUnitPowerGroups(const std::vector<Record>& records);

// The machine limits as they are kept between sessions: the power always in hp, so a
// change of units never changes what is kept.
struct MachineLimitTexts {
    std::string maxRpm;
    std::string powerHp;
    std::string efficiency;
};

// The spindle speed a surface speed asks of a diameter (inch: feet a minute and inches;
// metric: metres a minute and millimetres), held at the machine's maximum when a
// maximum above 0 is given; `speed` is then the surface speed really run.
struct SpindleSpeed {
    double rpm = 0;
    double speed = 0;
    bool capped = false;
};
std::optional<SpindleSpeed> spindleSpeed(double surfaceSpeed, double diameter, bool metric,
                                         double maxRpm);

// 1 / √(1 − (1 − 2·ae/D)²) for a radial width under half the diameter, else 1; nothing
// for a width or diameter of 0 or less.
std::optional<double> chipThinningFactor(double width, double diameter);

// A drill's feed per revolution from its diameter, the middle of each diameter band of
// the drill makers' rule of thumb (inch: 0.0015 under 1/8, 0.003 under 1/4, 0.0055 under
// 1/2, 0.011 under 1, 0.02 from 1 inch); metric the same in millimetres.
std::optional<double> suggestedDrillFeed(double diameter, bool metric);

// The controls of one tab, for its window to lay out. Each field key names the field
// "txt"+key and its caption "lbl"+key; each result key names the value "lbl"+key, its
// caption "cap"+key and the limit it went over "lim"+key. Buttons are "cmd"+prefix+
// "clear", "print" and "clip".
struct CuttingTabControls {
    std::string name;
    std::string prefix;
    std::vector<std::string> fields;
    std::vector<std::string> results;
};
std::vector<CuttingTabControls> cuttingTabControls();

// The cutting-data calculator: four tabs (milling, turning, drilling, thread milling)
// that share the units, the machine limits, the material and the unit power. It takes
// the texts of every field by control name and answers with what the window shows.
class CuttingData {
public:
    enum class Tab { Milling, Turning, Drilling, ThreadMilling };
    using Texts = std::map<std::string, std::string, std::less<>>;

    CuttingData(std::vector<MaterialRecord> materials, std::vector<UnitPowerGroup> groups);

    // Everything the window shows at first: inch captions, the lists, the kept limits
    // (an efficiency of 80 % when none is kept).
    Reply start(const MachineLimitTexts& kept);
    // A field was left: it shows its evaluated value, and every tab is worked out again.
    Reply leave(std::string_view field, const Texts& texts);
    // Inch or metric: the captions change, the limits and the unit power are converted,
    // and the tabs, whose entries were in the other units, are emptied.
    Reply chooseUnits(bool metric, const Texts& texts);
    // A material of the list (0: typed values) with the cutter and the cut: its surface
    // speed, and for the cutters with teeth its chip load, go into the tab's fields.
    Reply chooseMaterial(int index, bool carbide, bool pocketing, Tab tab, const Texts& texts);
    // A unit power group of the list (0: typed value) fills the unit power field.
    Reply chooseUnitPower(int index, const Texts& texts);
    Reply chooseThreadKind(bool internal, const Texts& texts);
    // The rule-of-thumb feed for the drill diameter typed.
    Reply suggestDrillFeed(const Texts& texts);
    Reply clear(Tab tab, const Texts& texts);

    // "S6112 F91.67": the speed and feed of the tab as a program line; empty with none.
    std::string clipboardLine(Tab tab, const Texts& texts) const;
    Report report(Tab tab, const Texts& texts) const;

    bool metric() const { return metric_; }
    // The limits as the fields now hold them, to be kept for the next session.
    MachineLimitTexts limitsToKeep(const Texts& texts) const;

private:
    Reply captions() const;
    Reply workOut(const Texts& texts);
    int tabOf(std::string_view field) const;

    std::vector<MaterialRecord> materials_; // in list order, after the "typed" entry
    std::vector<UnitPowerGroup> groups_;
    bool metric_ = false;
    int group_ = 0; // the unit power group chosen, 0 while the value is typed
    bool internal_ = true;
    bool refused_ = false; // the thread tab refuses its cutter just now
};

} // namespace qm
