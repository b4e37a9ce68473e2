#include "machining/matedit.h"

#include "common/numberformat.h"
#include "common/text.h"

namespace qm {

namespace {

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

void MaterialEditor::load(std::vector<MaterialRecord> records, std::filesystem::path from) {
    records_ = std::move(records);
    source_ = std::move(from);
}

std::string MaterialEditor::countText() const {
    return " " + std::to_string(records_.size()) + " ";
}

void MaterialEditor::beginEdit(int position) {
    editIndex_ = position + 1;
    before_ = position >= 0 && position < count() ? records_[position] : MaterialRecord{};
    // After "New..." the save still appends; the edit only takes the pattern.
    if (mode_ != Mode::Adding)
        mode_ = editIndex_ > 0 ? Mode::Editing : Mode::Browsing;
}

// Saving one material's name over another's numbers must never happen, so an edit
// follows the entry chosen, whole.
void MaterialEditor::entryChosen(int position) {
    if (mode_ == Mode::Editing)
        beginEdit(position);
}

void MaterialEditor::beginNew() {
    mode_ = Mode::Adding;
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
    mode_ = Mode::Browsing;
    // A later save must not land on the record this edit chose.
    editIndex_ = 0;
}

MaterialEditor::SavePlan MaterialEditor::planSave(const MaterialRecord& shown) const {
    SavePlan plan;
    const Record record = toRecord(shown);
    const bool replacing = editIndex_ >= 1 && editIndex_ <= count();
    if (mode_ != Mode::Adding && !replacing) {
        plan.message = kMustClickEditOrNew;
        return plan;
    }
    if (auto field = firstUnwritableField(record)) {
        plan.message = unwritableMessage(*field);
        return plan;
    }
    if (mode_ == Mode::Adding) {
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

namespace {

// The five text fields of the editor hold record fields 1 to 5; the notes box field 6.
constexpr int kTextFields = 5;
constexpr const char* kNotes = "Text1(5)";

} // namespace

Reply MaterialEditor::setBrowsing(bool browsing) {
    browsing_ = browsing;
    return Reply()
        .enable("cmdedit", browsing && count() > 0)
        .enable("cmdNew", browsing)
        .enable("cmdDelete", browsing && count() > 0)
        .enable("cmdSave", !browsing);
}

Reply MaterialEditor::loaded(std::vector<MaterialRecord> records, std::filesystem::path from) {
    load(std::move(records), std::move(from));
    std::vector<std::string> types;
    types.reserve(records_.size());
    for (const MaterialRecord& material : records_)
        types.push_back(material.MaterialType);
    Reply reply = Reply().list("Combo1", std::move(types)).text("Label2", countText());
    if (count() > 0)
        reply.choose("Combo1", 0).then(choose(0));
    return reply.then(setBrowsing(true));
}

Reply MaterialEditor::choose(int position) {
    if (position < 0 || position >= count())
        return {};
    const Record record = toRecord(records_[static_cast<std::size_t>(position)]);
    Reply reply;
    for (int i = 0; i < kTextFields; ++i)
        reply.text(indexedControl("Text1", i), record[static_cast<std::size_t>(i) + 1]);
    return reply.text(kNotes, record[6]).text("Label2", countText());
}

Reply MaterialEditor::edit(int position) {
    beginEdit(position);
    return setBrowsing(false).focusOn("Combo1");
}

Reply MaterialEditor::addNew() {
    beginNew();
    Reply reply = setBrowsing(false).text("Combo1", "");
    for (int i = 0; i < kTextFields; ++i)
        reply.text(indexedControl("Text1", i), "");
    return reply.text(kNotes, "").focusOn("Combo1");
}

Reply MaterialEditor::leaveField(int field, std::string_view text) const {
    const std::string shown = editorFieldText(field, text);
    if (field < kTextFields)
        return Reply().text(indexedControl("Text1", field), shown);
    // The notes are rewritten only when tidying changed them, so the cursor stays.
    Reply reply;
    if (shown != text)
        reply.text(kNotes, shown);
    return reply.enable("cmdSave");
}

Reply MaterialEditor::leaveList(std::string_view text) const {
    return Reply().text("Combo1", recordFieldText(0, text));
}

Reply MaterialEditor::refusal(const SavePlan& plan) {
    return Reply().say({plan.message, kEditorWaitTitle});
}

Reply MaterialEditor::askDelete(int position) const {
    if (position < 0 || position >= count())
        return {};
    return Reply().say({deleteQuestion(records_[static_cast<std::size_t>(position)]),
                        kEditorAskTitle, Message::Buttons::YesNo, Message::Icon::Question});
}

Reply MaterialEditor::closing(const MaterialRecord& shown) const {
    if (!changed(shown))
        return {};
    // Save is offered for the save that follows a Yes.
    return Reply().enable("cmdSave").say(
        {kDataChanged, kEditorAskTitle, Message::Buttons::YesNo, Message::Icon::Question});
}

} // namespace qm
