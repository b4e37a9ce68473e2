#include "machining/cuttingdata.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWattsPerHp = 745.69987;
constexpr double kCubicCmPerCubicInch = 16.387064;
// kW per cm³/min for one hp per in³/min.
constexpr double kUnitPowerToMetric = kWattsPerHp / 1000 / kCubicCmPerCubicInch;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kMmPerInch = 25.4;
// The table's speeds are for HSS; carbide runs them 2.5 times as fast, as the speeds
// window does.
constexpr double kCarbideFactor = 2.5;
constexpr double kFirstEfficiency = 80;

constexpr const char* kTitle = "Wait a Minute !";

// A caption in inch and in metric units; one text serves both when the second is empty.
struct Item {
    const char* key;
    const char* inch;
    const char* metric;
    const char* pattern = kRatePattern;
    const char* metricPattern = nullptr; // the pattern in metric units when it differs
};

struct TabSpec {
    const char* prefix;
    const char* name;
    std::vector<Item> fields;
    std::vector<Item> results;
    const char* feedKey; // the result the clipboard line feeds at
};

const std::vector<TabSpec>& tabSpecs() {
    static const std::vector<TabSpec> kTabs = {
        {"mill",
         "Milling",
         {{"dia", "Cutter diameter D (in)", "Cutter diameter D (mm)"},
          {"teeth", "Teeth z", ""},
          {"speed", "Surface speed (SFM)", "Surface speed Vc (m/min)"},
          {"chip", "Chip load fz (in/tooth)", "Chip load fz (mm/tooth)"},
          {"ae", "Radial width ae (in)", "Radial width ae (mm)"},
          {"ap", "Axial depth ap (in)", "Axial depth ap (mm)"}},
         {{"rpm", "Spindle speed n (rpm)", ""},
          {"run", "Surface speed run (SFM)", "Surface speed run (m/min)"},
          {"rctf", "Chip thinning factor RCTF", "", kLengthPattern},
          {"chipadj", "Adjusted chip load (in/tooth)", "Adjusted chip load (mm/tooth)",
           kLengthPattern},
          {"feed", "Feed vf (in/min)", "Feed vf (mm/min)"},
          {"mrr", "Metal removal (in\u00b3/min)", "Metal removal (cm\u00b3/min)"},
          {"power", "Spindle power (hp)", "Spindle power (kW)"},
          {"motor", "Motor power (hp)", "Motor power (kW)"}},
         "feed"},
        {"turn",
         "Turning",
         {{"dia", "Work diameter D (in)", "Work diameter D (mm)"},
          {"speed", "Surface speed (SFM)", "Surface speed Vc (m/min)"},
          {"feed", "Feed fn (in/rev)", "Feed fn (mm/rev)"},
          {"depth", "Depth of cut ap (in)", "Depth of cut ap (mm)"},
          {"length", "Length of cut L (in)", "Length of cut L (mm)"},
          {"radius", "Nose radius r\u03b5 (in)", "Nose radius r\u03b5 (mm)"}},
         {{"rpm", "Spindle speed n (rpm)", ""},
          {"run", "Surface speed run (SFM)", "Surface speed run (m/min)"},
          {"feedrate", "Feed rate (in/min)", "Feed rate (mm/min)"},
          {"mrr", "Metal removal (in\u00b3/min)", "Metal removal (cm\u00b3/min)"},
          {"time", "Cutting time (min)", ""},
          {"ra", "Finish Ra (\u00b5in)", "Finish Ra (\u00b5m)", " ##,##0.0 ", kRatePattern},
          {"power", "Spindle power (hp)", "Spindle power (kW)"},
          {"motor", "Motor power (hp)", "Motor power (kW)"}},
         "feedrate"},
        {"drill",
         "Drilling",
         {{"dia", "Drill diameter D (in)", "Drill diameter D (mm)"},
          {"speed", "Surface speed (SFM)", "Surface speed Vc (m/min)"},
          {"feed", "Feed (in/rev)", "Feed (mm/rev)"},
          {"depth", "Hole depth (in)", "Hole depth (mm)"},
          {"angle", "Point angle (\u00b0)", ""}},
         {{"rpm", "Spindle speed n (rpm)", ""},
          {"run", "Surface speed run (SFM)", "Surface speed run (m/min)"},
          {"feedrate", "Feed rate (in/min)", "Feed rate (mm/min)"},
          {"point", "Point length (in)", "Point length (mm)", kLengthPattern},
          {"time", "Drilling time (min)", ""},
          {"mrr", "Metal removal (in\u00b3/min)", "Metal removal (cm\u00b3/min)"},
          {"power", "Spindle power (hp)", "Spindle power (kW)"},
          {"motor", "Motor power (hp)", "Motor power (kW)"}},
         "feedrate"},
        {"thread",
         "Thread Milling",
         {{"dia", "Major diameter Dmaj (in)", "Major diameter Dmaj (mm)"},
          {"tpi", "Threads per inch", ""},
          {"pitch", "Pitch (in)", "Pitch (mm)"},
          {"cutter", "Cutter diameter Dc (in)", "Cutter diameter Dc (mm)"},
          {"teeth", "Teeth z", ""},
          {"speed", "Surface speed (SFM)", "Surface speed Vc (m/min)"},
          {"chip", "Chip load fz (in/tooth)", "Chip load fz (mm/tooth)"}},
         {{"rpm", "Spindle speed n (rpm)", ""},
          {"run", "Surface speed run (SFM)", "Surface speed run (m/min)"},
          {"edge", "Feed at the cutting edge (in/min)", "Feed at the cutting edge (mm/min)"},
          {"centre", "Feed at the centre (in/min)", "Feed at the centre (mm/min)"}},
         "centre"},
    };
    return kTabs;
}

