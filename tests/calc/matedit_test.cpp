#include "machining/matedit.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

const std::vector<MaterialRecord> kTable = {
    {"Carbon Steel", "1018", "110", "0.004", "90", "0.003", "Low carbon"},
    {"Aluminium", "6061-T6", "600", "0.006", "480", "0.0045", "Use mist"},
    {"Brass", "C360", "400", "0.005", "320", "0.004", "Free cutting"},
};

MaterialEditor loaded() {
    MaterialEditor editor;
    editor.load(kTable);
    return editor;
}

TEST(EditorFieldText, TrimsAndShowsNumbersInThePattern) {
    EXPECT_EQ(editorFieldText(0, "  1018 "), "1018");
    EXPECT_EQ(editorFieldText(0, "400"), "400"); // the grade is no number
    EXPECT_EQ(editorFieldText(1, " 400"), " 400.0000 ");
    EXPECT_EQ(editorFieldText(4, "0.0045"), " 0.0045 ");
    EXPECT_EQ(editorFieldText(2, "fast"), "fast");
    EXPECT_EQ(editorFieldText(5, " Flood coolant "), "Flood coolant");
    EXPECT_EQ(editorFieldText(1, " 400.0000 "), " 400.0000 "); // leaving again keeps it
    EXPECT_EQ(recordFieldText(0, " Brass "), "Brass");
}

TEST(MaterialEditor, SavingNeedsEditOrNew) {
    const MaterialEditor editor = loaded();
    const auto plan = editor.planSave(kTable[0]);
    EXPECT_EQ(plan.kind, MaterialEditor::SavePlan::Kind::Refused);
    EXPECT_EQ(plan.message, kMustClickEditOrNew);
}

TEST(MaterialEditor, NewAppendsTheShownRecord) {
    MaterialEditor editor = loaded();
    editor.beginNew();
    const MaterialRecord shown{"Plastic", "Acetal", " 600.0000 ", "", "", "", "Dry"};
    const auto plan = editor.planSave(shown);
    ASSERT_EQ(plan.kind, MaterialEditor::SavePlan::Kind::Append);
    EXPECT_EQ(plan.record, toRecord(shown));
}

TEST(MaterialEditor, EditReplacesOnlyTheChosenRecord) {
    MaterialEditor editor = loaded();
    editor.beginEdit(1);
    MaterialRecord shown = kTable[1];
    shown.ProfileSfm = " 650.0000 ";
    const auto plan = editor.planSave(shown);
    ASSERT_EQ(plan.kind, MaterialEditor::SavePlan::Kind::Rewrite);
    EXPECT_EQ(plan.table,
              (std::vector<Record>{toRecord(kTable[0]), toRecord(shown), toRecord(kTable[2])}));
}

// Choosing another entry while editing moves the edit to it, so the saved record is
// the chosen one whole; after "New..." the choice is only a pattern and still appends.
TEST(MaterialEditor, ChoosingWhileEditingMovesTheEdit) {
    MaterialEditor editor = loaded();
    editor.beginEdit(0);
    editor.entryChosen(2);
    MaterialRecord shown = kTable[2];
    shown.Grade = "C360 bar";
    EXPECT_FALSE(editor.changed(kTable[2]));
    auto plan = editor.planSave(shown);
    ASSERT_EQ(plan.kind, MaterialEditor::SavePlan::Kind::Rewrite);
    EXPECT_EQ(plan.table,
              (std::vector<Record>{toRecord(kTable[0]), toRecord(kTable[1]), toRecord(shown)}));

    editor.finishEditing();
    editor.beginNew();
    editor.entryChosen(1);
    shown = kTable[1];
    shown.MaterialType = "Aluminium cast";
    plan = editor.planSave(shown);
    ASSERT_EQ(plan.kind, MaterialEditor::SavePlan::Kind::Append);
    EXPECT_EQ(plan.record, toRecord(shown));

    MaterialEditor browsing = loaded();
    browsing.entryChosen(1);
    EXPECT_FALSE(browsing.editing());
}

TEST(MaterialEditor, AfterASaveTheNextOneNeedsEditAgain) {
    MaterialEditor editor = loaded();
    editor.beginEdit(2);
    editor.finishEditing();
    EXPECT_FALSE(editor.editing());
    EXPECT_EQ(editor.planSave(kTable[0]).kind, MaterialEditor::SavePlan::Kind::Refused);
}

