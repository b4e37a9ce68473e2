#include "machining/drills.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace qm {

std::vector<DrillRecord> drillRecords(const std::vector<Record>& records) {
    std::vector<DrillRecord> drills;
    drills.reserve(records.size());
    for (const Record& r : records)
        drills.push_back({r.size() > 0 ? r[0] : "", r.size() > 1 ? r[1] : ""});
    return drills;
}

std::vector<Record> drillFileRecords(const std::vector<DrillRecord>& drills) {
    std::vector<Record> records;
    records.reserve(drills.size());
    for (const DrillRecord& d : drills)
        records.push_back({d.DrillDia, d.DrillName});
    return records;
}

namespace {

bool isMetricDrill(const DrillRecord& drill) {
    return drill.DrillName.ends_with("mm");
}

} // namespace

int nearestDrill(const std::vector<DrillRecord>& drills, double inches, int previous,
                 bool metricFirst) {
    float best = 1000.0f;
    // The position has always been a 16-bit number; no drill table comes near its limit.
    std::int16_t found = static_cast<std::int16_t>(previous);
    const size_t count = std::min<size_t>(drills.size(), INT16_MAX);
    const bool onlyMetric =
        metricFirst &&
        std::any_of(drills.begin(), drills.begin() + static_cast<long>(count), isMetricDrill);
    for (size_t i = 0; i < count; ++i) {
        if (onlyMetric && !isMetricDrill(drills[i]))
            continue;
        const float difference =
            static_cast<float>(std::fabs(inches - leadingNumber(drills[i].DrillDia)));
        if (difference < best) {
            best = difference;
            found = static_cast<std::int16_t>(i);
        }
    }
    return found;
}

int drillNamed(const std::vector<DrillRecord>& drills, std::string_view name) {
    int found = -1;
    for (size_t i = 0; i < drills.size(); ++i)
        if (drills[i].DrillName == name)
            found = static_cast<int>(i);
    return found;
}

std::optional<std::string> pointDepthText(std::string_view angleText, std::string_view diaText,
                                          LengthUnit unit) {
    const double halfAngle = fieldNumber(angleText) / 2;
    const double radius = fieldNumber(diaText) / 2;
    if (halfAngle == 0)
        return std::nullopt;
    const auto shown = [unit](double inches) {
        if (unit != LengthUnit::Millimetre)
            return applyPattern(inches, kLengthPattern);
        const auto bare = [](double value) {
            return std::string(trimBlanks(applyPattern(value, kLengthPattern)));
        };
        return " " + bare(inches * 25.4) + " mm (" + bare(inches) + " in) ";
    };
    if (halfAngle == 90)
        return shown(0.0);
    if (!(halfAngle > 0 && halfAngle < 90))
        return std::string();
    const double depth = radius / std::tan(DegToRad(halfAngle));
    return std::isfinite(depth) ? shown(depth) : std::string();
}

std::optional<double> searchNumber(std::string_view text) {
    const FieldReading reading = readField(text);
    if (!reading.valid || trimBlanks(text).empty())
        return std::nullopt;
    return reading.value;
}

std::string upperCased(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string millimetreLine(double millimetres) {
    return applyPattern(millimetres, " ##,##0.000 ") +
           "mm = " + applyPattern(millimetres / 25.4, kLengthPattern) + " ins ";
}

int diameterOrderPosition(const std::vector<DrillRecord>& drills, double inches) {
    const auto larger = std::find_if(drills.begin(), drills.end(), [inches](const DrillRecord& d) {
        return leadingNumber(d.DrillDia) > inches;
    });
    return static_cast<int>(larger - drills.begin());
}

DrillSave saveDrill(std::vector<DrillRecord> drills, DrillEditMode mode, int listPosition,
                    const std::string& diameter, const std::string& name) {
    const bool listed = listPosition >= 0 && listPosition < static_cast<int>(drills.size());
    DrillRecord drill{diameter, name};
    if (listed && mode == DrillEditMode::Edit) {
        drills[listPosition] = std::move(drill);
        return {std::move(drills), listPosition};
    }
    const int position =
        listed ? listPosition : diameterOrderPosition(drills, fieldNumber(diameter));
    drills.insert(drills.begin() + position, std::move(drill));
    return {std::move(drills), position};
}

bool isDrillDiameter(std::string_view text) {
    // The diameter is stored as typed, and the table's readers take a column's leading
    // number: grouped digits or an expression ("1/4") would read back as another size.
    if (text.find(',') != std::string_view::npos || !isNumericText(text))
        return false;
    return fieldNumber(text) > 0;
}

namespace {

// The list and the designation field, by their object names.
constexpr const char* kDiameterList = "Combo1";
constexpr const char* kNameField = "text1(1)";

// What was typed without the white space around it.
std::string trimmed(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace

Reply DrillTableEditor::takeTable(DataTable table) {
    table_ = std::move(table);
    drills_ = drillRecords(table_.records);
    return showTable(0);
}

Reply DrillTableEditor::showTable(int position) const {
    std::vector<std::string> diameters;
    diameters.reserve(drills_.size());
    for (const DrillRecord& drill : drills_)
        diameters.push_back(drill.DrillDia);
    // Nothing chosen first, so choosing the position shows its designation.
    Reply reply;
    reply.list(kDiameterList, std::move(diameters)).choose(kDiameterList, -1);
    if (position >= 0 && position < static_cast<int>(drills_.size()))
        reply.choose(kDiameterList, position).then(choose(position));
    return reply.text("lbldrillcount", " " + std::to_string(drills_.size()) + " ");
}

Reply DrillTableEditor::choose(int index) const {
    Reply reply;
    if (index >= 0 && index < static_cast<int>(drills_.size()))
        reply.text(kNameField, drills_[static_cast<std::size_t>(index)].DrillName);
    return reply;
}

Reply DrillTableEditor::start(DrillEditMode mode) {
    mode_ = mode;
    Reply reply;
    if (mode == DrillEditMode::Add)
        reply.choose(kDiameterList, -1).text(kDiameterList, "").text(kNameField, "");
    return reply.enable("cmdSave")
        .enable("cmdEdit", false)
        .enable("cmdNew", false)
        .focusOn(kDiameterList);
}

Reply DrillTableEditor::save(std::string_view diameterText, std::string_view nameText,
                             int listPosition, const std::function<bool(const DataTable&)>& write) {
    const std::string diameter = trimmed(diameterText);
    if (!isDrillDiameter(diameter))
        return Reply().say({" Enter Numbers only!", "Check your Entry !"}).focusOn(kDiameterList);
    DrillSave saved = saveDrill(drills_, mode_, listPosition, diameter, trimmed(nameText));
    DataTable written = table_;
    written.records = drillFileRecords(saved.drills);
    if (!write(written))
        return Reply();
    table_ = std::move(written);
    drills_ = std::move(saved.drills);
    mode_ = DrillEditMode::None;
    return showTable(saved.position).enable("cmdSave", false).enable("cmdEdit").enable("cmdNew");
}

} // namespace qm
