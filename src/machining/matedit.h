#pragma once

#include "common/numberformat.h"

#include "machining/material.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The messages of the material editor.
inline constexpr const char* kMustClickEditOrNew =
    " You Must Click The Edit or New Button \r\n Before You edit the Fields";
inline constexpr const char* kDataChanged =
    "  The Data has Changed !\r\n Do You Need to Save it ? ";

// What a field of the editor shows once left: trimmed, and the four speed and chip
// fields (index 1 to 4 of the six text fields) and the notes (5) under kLengthPattern,
// which leaves text that is not a number as it is.
std::string editorFieldText(int field, std::string_view text);

// The same for a field of the record: field 0, the material type, is only trimmed.
std::string recordFieldText(int recordField, std::string_view text);

// The record fields by the name the editor shows them with.
std::string editorFieldName(int recordField);

// The editor's own copy of the material table and its two saving states: "New..."
// appends a record, "Edit..." replaces the chosen one.
class MaterialEditor {
public:
    void load(std::vector<MaterialRecord> records);
    const std::vector<MaterialRecord>& records() const { return records_; }
    int count() const { return static_cast<int>(records_.size()); }
    // The count label: the number of entries between blanks.
    std::string countText() const;

    // "Edit..." on the entry at list position `position`; "New..." on an empty one.
    void beginEdit(int position);
    void beginNew();
    bool editing() const { return editMode_ == 1 || editIndex_ > 0; }
    // A list entry chosen: the window shows its record. After "Edit..." that record
    // becomes the one Save replaces; after "New..." it is only the pattern of the new one.
    void entryChosen(int position);
    // Whether the texts shown differ from the record being edited other than by the
    // way the fields show numbers once left.
    bool changed(const MaterialRecord& shown) const;
    // Back to browsing after a save.
    void finishEditing();

    struct SavePlan {
        enum class Kind { Append, Rewrite, Refused } kind = Kind::Refused;
        Record record;             // Append: the new record
        std::vector<Record> table; // Rewrite: the whole table as it will be
        std::string message;       // Refused: why nothing may be written
    };
    // What "Save ..." writes for the texts the window shows.
    SavePlan planSave(const MaterialRecord& shown) const;

    // The table without the record at list position `position`, for a rewrite.
    std::vector<Record> withoutRecord(int position) const;

    static std::string deleteQuestion(const MaterialRecord& material);

private:
    std::vector<MaterialRecord> records_;
    int editMode_ = 0;      // 1 after "New..."
    int editIndex_ = 0;     // the record "Edit..." chose, from 1
    MaterialRecord before_; // the record as it was when editing began
};

} // namespace qm
