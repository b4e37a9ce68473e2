#include "machining/matedit.h"

#include "common/numberformat.h"
#include "common/text.h"

namespace qm {

namespace {

// The first field that the data file cannot hold: a double quote ends a field and a
// line break ends a record.
std::optional<std::size_t> unwritableField(const Record& record) {
    for (std::size_t f = 0; f < record.size(); ++f)
        if (record[f].find_first_of("\"\r\n") != std::string::npos)
            return f;
    return std::nullopt;
}

std::string unwritableMessage(std::size_t field) {
    return " The " + editorFieldName(static_cast<int>(field)) +
           " field holds a double quote or a line break, \r\n which the data file cannot store."
           " Nothing was saved. ";
}

} // namespace

std::string recordFieldText(int recordField, std::string_view text) {
    return recordField == 0 ? std::string(trimBlanks(text))
                            : editorFieldText(recordField - 1, text);
}

std::string editorFieldText(int field, std::string_view text) {
    const std::string_view plain = trimBlanks(text);
    if (field >= 1 && field <= 5)
        return applyPattern(plain, kLengthPattern);
    return std::string(plain);
}

std::string editorFieldName(int recordField) {
    static const char* const kNames[kMaterialFields] = {
        "Material type",
        "Grade",
        "Profiling SFM",
        "Profiling IPT",
        "Slotting / Pocketing SFM",
        "Slotting / Pocketing IPT",
        "Notes",
    };
    return recordField >= 0 && recordField < kMaterialFields ? kNames[recordField] : "";
}

void MaterialEditor::load(std::vector<MaterialRecord> records) {
    records_ = std::move(records);
}

std::string MaterialEditor::countText() const {
    return " " + std::to_string(records_.size()) + " ";
}

void MaterialEditor::beginEdit(int position) {
    editIndex_ = position + 1;
    before_ = position >= 0 && position < count() ? records_[position] : MaterialRecord{};
}

// Saving one material's name over another's numbers must never happen, so an edit
// follows the entry chosen, whole.
void MaterialEditor::entryChosen(int position) {
    if (editMode_ != 1 && editIndex_ > 0)
        beginEdit(position);
}

void MaterialEditor::beginNew() {
    editMode_ = 1;
    before_ = {};
}

bool MaterialEditor::changed(const MaterialRecord& shown) const {
    if (!editing())
        return false;
    const Record now = toRecord(shown);
    const Record then = toRecord(before_);
    for (int f = 0; f < kMaterialFields; ++f)
        if (recordFieldText(f, now[f]) != recordFieldText(f, then[f]))
            return true;
    return false;
}

void MaterialEditor::finishEditing() {
    editMode_ = 0;
    // A later save must not land on the record this edit chose.
    editIndex_ = 0;
}

MaterialEditor::SavePlan MaterialEditor::planSave(const MaterialRecord& shown) const {
    SavePlan plan;
    const Record record = toRecord(shown);
    const bool replacing = editIndex_ >= 1 && editIndex_ <= count();
    if (editMode_ != 1 && !replacing) {
        plan.message = kMustClickEditOrNew;
        return plan;
    }
    if (auto field = unwritableField(record)) {
        plan.message = unwritableMessage(*field);
        return plan;
    }
    if (editMode_ == 1) {
        plan.kind = SavePlan::Kind::Append;
        plan.record = record;
        return plan;
    }
    plan.kind = SavePlan::Kind::Rewrite;
    plan.table = toRecords(records_);
    plan.table[editIndex_ - 1] = record;
    return plan;
}

std::vector<Record> MaterialEditor::withoutRecord(int position) const {
    std::vector<Record> table = toRecords(records_);
    if (position >= 0 && position < count())
        table.erase(table.begin() + position);
    return table;
}

std::string MaterialEditor::deleteQuestion(const MaterialRecord& material) {
    return " Delete " + material.MaterialType + " " + material.Grade + " From The Material File ? ";
}

} // namespace qm
