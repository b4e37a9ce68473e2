#pragma once

#include "common/numberformat.h"

#include "common/reply.h"
#include "machining/material.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// The messages of the material editor.
inline constexpr const char* kMustClickEditOrNew =
    " You Must Click The Edit or New Button \r\n Before You edit the Fields";
inline constexpr const char* kDataChanged =
    "  The Data has Changed !\r\n Do You Need to Save it ? ";
// A refusal is said under the first title, a question asked under the second.
inline constexpr const char* kEditorWaitTitle = "Wait a Minute !";
inline constexpr const char* kEditorAskTitle = "Wait Just a Minute !";

// What a field of the editor shows once left: trimmed, and the four speed and chip
// fields (index 1 to 4 of the six text fields) and the notes (5) under kLengthPattern,
// which leaves text that is not a number as it is.
std::string editorFieldText(int field, std::string_view text);

// The same for a field of the record: field 0, the material type, is only trimmed.
std::string recordFieldText(int recordField, std::string_view text);

// The record fields by the name the editor shows them with.
std::string editorFieldName(int recordField);

// The editor's own copy of the material table and its two saving states: "New..."
// appends a record, "Edit..." replaces the chosen one. It answers the window's acts with
// what the window shows, and keeps whether the fields are open for typing.
class MaterialEditor {
public:
    enum class Mode { Browsing, Editing, Adding };

    // The table as read from `from` (empty: it was missing).
    void load(std::vector<MaterialRecord> records, std::filesystem::path from = {});
    const std::filesystem::path& source() const { return source_; }
    const std::vector<MaterialRecord>& records() const { return records_; }
    int count() const { return static_cast<int>(records_.size()); }
    // The count label: the number of entries between blanks.
    std::string countText() const;

    // "Edit..." on the entry at list position `position`; "New..." on an empty one.
    void beginEdit(int position);
    void beginNew();
    bool editing() const { return mode_ != Mode::Browsing; }
    Mode mode() const { return mode_; }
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

    // The acts of the window, each answered with what it shows.
    // The table read afresh: listed, its first entry shown, the fields locked.
    Reply loaded(std::vector<MaterialRecord> records, std::filesystem::path from);
    // An entry of the list chosen: its record shown.
    Reply choose(int position);
    // "Edit..." on the entry the list shows; "New..." on empty fields.
    Reply edit(int position);
    Reply addNew();
    // A field left: 0 to 4 the text fields, 5 the notes; the list on its own.
    Reply leaveField(int field, std::string_view text) const;
    Reply leaveList(std::string_view text) const;
    // "Save ..." refused: why, said; nothing is written.
    static Reply refusal(const SavePlan& plan);
    // "Delete ..." on the entry at `position`: the question, none when there is no entry.
    Reply askDelete(int position) const;
    // The window closing with `shown` on screen: the question whether to save first,
    // none when nothing changed.
    Reply closing(const MaterialRecord& shown) const;
    // Whether the fields are locked for browsing.
    bool browsing() const { return browsing_; }
    // True the first time only: the window is placed when first shown.
    bool firstShowing() { return !std::exchange(shown_, true); }

private:
    Reply setBrowsing(bool browsing);

    std::vector<MaterialRecord> records_;
    std::filesystem::path source_;
    Mode mode_ = Mode::Browsing;
    int editIndex_ = 0;     // the record "Edit..." chose, from 1
    MaterialRecord before_; // the record as it was when editing began
    bool browsing_ = true;
    bool shown_ = false;
};

} // namespace qm
