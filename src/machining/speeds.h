#pragma once

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"
#include "machining/material.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Whether the fields are worked out alone or from the material table.
enum class SpeedsMode { CalcsOnly, Materials };
enum class CutterMaterial { Hss, Carbide };
enum class CutType { Pocketing, Profiling };
// What one click of the override arrows scales.
enum class OverrideTarget { Rpm, Ipm };

// How many percentage points one click of the override arrows moves.
inline constexpr int kOverrideStep = 10;

// The speeds-and-feeds calculator: six fields (diameter, teeth, R.P.M, inches per
// minute, surface feet per minute, inches per tooth) and the base values kept from the
// last result, which the override scales. Working values are single precision; a value
// that cannot be computed (a division by zero) is shown as an empty field. It keeps the
// options, the material table's rows, the material last applied and whether the notes
// show, and answers each act with what the window shows.
class SpeedsFeeds {
public:
    static constexpr int kDia = 0, kTeeth = 1, kRpm = 2, kIpm = 3, kSfm = 4, kChip = 5;
    static constexpr int kFields = 6;
    using Texts = std::array<std::string, kFields>;

    // `unit`: inches (surface feet and inches a minute, the shop constants 3.82 and
    // 0.26) or millimetres (metres a minute and millimetres a minute, exact with pi).
    explicit SpeedsFeeds(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    LengthUnit unit() const { return unit_; }
    // The captions of the six fields and the feed's override option in the unit.
    Reply captions() const;
    // The unit the user works in now, taken on a Clear, with its captions.
    Reply useUnit(LengthUnit unit);

    // What the fields show after the last act.
    const std::string& text(int field) const { return text_[field]; }
    const Texts& texts() const { return text_; }
    // The base value of a field as last computed, at most 7 significant digits.
    const std::string& tag(int field) const { return tag_[field]; }

    // Fields are locked once a result is shown, until Clear.
    bool locked() const { return locked_; }
    const std::string& percentage() const { return percentage_; }
    // "Restore" is shown in red while the override is not at 100 %.
    bool overridden() const;

    SpeedsMode mode() const { return mode_; }
    CutterMaterial cutter() const { return cutter_; }
    CutType cut() const { return cut_; }
    OverrideTarget overrideTarget() const { return overrideTarget_; }

    // The material table: the grid shows an empty row, then the materials by grade.
    Reply load(std::vector<MaterialRecord> materials);
    // The grid's rows from row 1.
    const std::vector<MaterialRecord>& rows() const { return rows_; }
    // The grid row whose grade begins with the typed character; -1 when none does.
    int typeAhead(std::string_view typed) const;

    // A field was entered: its caption in bold, or, while locked, on to Clear.
    Reply enter(int field) const;
    // A field was left: reads all six fields and works out what the field asks for.
    Reply leave(int field, Texts texts);
    // A grid row chosen with a double click or Enter: its material's speed and chip load
    // go into the fields and the rest is computed.
    Reply chooseRow(int gridRow, Texts texts);
    // The same for a material given directly.
    Reply applyMaterial(const MaterialRecord& material, Texts texts);
    // The grid's current row: its notes.
    Reply notesFor(int gridRow) const;

    Reply chooseMode(SpeedsMode mode);
    Reply chooseCutter(CutterMaterial cutter);
    Reply chooseCut(CutType cut);
    // The acts below show what the fields now hold where it differs from what they show
    // on screen: a field the user typed into without leaving it takes the working text.
    // Another scale for the override starts it again at 100 %.
    Reply chooseOverride(OverrideTarget target, Texts onScreen);
    // `points` percentage points of override, scaling the speed (with the surface
    // speed) or the feed from the base values of the last result.
    Reply stepOverride(int points, Texts onScreen);
    Reply restore(Texts onScreen);
    Reply clear(Texts onScreen);
    Reply toggleNotes();

    Report report(const Texts& texts) const;

private:
    void readFields();
    void show();
    bool metric() const { return unit_ == LengthUnit::Millimetre; }
    // The spindle speed for a surface speed, and the surface speed of a spindle speed.
    float rpmFor(double surface) const;
    float surfaceFor(double rpm) const;
    // The changes from `before` to what the fields now show, the override with them.
    Reply shown(const Texts& before) const;

    LengthUnit unit_;
    Texts text_;
    Texts tag_;
    bool locked_ = false;
    std::string percentage_ = "100";
    SpeedsMode mode_ = SpeedsMode::Materials;
    CutterMaterial cutter_ = CutterMaterial::Hss;
    CutType cut_ = CutType::Profiling;
    OverrideTarget overrideTarget_ = OverrideTarget::Rpm;
    bool notesShown_ = true;
    std::vector<MaterialRecord> rows_{MaterialRecord{}};
    std::optional<MaterialRecord> applied_; // the material of the shown result

    float dia_ = 0, rpm_ = 0, ipm_ = 0, sfm_ = 0, chip_ = 0;
    std::int16_t teeth_ = 0;
};

// The first row whose grade begins with the typed character, ignoring the case of
// ASCII letters; -1 when none does.
int typeAheadRow(const std::vector<MaterialRecord>& rows, std::string_view typed);

// The program line put on the clipboard: "M3 S" speed " F" feed.
std::string clipboardLine(std::string_view rpmText, std::string_view feedText);

struct SpeedsReportInput {
    bool metric = false;      // millimetres, metres a minute
    bool useMaterials = true; // the material lines are printed
    std::string materialType, grade;
    bool carbide = false;
    bool pocketing = false;
    std::array<std::string, SpeedsFeeds::kFields> fields;
};

Report speedsReport(const SpeedsReportInput& input);

} // namespace qm