const char* const kLimitFields[] = {"txtmaxrpm", "txtpower", "txtefficiency", "txtkp"};

std::string fieldName(const TabSpec& tab, const Item& item) {
    return std::string("txt") + tab.prefix + item.key;
}
std::string resultName(const TabSpec& tab, const Item& item) {
    return std::string("lbl") + tab.prefix + item.key;
}

const char* captionOf(const Item& item, bool metric) {
    return metric && *item.metric ? item.metric : item.inch;
}
const char* patternOf(const Item& item, bool metric) {
    return metric && item.metricPattern ? item.metricPattern : item.pattern;
}

double number(const CuttingData::Texts& texts, std::string_view name) {
    const auto found = texts.find(name);
    return found == texts.end() ? 0 : fieldNumber(found->second);
}

std::string textIn(const CuttingData::Texts& texts, std::string_view name) {
    const auto found = texts.find(name);
    return found == texts.end() ? std::string() : found->second;
}

// A value written as a field shows it: rounded to `places` decimals, shortest form.
std::string entryText(double value, int places) {
    const double scale = std::pow(10.0, places);
    return standardText(std::round(value * scale) / scale);
}

// What a tab works out: each result by its key, the limits they went over, and a refusal.
struct Worked {
    std::map<std::string, double> values;
    std::map<std::string, std::string> over;
    std::string refusal;
};

struct Limits {
    double maxRpm = 0;
    double power = 0;
    double efficiency = 0;
    double kp = 0;
};

void addSpeed(Worked& worked, const std::optional<SpindleSpeed>& speed, double maxRpm) {
    if (!speed)
        return;
    worked.values["rpm"] = speed->rpm;
    worked.values["run"] = speed->speed;
    if (speed->capped)
        worked.over["rpm"] =
            "Machine max " + std::string(trimBlanks(applyPattern(maxRpm, "##,##0"))) + " rpm";
}

void addPower(Worked& worked, const std::optional<double>& removal, const Limits& limits,
              bool metric) {
    if (!removal || limits.kp <= 0)
        return;
    const double spindle = *removal * limits.kp;
    worked.values["power"] = spindle;
    if (limits.efficiency <= 0 || limits.efficiency > 100)
        return;
    const double motor = spindle / (limits.efficiency / 100);
    worked.values["motor"] = motor;
    if (limits.power > 0 && motor > limits.power)
        worked.over["motor"] =
            "Machine " + applyPattern(limits.power, "##,##0.00") + (metric ? " kW" : " hp");
}

std::optional<double> valueOf(const Worked& worked, const std::string& key) {
    const auto found = worked.values.find(key);
    return found == worked.values.end() ? std::nullopt : std::optional<double>(found->second);
}

// Teeth are whole: 3.7 teeth are 3.
double teethIn(const CuttingData::Texts& texts, std::string_view name) {
    return std::floor(number(texts, name));
}