TEST(MaterialEditor, EditWithNothingToEditIsRefused) {
    MaterialEditor editor;
    editor.beginEdit(-1);
    EXPECT_EQ(editor.planSave(kTable[0]).message, kMustClickEditOrNew);
}

TEST(MaterialEditor, FieldsTheFileCannotHoldAreNamed) {
    MaterialEditor editor = loaded();
    editor.beginEdit(0);
    MaterialRecord quoted = kTable[0];
    quoted.Grade = "10\"18";
    auto plan = editor.planSave(quoted);
    EXPECT_EQ(plan.kind, MaterialEditor::SavePlan::Kind::Refused);
    EXPECT_EQ(plan.message, " The Grade field holds a double quote or a line break, \r\n"
                            " which the data file cannot store. Nothing was saved. ");

    MaterialRecord twoLines = kTable[0];
    twoLines.Notes = "Flood\r\ncoolant";
    EXPECT_NE(editor.planSave(twoLines).message.find(" The Notes field "), std::string::npos);
    editor.finishEditing();
    editor.beginNew();
    MaterialRecord typeWithQuote = kTable[0];
    typeWithQuote.MaterialType = "1\" bar";
    EXPECT_NE(editor.planSave(typeWithQuote).message.find(" The Material type field "),
              std::string::npos);
}

TEST(MaterialEditor, ChangesCountOnlyWhileEditingAndNotTheNumberPattern) {
    MaterialEditor editor = loaded();
    MaterialRecord shown = kTable[0];
    shown.Grade = "typed while browsing";
    EXPECT_FALSE(editor.changed(shown));

    editor.beginEdit(0);
    shown = kTable[0];
    EXPECT_FALSE(editor.changed(shown));
    shown.ProfileSfm = " 110.0000 ";
    shown.MaterialType = " Carbon Steel ";
    EXPECT_FALSE(editor.changed(shown));
    shown.ProfileSfm = " 120.0000 ";
    EXPECT_TRUE(editor.changed(shown));

    editor.finishEditing();
    editor.beginNew();
    EXPECT_FALSE(editor.changed(MaterialRecord{}));
    MaterialRecord typed;
    typed.Notes = "Dry";
    EXPECT_TRUE(editor.changed(typed));
}

TEST(MaterialEditor, DeleteLeavesTheOtherRecordsInOrder) {
    const MaterialEditor editor = loaded();
    EXPECT_EQ(editor.withoutRecord(1),
              (std::vector<Record>{toRecord(kTable[0]), toRecord(kTable[2])}));
    EXPECT_EQ(editor.withoutRecord(7).size(), 3u);
    EXPECT_EQ(MaterialEditor::deleteQuestion(kTable[2]),
              " Delete Brass C360 From The Material File ? ");
    EXPECT_EQ(editor.countText(), " 3 ");
}

TEST(MaterialEditor, LoadingListsTheTableAndShowsTheFirstEntryLocked) {
    MaterialEditor editor;
    const Reply reply = editor.loaded(kTable, "Mat_SF.Dat");
    EXPECT_EQ(*reply.itemsOf("Combo1"),
              (std::vector<std::string>{"Carbon Steel", "Aluminium", "Brass"}));
    EXPECT_EQ(*reply.chosenOf("Combo1"), 0);
    EXPECT_EQ(*reply.textOf("Text1(0)"), "1018");
    EXPECT_EQ(*reply.textOf("Text1(5)"), "Low carbon");
    EXPECT_EQ(*reply.textOf("Label2"), " 3 ");
    EXPECT_TRUE(*reply.enabledOf("cmdedit"));
    EXPECT_TRUE(*reply.enabledOf("cmdDelete"));
    EXPECT_FALSE(*reply.enabledOf("cmdSave"));
    EXPECT_TRUE(editor.browsing());
    EXPECT_EQ(editor.source(), "Mat_SF.Dat");

    const Reply empty = MaterialEditor().loaded({}, {});
    EXPECT_EQ(empty.chosenOf("Combo1"), nullptr);
    EXPECT_FALSE(*empty.enabledOf("cmdedit"));
    EXPECT_FALSE(*empty.enabledOf("cmdDelete"));
    EXPECT_TRUE(*empty.enabledOf("cmdNew"));
}

struct ButtonCase {
    const char* what;
    bool addNew;
    MaterialEditor::Mode mode;
    bool emptiesFields;
};

