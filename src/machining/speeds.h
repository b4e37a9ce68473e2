#pragma once

#include "common/report.h"
#include "machining/material.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Where the focus goes once a field of the speeds window was left.
enum class SpeedsFocus { Unchanged, SfmField, ChipField, Clear, Grid };

// The speeds-and-feeds calculator: six fields (diameter, teeth, R.P.M, inches per
// minute, surface feet per minute, inches per tooth) and the base values kept from the
// last result, which the override scales. Working values are single precision; a value
// that cannot be computed (a division by zero) is shown as an empty field.
class SpeedsFeeds {
public:
    static constexpr int kDia = 0, kTeeth = 1, kRpm = 2, kIpm = 3, kSfm = 4, kChip = 5;
    static constexpr int kFields = 6;

    const std::string& text(int field) const { return text_[field]; }
    void setText(int field, std::string text) { text_[field] = std::move(text); }
    // The base value of a field as last computed, at most 7 significant digits.
    const std::string& tag(int field) const { return tag_[field]; }

    // Fields are locked once a result is shown, until Clear.
    bool locked() const { return locked_; }
    const std::string& percentage() const { return percentage_; }
    // "Restore" is shown in red while the override is not at 100 %.
    bool overridden() const;

    // A field was left: reads all six fields and works out what the field asks for.
    SpeedsFocus leave(int field, bool useMaterials);
    // Puts a material's speed and chip load into the fields and computes the rest.
    void applyMaterial(const MaterialRecord& material, bool carbide, bool pocketing);
    // One click of the override arrows: `step` percentage points, scaling the speed
    // (with the surface speed) or the feed from the base values of the last result.
    void stepOverride(int step, bool scaleRpm);
    void resetPercentage() { percentage_ = "100"; }
    void restore();
    void clear();

private:
    void readFields();
    void show();

    std::array<std::string, kFields> text_;
    std::array<std::string, kFields> tag_;
    bool locked_ = false;
    std::string percentage_ = "100";

    float dia_ = 0, rpm_ = 0, ipm_ = 0, sfm_ = 0, chip_ = 0;
    std::int16_t teeth_ = 0;
};

// The first row whose grade begins with the typed character, ignoring the case of
// ASCII letters; -1 when none does.
int typeAheadRow(const std::vector<MaterialRecord>& rows, std::string_view typed);

// The program line put on the clipboard: "M3 S" speed " F" feed.
std::string clipboardLine(std::string_view rpmText, std::string_view feedText);

struct SpeedsReportInput {
    bool useMaterials = true; // the material lines are printed
    std::string materialType, grade;
    bool carbide = false;
    bool pocketing = false;
    std::array<std::string, SpeedsFeeds::kFields> fields;
};

Report speedsReport(const SpeedsReportInput& input);

} // namespace qm