Worked workMilling(const CuttingData::Texts& t, const Limits& limits, bool metric) {
    Worked worked;
    const double d = number(t, "txtmilldia");
    const double z = teethIn(t, "txtmillteeth");
    const double fz = number(t, "txtmillchip");
    const double ae = number(t, "txtmillae");
    const double ap = number(t, "txtmillap");
    const auto speed = spindleSpeed(number(t, "txtmillspeed"), d, metric, limits.maxRpm);
    addSpeed(worked, speed, limits.maxRpm);
    const auto rctf = chipThinningFactor(ae, d);
    if (rctf)
        worked.values["rctf"] = *rctf;
    if (!rctf || fz <= 0)
        return worked;
    const double chip = fz * *rctf;
    worked.values["chipadj"] = chip;
    if (!speed || z < 1)
        return worked;
    const double feed = chip * z * speed->rpm;
    worked.values["feed"] = feed;
    if (ap <= 0)
        return worked;
    const double removal = ae * ap * feed / (metric ? 1000 : 1);
    worked.values["mrr"] = removal;
    addPower(worked, removal, limits, metric);
    return worked;
}

Worked workTurning(const CuttingData::Texts& t, const Limits& limits, bool metric) {
    Worked worked;
    const double fn = number(t, "txtturnfeed");
    const double ap = number(t, "txtturndepth");
    const double length = number(t, "txtturnlength");
    const double radius = number(t, "txtturnradius");
    const auto speed =
        spindleSpeed(number(t, "txtturnspeed"), number(t, "txtturndia"), metric, limits.maxRpm);
    addSpeed(worked, speed, limits.maxRpm);
    if (fn > 0 && radius > 0)
        worked.values["ra"] = fn * fn / (32 * radius) * (metric ? 1e3 : 1e6);
    if (!speed || fn <= 0)
        return worked;
    const double feed = fn * speed->rpm;
    worked.values["feedrate"] = feed;
    if (length > 0)
        worked.values["time"] = length / feed;
    if (ap > 0) {
        // The speed really run: a capped spindle removes less.
        const double removal = metric ? speed->speed * fn * ap : 12 * speed->speed * fn * ap;
        worked.values["mrr"] = removal;
        addPower(worked, removal, limits, metric);
    }
    return worked;
}

Worked workDrilling(const CuttingData::Texts& t, const Limits& limits, bool metric) {
    Worked worked;
    const double d = number(t, "txtdrilldia");
    const double fn = number(t, "txtdrillfeed");
    const double depth = number(t, "txtdrilldepth");
    const double angle = number(t, "txtdrillangle");
    const auto speed = spindleSpeed(number(t, "txtdrillspeed"), d, metric, limits.maxRpm);
    addSpeed(worked, speed, limits.maxRpm);
    std::optional<double> point;
    if (d > 0 && angle > 0 && angle <= 180)
        point = angle == 180 ? 0 : d / 2 / std::tan(angle / 2 * kPi / 180);
    if (point)
        worked.values["point"] = *point;
    if (!speed || fn <= 0)
        return worked;
    const double feed = fn * speed->rpm;
    worked.values["feedrate"] = feed;
    if (point && depth > 0)
        worked.values["time"] = (depth + *point) / feed;
    const double removal = kPi * d * d / 4 * feed / (metric ? 1000 : 1);
    worked.values["mrr"] = removal;
    addPower(worked, removal, limits, metric);
    return worked;
}

Worked workThreadMilling(const CuttingData::Texts& t, const Limits& limits, bool metric,
                         bool internal) {
    Worked worked;
    const double major = number(t, "txtthreaddia");
    const double cutter = number(t, "txtthreadcutter");
    const double z = teethIn(t, "txtthreadteeth");
    const double fz = number(t, "txtthreadchip");
    if (internal && major > 0 && cutter >= major) {
        worked.refusal = " The cutter is too large for this internal thread: its diameter must "
                         "be less than the major diameter. ";
        return worked;
    }
    const auto speed = spindleSpeed(number(t, "txtthreadspeed"), cutter, metric, limits.maxRpm);
    addSpeed(worked, speed, limits.maxRpm);
    if (!speed || z < 1 || fz <= 0)
        return worked;
    const double edge = fz * z * speed->rpm;
    worked.values["edge"] = edge;
    if (major > 0)
        worked.values["centre"] = edge * (internal ? major - cutter : major + cutter) / major;
    return worked;
}

} // namespace