TEST(MaterialEditor, EditAndNewOpenTheFieldsAndGoToTheList) {
    const ButtonCase cases[] = {
        {"Edit...", false, MaterialEditor::Mode::Editing, false},
        {"New...", true, MaterialEditor::Mode::Adding, true},
    };
    for (const ButtonCase& c : cases) {
        MaterialEditor editor;
        editor.loaded(kTable, {});
        const Reply reply = c.addNew ? editor.addNew() : editor.edit(1);
        EXPECT_EQ(editor.mode(), c.mode) << c.what;
        EXPECT_FALSE(editor.browsing()) << c.what;
        EXPECT_TRUE(*reply.enabledOf("cmdSave")) << c.what;
        EXPECT_FALSE(*reply.enabledOf("cmdNew")) << c.what;
        EXPECT_EQ(reply.focus, "Combo1") << c.what;
        EXPECT_EQ(reply.textOf("Text1(0)") != nullptr, c.emptiesFields) << c.what;
        if (c.emptiesFields) {
            EXPECT_EQ(*reply.textOf("Combo1"), "") << c.what;
            EXPECT_EQ(*reply.textOf("Text1(5)"), "") << c.what;
        }
    }
}

TEST(MaterialEditor, LeftFieldsAreTidied) {
    const MaterialEditor editor = loaded();
    EXPECT_EQ(*editor.leaveField(0, "  1018 ").textOf("Text1(0)"), "1018");
    EXPECT_EQ(*editor.leaveField(1, "110").textOf("Text1(1)"), " 110.0000 ");
    EXPECT_EQ(*editor.leaveList(" Brass  ").textOf("Combo1"), "Brass");
    // The notes are written back only when tidying changed them; leaving them offers Save.
    Reply notes = editor.leaveField(5, "Use mist");
    EXPECT_EQ(notes.textOf("Text1(5)"), nullptr);
    EXPECT_TRUE(*notes.enabledOf("cmdSave"));
    notes = editor.leaveField(5, " Use mist ");
    EXPECT_EQ(*notes.textOf("Text1(5)"), "Use mist");
}

TEST(MaterialEditor, TheQuestionsAndTheRefusal) {
    MaterialEditor editor = loaded();
    const Reply remove = editor.askDelete(2);
    ASSERT_TRUE(remove.message);
    EXPECT_EQ(remove.message->text, " Delete Brass C360 From The Material File ? ");
    EXPECT_EQ(remove.message->title, "Wait Just a Minute !");
    EXPECT_EQ(remove.message->buttons, Message::Buttons::YesNo);
    EXPECT_EQ(remove.message->icon, Message::Icon::Question);
    EXPECT_FALSE(editor.askDelete(3).message);
    EXPECT_FALSE(editor.askDelete(-1).message);

    const Reply refused = MaterialEditor::refusal(editor.planSave(kTable[0]));
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text, kMustClickEditOrNew);
    EXPECT_EQ(refused.message->title, "Wait a Minute !");
    EXPECT_EQ(refused.message->buttons, Message::Buttons::Ok);

    EXPECT_FALSE(editor.closing(kTable[0]).message); // browsing: nothing to lose
    editor.edit(0);
    EXPECT_FALSE(editor.closing(kTable[0]).message);
    MaterialRecord changed = kTable[0];
    changed.Grade = "1020";
    const Reply closing = editor.closing(changed);
    ASSERT_TRUE(closing.message);
    EXPECT_EQ(closing.message->text, kDataChanged);
    EXPECT_EQ(closing.message->title, "Wait Just a Minute !");
    EXPECT_EQ(closing.message->buttons, Message::Buttons::YesNo);
}

TEST(MaterialEditor, ChoosingAnEntryShowsItsRecord) {
    MaterialEditor editor = loaded();
    const Reply reply = editor.choose(1);
    EXPECT_EQ(*reply.textOf("Text1(0)"), "6061-T6");
    EXPECT_EQ(*reply.textOf("Text1(4)"), "0.0045");
    EXPECT_EQ(*reply.textOf("Text1(5)"), "Use mist");
    EXPECT_TRUE(editor.choose(3).texts.empty());
}

TEST(MaterialEditor, TheWindowIsPlacedOnlyWhenFirstShown) {
    MaterialEditor editor;
    EXPECT_TRUE(editor.firstShowing());
    EXPECT_FALSE(editor.firstShowing());
}

} // namespace
} // namespace qm
