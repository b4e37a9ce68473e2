#include "machining/speeds.h"

#include "common/entrytext.h"
#include "common/numberformat.h"
#include "common/text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace qm {

namespace {

// The shop constants, kept as they have always been: 3.82 is not 12/pi, 0.26 is not
// pi/12, and the two are not inverses of each other.
constexpr double kRpmFactor = 3.82;
constexpr double kSfmFactor = 0.26;

constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

// A computed value held in single precision; one that has no finite answer (a division
// by zero) or does not fit becomes "no value", which shows as an empty field.
float toSingle(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX)
        return kNoValue;
    return static_cast<float>(value);
}

// A field read into a working value; a number too large for it leaves the old value.
void readSingle(const std::string& text, float& target, LengthUnit unit = LengthUnit::None) {
    const float value = toSingle(fieldNumber(text, unit));
    if (!std::isnan(value))
        target = value;
}

void readTeeth(const std::string& text, std::int16_t& target) {
    const double rounded = std::nearbyint(fieldNumber(text)); // halves to even
    if (rounded >= INT16_MIN && rounded <= INT16_MAX)
        target = static_cast<std::int16_t>(rounded);
}

std::string tagText(float value) {
    return std::isnan(value) ? std::string() : standardTextSingle(value);
}

// A base value kept in a tag; an empty tag (nothing computed) has no value.
double base(const std::string& tag) {
    return tag.empty() ? std::numeric_limits<double>::quiet_NaN() : fieldNumber(tag);
}

// The teeth are counted in whole numbers: the field shows what it is read as, so
// "3 flutes" shows 3 and a word 0. A field left empty stays empty.
std::string wholeNumberText(const std::string& text) {
    if (trimBlanks(text).empty())
        return text;
    const double whole = std::floor(fieldNumber(text));
    return standardText(std::isfinite(whole) ? whole : 0);
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.empty() || text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lowerAscii(text[i]) != lowerAscii(prefix[i]))
            return false;
    return true;
}

} // namespace

bool SpeedsFeeds::overridden() const {
    return fieldNumber(percentage_) != 100;
}

void SpeedsFeeds::readFields() {
    // The diameter and the chip load are lengths, which may be typed in another unit;
    // the speeds and the feed are rates.
    readSingle(text_[kDia], dia_, unit_);
    readTeeth(text_[kTeeth], teeth_);
    readSingle(text_[kRpm], rpm_);
    readSingle(text_[kIpm], ipm_);
    readSingle(text_[kSfm], sfm_);
    readSingle(text_[kChip], chip_, unit_);
}

float SpeedsFeeds::rpmFor(double surface) const {
    if (metric())
        return toSingle(1000 * surface / (std::numbers::pi * dia_));
    return toSingle(surface * kRpmFactor / dia_);
}

float SpeedsFeeds::surfaceFor(double rpm) const {
    if (metric())
        return toSingle(std::numbers::pi * dia_ * rpm / 1000);
    return toSingle(dia_ * kSfmFactor * rpm);
}

Reply SpeedsFeeds::captions() const {
    static const char* const kInch[kFields] = {"Cutter Dia", "Number Of Teeth", "R.P.M",
                                               "Inches/Min", "S.F.M",           "Inches/Tooth"};
    static const char* const kMetric[kFields] = {"Cutter Dia mm", "Number Of Teeth", "R.P.M",
                                                 "mm/Min",        "Metres/Min",      "mm/Tooth"};
    Reply reply;
    for (int i = 0; i < kFields; ++i)
        reply.text(indexedControl("Label1", i), metric() ? kMetric[i] : kInch[i]);
    return reply.text("optovride(1)", metric() ? "mm/Min" : "I.P.M");
}

Reply SpeedsFeeds::useUnit(LengthUnit unit) {
    unit_ = unit;
    return captions();
}

void SpeedsFeeds::show() {
    text_[kDia] = applyPattern(dia_, kLengthPattern);
    text_[kRpm] = applyPattern(rpm_, kRatePattern);
    text_[kIpm] = applyPattern(ipm_, kRatePattern);
    text_[kSfm] = applyPattern(sfm_, kRatePattern);
    text_[kChip] = applyPattern(chip_, kLengthPattern);
    tag_[kRpm] = tagText(rpm_);
    tag_[kIpm] = tagText(ipm_);
    tag_[kSfm] = tagText(sfm_);
    tag_[kChip] = tagText(chip_);
    locked_ = true;
}