std::vector<UnitPowerGroup> toUnitPowerGroups(const std::vector<Record>& records) {
    std::vector<UnitPowerGroup> groups;
    for (const Record& r : records)
        groups.push_back(
            {r.size() > 0 ? r[0] : "", r.size() > 1 ? r[1] : "", r.size() > 2 ? r[2] : ""});
    return groups;
}

std::vector<CuttingTabControls> cuttingTabControls() {
    std::vector<CuttingTabControls> all;
    for (const TabSpec& tab : tabSpecs()) {
        CuttingTabControls controls{tab.name, tab.prefix, {}, {}};
        for (const Item& item : tab.fields)
            controls.fields.push_back(tab.prefix + std::string(item.key));
        for (const Item& item : tab.results)
            controls.results.push_back(tab.prefix + std::string(item.key));
        all.push_back(std::move(controls));
    }
    return all;
}

std::optional<SpindleSpeed> spindleSpeed(double surfaceSpeed, double diameter, bool metric,
                                         double maxRpm) {
    if (surfaceSpeed <= 0 || diameter <= 0)
        return std::nullopt;
    const double perRev = kPi * diameter / (metric ? 1000 : 12); // feet or metres a turn
    SpindleSpeed s{surfaceSpeed / perRev, surfaceSpeed, false};
    if (maxRpm > 0 && s.rpm > maxRpm) {
        s.rpm = maxRpm;
        s.speed = maxRpm * perRev;
        s.capped = true;
    }
    if (!std::isfinite(s.rpm) || !std::isfinite(s.speed))
        return std::nullopt;
    return s;
}

std::optional<double> chipThinningFactor(double width, double diameter) {
    if (width <= 0 || diameter <= 0)
        return std::nullopt;
    if (width >= diameter / 2)
        return 1.0;
    const double k = 1 - 2 * width / diameter;
    const double factor = 1 / std::sqrt(1 - k * k);
    return std::isfinite(factor) ? std::optional<double>(factor) : std::nullopt;
}

std::optional<double> suggestedDrillFeed(double diameter, bool metric) {
    if (diameter <= 0 || !std::isfinite(diameter))
        return std::nullopt;
    const double inches = metric ? diameter / kMmPerInch : diameter;
    const double feed = inches < 0.125  ? 0.0015
                        : inches < 0.25 ? 0.003
                        : inches < 0.5  ? 0.0055
                        : inches < 1    ? 0.011
                                        : 0.02;
    return metric ? std::round(feed * kMmPerInch * 100) / 100 : feed;
}

CuttingData::CuttingData(std::vector<MaterialRecord> materials, std::vector<UnitPowerGroup> groups)
    : groups_(std::move(groups)) {
    for (std::size_t index : gradeOrder(materials))
        materials_.push_back(materials[index]);
}

Reply CuttingData::captions() const {
    Reply reply;
    for (const TabSpec& tab : tabSpecs()) {
        for (const Item& item : tab.fields)
            reply.text(std::string("lbl") + tab.prefix + item.key, captionOf(item, metric_));
        for (const Item& item : tab.results)
            reply.text(std::string("cap") + tab.prefix + item.key, captionOf(item, metric_));
    }
    return reply.text("lblpower", metric_ ? "Spindle power (kW)" : "Spindle power (hp)")
        .text("lblkp", metric_ ? "Unit power Kp (kW per cm\u00b3/min)"
                               : "Unit power Kp (hp per in\u00b3/min)")
        .check("optinch", !metric_)
        .check("optmetric", metric_);
}

