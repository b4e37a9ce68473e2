#include "machining/drills.h"

#include "common/entrytext.h"
#include "common/text.h"
#include "common/angles.h"
#include "common/numberformat.h"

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

int nearestDrill(const std::vector<DrillRecord>& drills, double inches, int previous) {
    float best = 1000.0f;
    // The position has always been a 16-bit number; no drill table comes near its limit.
    std::int16_t found = static_cast<std::int16_t>(previous);
    const size_t count = std::min<size_t>(drills.size(), INT16_MAX);
    for (size_t i = 0; i < count; ++i) {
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

std::optional<std::string> pointDepthText(std::string_view angleText, std::string_view diaText) {
    const double halfAngle = fieldNumber(angleText) / 2;
    const double radius = fieldNumber(diaText) / 2;
    if (halfAngle == 0)
        return std::nullopt;
    if (halfAngle == 90)
        return applyPattern(0.0, kLengthPattern);
    if (!(halfAngle > 0 && halfAngle < 90))
        return std::string();
    const double depth = radius / std::tan(DegToRad(halfAngle));
    return std::isfinite(depth) ? applyPattern(depth, kLengthPattern) : std::string();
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

} // namespace qm