Reply SpeedsFeeds::shown(const Texts& before) const {
    Reply reply;
    // A field whose text stands is not written again: its selection stays as it is.
    for (int i = 0; i < kFields; ++i)
        if (text_[i] != before[i])
            reply.text(indexedControl("Text1", i), text_[i]);
    return reply.text("lblovride", percentage_)
        .color("lblrestore", overridden() ? kReplyRed : kReplyBlack);
}

// The materials are put in order where they are, behind the empty row that always tops
// the list: row 0 takes the empty row added at the end, row i + 1 material order[i].
Reply SpeedsFeeds::load(std::vector<MaterialRecord> materials) {
    const std::vector<std::size_t> order = gradeOrder(materials);
    const std::size_t count = materials.size();
    materials.emplace_back();
    const auto from = [&order, count](std::size_t row) {
        return row == 0 ? count : order[row - 1];
    };
    std::vector<bool> placed(count + 1);
    for (std::size_t start = 0; start <= count; ++start) {
        if (placed[start])
            continue;
        MaterialRecord first = std::move(materials[start]);
        std::size_t row = start;
        for (std::size_t source = from(row); source != start; source = from(row)) {
            materials[row] = std::move(materials[source]);
            placed[row] = true;
            row = source;
        }
        materials[row] = std::move(first);
        placed[row] = true;
    }
    rows_ = std::move(materials);
    return Reply().show("gdmat").show("cmdNotes");
}

int SpeedsFeeds::typeAhead(std::string_view typed) const {
    const int found = typeAheadRow(rows_, typed);
    return found < 0 ? -1 : found + 1;
}

Reply SpeedsFeeds::enter(int field) const {
    // A locked field is no place to type: the focus goes on to Clear.
    if (locked_)
        return Reply().focusOn("cmdclear");
    return Reply().embolden(indexedControl("Label1", field));
}

Reply SpeedsFeeds::leave(int field, Texts texts) {
    text_ = texts;
    Reply reply = Reply().embolden(indexedControl("Label1", field), false);
    if (locked_)
        return reply.then(shown(texts)).enable("cmdprint");
    readFields();
    const bool length = field == kDia || field == kChip;
    reply.statusOf(readField(text_[field], length ? unit_ : LengthUnit::None).reason);
    std::string focus;
    switch (field) {
    case kDia:
        text_[field] = evaluatedText(text_[field], unit_);
        break;
    case kRpm:
        text_[field] = evaluatedText(text_[field]);
        break;
    case kTeeth:
        text_[field] = wholeNumberText(text_[field]);
        if (mode_ == SpeedsMode::Materials) {
            // On to the table, at its first material.
            reply.choose("gdmat", std::min(2, static_cast<int>(rows_.size())));
            focus = "gdmat";
        }
        break;
    case kIpm:
        if (rpm_ > 0 && ipm_ > 0) {
            chip_ = toSingle(double(ipm_) / teeth_ / rpm_);
            sfm_ = surfaceFor(rpm_);
            show();
            focus = "cmdclear";
        } else if (rpm_ == 0) {
            focus = indexedControl("Text1", kSfm);
        }
        break;
    case kSfm:
        if (ipm_ > 0 && sfm_ > 0) {
            rpm_ = rpmFor(sfm_);
            chip_ = toSingle(double(ipm_) / teeth_ / rpm_);
            show();
            focus = "cmdclear";
        } else {
            focus = indexedControl("Text1", kChip);
        }
        break;
    case kChip:
        if (sfm_ > 0 && chip_ > 0) {
            rpm_ = rpmFor(sfm_);
            ipm_ = toSingle(double(teeth_) * chip_ * rpm_);
        } else {
            ipm_ = toSingle(double(teeth_) * chip_ * rpm_);
            sfm_ = surfaceFor(rpm_);
        }
        show();
        focus = "cmdclear";
        break;
    default:
        break;
    }
    reply.then(shown(texts));
    if (locked_)
        reply.enable("cmdprint");
    return focus.empty() ? reply : reply.focusOn(focus);
}