Reply CuttingData::start(const MachineLimitTexts& kept) {
    std::vector<std::string> materialEntries{"Typed values"};
    for (const MaterialRecord& m : materials_)
        materialEntries.push_back(m.MaterialType + "  " + m.Grade);
    std::vector<std::string> groupEntries{"Typed value"};
    for (const UnitPowerGroup& g : groups_)
        groupEntries.push_back(g.name);
    const auto shown = [](const std::string& text) {
        return trimBlanks(text).empty() ? std::string() : evaluatedText(text);
    };
    Reply reply = captions();
    reply.list("cbomaterial", materialEntries)
        .choose("cbomaterial", 0)
        .list("cbokp", groupEntries)
        .choose("cbokp", 0)
        .text("txtmaxrpm", shown(kept.maxRpm))
        .text("txtpower", shown(kept.powerHp))
        .text("txtefficiency", trimBlanks(kept.efficiency).empty() ? standardText(kFirstEfficiency)
                                                                   : shown(kept.efficiency))
        .text("txtdrillangle", "118")
        .check("optinternal", internal_)
        .check("optexternal", !internal_);
    for (const TabSpec& tab : tabSpecs())
        reply.enable(std::string("cmd") + tab.prefix + "print", false)
            .enable(std::string("cmd") + tab.prefix + "clip", false);
    return reply;
}

int CuttingData::tabOf(std::string_view field) const {
    for (std::size_t i = 0; i < tabSpecs().size(); ++i)
        for (const Item& item : tabSpecs()[i].fields)
            if (fieldName(tabSpecs()[i], item) == field)
                return static_cast<int>(i);
    return -1;
}

namespace {

// The fields that hold a length, which may be typed in another unit; chip loads and
// feeds a revolution are lengths too. Speeds, counts, angles and powers are not.
bool holdsLength(std::string_view field) {
    static constexpr std::string_view kLengths[] = {
        "txtmilldia",    "txtmillae",       "txtmillap",     "txtmillchip",
        "txtturndia",    "txtturndepth",    "txtturnfeed",   "txtturnlength",
        "txtturnradius", "txtdrilldia",     "txtdrilldepth", "txtdrillfeed",
        "txtthreaddia",  "txtthreadcutter", "txtthreadchip", "txtthreadpitch",
    };
    return std::find(std::begin(kLengths), std::end(kLengths), field) != std::end(kLengths);
}

} // namespace

Reply CuttingData::leave(std::string_view field, const Texts& texts) {
    Texts now = texts;
    std::string shown = textIn(texts, field);
    Reply reply;
    if (!trimBlanks(shown).empty()) {
        const LengthUnit unit = !holdsLength(field) ? LengthUnit::None
                                : metric_           ? LengthUnit::Millimetre
                                                    : LengthUnit::Inch;
        reply.statusOf(readField(shown, unit).reason);
        shown = evaluatedText(shown, unit);
        if (field == "txtmillteeth" || field == "txtthreadteeth")
            shown = standardText(std::max(0.0, std::floor(fieldNumber(shown))));
    }
    now[std::string(field)] = shown;
    reply.text(std::string(field), shown);
    // A unit power typed is no longer the group's.
    if (field == "txtkp" && group_ != 0) {
        group_ = 0;
        reply.choose("cbokp", 0);
    }
    // Threads per inch and pitch give each other; in metric the pitch is in millimetres.
    const double value = fieldNumber(shown);
    const double inchPerThread = metric_ ? kMmPerInch : 1;
    if (field == "txtthreadtpi" || field == "txtthreadpitch") {
        const char* other = field == "txtthreadtpi" ? "txtthreadpitch" : "txtthreadtpi";
        const std::string otherText =
            value > 0 ? entryText(inchPerThread / value, field == "txtthreadtpi" ? 6 : 4) : "";
        now[other] = otherText;
        reply.text(other, otherText);
    }
    return reply.then(workOut(now));
}

Reply CuttingData::workOut(const Texts& texts) {
    Limits limits{number(texts, "txtmaxrpm"), number(texts, "txtpower"),
                  number(texts, "txtefficiency"), number(texts, "txtkp")};
    Reply reply;
    const auto& tabs = tabSpecs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const TabSpec& tab = tabs[i];
        Worked worked;
        switch (static_cast<Tab>(i)) {
        case Tab::Milling:
            worked = workMilling(texts, limits, metric_);
            break;
        case Tab::Turning:
            worked = workTurning(texts, limits, metric_);
            break;
        case Tab::Drilling:
            worked = workDrilling(texts, limits, metric_);
            break;
        case Tab::ThreadMilling:
            worked = workThreadMilling(texts, limits, metric_, internal_);
            if (!worked.refusal.empty() && !refused_)
                reply.say({worked.refusal, kTitle, Message::Buttons::Ok, Message::Icon::None});
            refused_ = !worked.refusal.empty();
            break;
        }
        for (const Item& item : tab.results) {
            const auto value = valueOf(worked, item.key);
            const auto over = worked.over.find(item.key);
            const std::string name = resultName(tab, item);
            reply.text(name, value ? applyPattern(*value, patternOf(item, metric_)) : "")
                .color(name, over == worked.over.end() ? kReplyBlack : kReplyRed);
            if (std::string_view(item.key) == "rpm" || std::string_view(item.key) == "motor")
                reply
                    .text(std::string("lim") + tab.prefix + item.key,
                          over == worked.over.end() ? "" : over->second)
                    .color(std::string("lim") + tab.prefix + item.key, kReplyRed);
        }
        const bool any = valueOf(worked, "rpm").has_value();
        reply.enable(std::string("cmd") + tab.prefix + "print", any)
            .enable(std::string("cmd") + tab.prefix + "clip",
                    any && valueOf(worked, tab.feedKey).has_value());
    }
    return reply;
}

Reply CuttingData::chooseUnits(bool metric, const Texts& texts) {
    if (metric == metric_)
        return {};
    metric_ = metric;
    Texts now = texts;
    const auto convert = [&](const char* field, double factor, int places) {
        const double value = number(texts, field);
        now[field] = value > 0 ? entryText(metric ? value * factor : value / factor, places)
                               : textIn(texts, field);
    };
    convert("txtpower", kWattsPerHp / 1000, 2);
    convert("txtkp", kUnitPowerToMetric, metric ? 4 : 2);
    // A group chosen from the list has its own value in the other units.
    if (group_ > 0 && group_ <= static_cast<int>(groups_.size())) {
        const UnitPowerGroup& g = groups_[static_cast<std::size_t>(group_ - 1)];
        now["txtkp"] = evaluatedText(metric ? g.metric : g.inch);
    }
    for (const TabSpec& tab : tabSpecs())
        for (const Item& item : tab.fields)
            now[fieldName(tab, item)] = "";
    now["txtdrillangle"] = textIn(texts, "txtdrillangle");
    Reply reply = captions();
    for (const auto& [name, text] : now)
        if (name.rfind("txt", 0) == 0)
            reply.text(name, text);
    reply.choose("cbomaterial", 0);
    return reply.then(workOut(now));
}

Reply CuttingData::chooseMaterial(int index, bool carbide, bool pocketing, Tab tab,
                                  const Texts& texts) {
    if (index < 1 || index > static_cast<int>(materials_.size()))
        return {};
    const MaterialRecord& m = materials_[static_cast<std::size_t>(index - 1)];
    const TabSpec& spec = tabSpecs()[static_cast<std::size_t>(tab)];
    Texts now = texts;
    Reply reply;
    double speed = fieldNumber(pocketing ? m.PocketSfm : m.ProfileSfm);
    if (carbide)
        speed *= kCarbideFactor;
    const std::string speedField = std::string("txt") + spec.prefix + "speed";
    now[speedField] = metric_ ? entryText(speed * kMetresPerFoot, 1) : entryText(speed, 2);
    reply.text(speedField, now[speedField]);
    // The table's chip load is for a 1-inch cutter; a smaller one takes its share.
    if (tab == Tab::Milling || tab == Tab::ThreadMilling) {
        const double cutter =
            number(texts, tab == Tab::Milling ? "txtmilldia" : "txtthreadcutter") /
            (metric_ ? kMmPerInch : 1);
        double chip = fieldNumber(pocketing ? m.PocketChip : m.ProfileChip);
        if (cutter > 0 && cutter < 1)
            chip *= cutter;
        const std::string chipField = std::string("txt") + spec.prefix + "chip";
        now[chipField] = metric_ ? entryText(chip * kMmPerInch, 4) : entryText(chip, 6);
        reply.text(chipField, now[chipField]);
    }
    return reply.then(workOut(now));
}

Reply CuttingData::chooseUnitPower(int index, const Texts& texts) {
    if (index < 1 || index > static_cast<int>(groups_.size()))
        return {};
    group_ = index;
    const UnitPowerGroup& g = groups_[static_cast<std::size_t>(index - 1)];
    Texts now = texts;
    now["txtkp"] = evaluatedText(metric_ ? g.metric : g.inch);
    Reply reply;
    reply.text("txtkp", now["txtkp"]);
    return reply.then(workOut(now));
}