Reply SpeedsFeeds::chooseRow(int gridRow, Texts texts) {
    if (gridRow < 1 || gridRow > static_cast<int>(rows_.size()))
        return {};
    return applyMaterial(rows_[static_cast<std::size_t>(gridRow - 1)], std::move(texts));
}

Reply SpeedsFeeds::applyMaterial(const MaterialRecord& material, Texts texts) {
    text_ = texts;
    const bool pocketing = cut_ == CutType::Pocketing;
    const std::string& sfmColumn = pocketing ? material.PocketSfm : material.ProfileSfm;
    const std::string& chipColumn = pocketing ? material.PocketChip : material.ProfileChip;
    // The table holds surface feet and inches a tooth; in millimetres they become metres
    // a minute and millimetres a tooth.
    const double speedFactor = metric() ? 0.3048 : 1.0;
    const double chipFactor = metric() ? 25.4 : 1.0;
    const bool carbide = cutter_ == CutterMaterial::Carbide;
    text_[kSfm] = carbide || metric()
                      ? standardText(fieldNumber(sfmColumn) * (carbide ? 2.5 : 1.0) * speedFactor)
                      : sfmColumn;

    // The table's chip load is for a 1-inch (25.4 mm) cutter; a smaller one takes its
    // share.
    const double inch = metric() ? 25.4 : 1.0;
    const double diameter = fieldNumber(text_[kDia], unit_);
    const double chip = fieldNumber(chipColumn) * chipFactor;
    text_[kChip] = diameter < inch ? standardText(diameter / inch * chip)
                   : metric()      ? standardText(chip)
                                   : chipColumn;

    readFields();
    rpm_ = rpmFor(sfm_);
    ipm_ = toSingle(double(teeth_) * chip_ * rpm_);
    show();
    tag_[kDia] = tagText(dia_);
    applied_ = material;
    return Reply()
        .text("Label2(0)", material.MaterialType)
        .text("Label2(1)", material.Grade)
        .show("Label2(0)")
        .show("Label2(1)")
        .then(shown(texts))
        .enable("cmdprint")
        .focusOn("cmdclear");
}

Reply SpeedsFeeds::notesFor(int gridRow) const {
    const bool material = gridRow >= 1 && gridRow <= static_cast<int>(rows_.size());
    return Reply().text("Text1(6)",
                        material ? rows_[static_cast<std::size_t>(gridRow - 1)].Notes : "");
}

Reply SpeedsFeeds::chooseMode(SpeedsMode mode) {
    mode_ = mode;
    const bool on = mode == SpeedsMode::Materials;
    Reply reply;
    for (const char* control :
         {"Option2(0)", "Option2(1)", "Option4(0)", "Option4(1)", "gdmat", "cmdNotes"})
        reply.enable(control, on);
    return reply.focusOn(indexedControl("Text1", kDia));
}

Reply SpeedsFeeds::chooseCutter(CutterMaterial cutter) {
    cutter_ = cutter;
    return Reply().focusOn(indexedControl("Text1", kDia));
}

Reply SpeedsFeeds::chooseCut(CutType cut) {
    cut_ = cut;
    return Reply().focusOn(indexedControl("Text1", kDia));
}

Reply SpeedsFeeds::chooseOverride(OverrideTarget target, Texts onScreen) {
    overrideTarget_ = target;
    percentage_ = "100";
    return shown(onScreen);
}

Reply SpeedsFeeds::stepOverride(int points, Texts onScreen) {
    const double percent = fieldNumber(percentage_) + points;
    percentage_ = standardText(percent);
    if (!locked_)
        return shown(onScreen); // no result to scale: the fields keep what they show
    const double factor = percent / 100;
    const double baseRpm = base(tag_[kRpm]);
    const double baseIpm = base(tag_[kIpm]);
    if (overrideTarget_ == OverrideTarget::Rpm) {
        text_[kRpm] = applyPattern(baseRpm * factor, kRatePattern);
        text_[kSfm] = applyPattern(base(tag_[kSfm]) * factor, kRatePattern);
        text_[kChip] = applyPattern(baseIpm / teeth_ / (baseRpm * factor), kLengthPattern);
    } else {
        text_[kIpm] = applyPattern(baseIpm * factor, kRatePattern);
        text_[kChip] = applyPattern(factor / teeth_ / baseRpm * baseIpm, kLengthPattern);
    }
    return shown(onScreen);
}