Reply CuttingData::chooseThreadKind(bool internal, const Texts& texts) {
    internal_ = internal;
    return Reply()
        .check("optinternal", internal)
        .check("optexternal", !internal)
        .then(workOut(texts));
}

Reply CuttingData::suggestDrillFeed(const Texts& texts) {
    const auto feed = suggestedDrillFeed(number(texts, "txtdrilldia"), metric_);
    if (!feed)
        return Reply().say({" Type the drill diameter first. ", kTitle}).focusOn("txtdrilldia");
    Texts now = texts;
    now["txtdrillfeed"] = standardText(*feed);
    return Reply().text("txtdrillfeed", now["txtdrillfeed"]).then(workOut(now));
}

Reply CuttingData::clear(Tab tab, const Texts& texts) {
    const TabSpec& spec = tabSpecs()[static_cast<std::size_t>(tab)];
    Texts now = texts;
    Reply reply;
    for (const Item& item : spec.fields) {
        const std::string name = fieldName(spec, item);
        now[name] = tab == Tab::Drilling && std::string_view(item.key) == "angle" ? "118" : "";
        reply.text(name, now[name]);
    }
    reply.then(workOut(now));
    return reply.focusOn(fieldName(spec, spec.fields.front()));
}

std::string CuttingData::clipboardLine(Tab tab, const Texts& texts) const {
    CuttingData copy = *this;
    copy.refused_ = true; // no message from a copy
    const Reply worked = copy.workOut(texts);
    const TabSpec& spec = tabSpecs()[static_cast<std::size_t>(tab)];
    const std::string* rpm = worked.textOf(std::string("lbl") + spec.prefix + "rpm");
    const std::string* feed = worked.textOf(std::string("lbl") + spec.prefix + spec.feedKey);
    if (!rpm || !feed || rpm->empty() || feed->empty())
        return {};
    // The speed a control takes is whole; the feed keeps the places the tab shows.
    return "S" + applyPattern(std::round(numericTextValue(*rpm)), "###0") + " F" +
           applyPattern(numericTextValue(*feed), metric_ ? "###0.0" : "###0.00");
}

Report CuttingData::report(Tab tab, const Texts& texts) const {
    CuttingData copy = *this;
    copy.refused_ = true;
    const Reply worked = copy.workOut(texts);
    const TabSpec& spec = tabSpecs()[static_cast<std::size_t>(tab)];
    constexpr int kLabel = 10, kValue = 50;
    Report report;
    report.title(25, std::string("Solutions For Cutting Data: ") + spec.name, 2);
    report.row(kLabel, "Units...", kValue, metric_ ? "Metric" : "Inch");
    for (const Item& item : spec.fields)
        report.row(kLabel, captionOf(item, metric_), kValue, textIn(texts, fieldName(spec, item)));
    if (tab == Tab::ThreadMilling)
        report.row(kLabel, "Thread", kValue, internal_ ? "Internal" : "External");
    if (tab != Tab::ThreadMilling)
        report.row(kLabel,
                   metric_ ? "Unit power Kp (kW per cm3/min)" : "Unit power Kp (hp per in3/min)",
                   kValue, textIn(texts, "txtkp"));
    report.row(kLabel, "Machine max spindle speed (rpm)", kValue, textIn(texts, "txtmaxrpm"));
    report.row(kLabel, metric_ ? "Machine spindle power (kW)" : "Machine spindle power (hp)",
               kValue, textIn(texts, "txtpower"));
    report.row(kLabel, "Efficiency (%)", kValue, textIn(texts, "txtefficiency"));
    report.endLine();
    for (const Item& item : spec.results) {
        const std::string* value = worked.textOf(resultName(spec, item));
        report.at(kLabel, captionOf(item, metric_)).at(kValue, value ? *value : "");
        const std::string* limit = worked.textOf(std::string("lim") + spec.prefix + item.key);
        if (limit && !limit->empty())
            report.add(" " + *limit);
        report.endLine();
    }
    return report.finish();
}

MachineLimitTexts CuttingData::limitsToKeep(const Texts& texts) const {
    const std::string power = textIn(texts, "txtpower");
    const double value = fieldNumber(power);
    return {textIn(texts, "txtmaxrpm"),
            metric_ && value > 0 ? entryText(value / (kWattsPerHp / 1000), 4) : power,
            textIn(texts, "txtefficiency")};
}

} // namespace qm