Reply SpeedsFeeds::restore(Texts onScreen) {
    percentage_ = "100";
    if (locked_) {
        text_[kRpm] = applyPattern(std::string_view(tag_[kRpm]), kRatePattern);
        text_[kIpm] = applyPattern(std::string_view(tag_[kIpm]), kRatePattern);
        text_[kSfm] = applyPattern(std::string_view(tag_[kSfm]), kRatePattern);
        text_[kChip] = applyPattern(std::string_view(tag_[kChip]), kLengthPattern);
    }
    return shown(onScreen);
}

Reply SpeedsFeeds::toggleNotes() {
    notesShown_ = !notesShown_;
    return Reply()
        .show("Text1(6)", notesShown_)
        .text("cmdNotes", notesShown_ ? "Close Notes" : "Show Notes")
        .focusOn("gdmat");
}

Reply SpeedsFeeds::clear(Texts onScreen) {
    text_.fill({});
    tag_.fill({});
    locked_ = false;
    percentage_ = "100";
    // A later report must not name a material the new calculation did not use.
    applied_.reset();
    Reply reply = shown(onScreen);
    for (const char* label : {"Label2(0)", "Label2(1)"})
        reply.text(label, "").show(label, false);
    return reply.enable("cmdprint", false).focusOn(indexedControl("Text1", kDia));
}

Report SpeedsFeeds::report(const Texts& texts) const {
    SpeedsReportInput input;
    input.metric = metric();
    input.useMaterials = mode_ == SpeedsMode::Materials;
    if (applied_) {
        input.materialType = applied_->MaterialType;
        input.grade = applied_->Grade;
    }
    input.carbide = cutter_ == CutterMaterial::Carbide;
    input.pocketing = cut_ == CutType::Pocketing;
    input.fields = texts;
    return speedsReport(input);
}

int typeAheadRow(const std::vector<MaterialRecord>& rows, std::string_view typed) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (startsWithIgnoringCase(rows[r].Grade, typed))
            return static_cast<int>(r);
    return -1;
}

std::string clipboardLine(std::string_view rpmText, std::string_view feedText) {
    return "M3 S" + applyPattern(rpmText, "###0.00") + " F" + applyPattern(feedText, "##0.00");
}

Report speedsReport(const SpeedsReportInput& in) {
    constexpr int kLabel = 10, kValue = 55, kTeethValue = 57;
    Report report;
    report.title(35, " Solutions For Speed & Feeds ", 4);
    if (in.useMaterials) {
        report.row(kLabel, "Material...", kValue, in.materialType + "  " + in.grade);
        report.row(kLabel, "Cutter ....", kValue, in.carbide ? "Carbide" : "HSS");
    }
    report.row(kLabel, "Type of Cut ....", kValue, in.pocketing ? "Pocketing" : "Profiling");
    report.row(kLabel, "Cutter Dia....", kValue, in.fields[SpeedsFeeds::kDia],
               in.metric ? " mm" : " ins");
    report.row(kLabel, "Number of Teeth...", kTeethValue, in.fields[SpeedsFeeds::kTeeth]);
    report.row(kLabel, "R.P.M....", kValue, in.fields[SpeedsFeeds::kRpm]);
    if (in.metric) {
        report.row(kLabel, "Feed,mm per Minute...", kValue, in.fields[SpeedsFeeds::kIpm]);
        report.row(kLabel, "Metres per Minute...", kValue, in.fields[SpeedsFeeds::kSfm]);
        report.row(kLabel, "Feed,mm per Tooth...", kValue, in.fields[SpeedsFeeds::kChip]);
        return report.finish();
    }
    report.row(kLabel, "Feed,Inches per Minute...", kValue, in.fields[SpeedsFeeds::kIpm]);
    report.row(kLabel, "Surface Feet per Minuute...", kValue, in.fields[SpeedsFeeds::kSfm]);
    report.row(kLabel, "Feed,Inches per Tooth...", kValue, in.fields[SpeedsFeeds::kChip]);
    return report.finish();
}

} // namespace qm
