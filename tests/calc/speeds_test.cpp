#include "machining/speeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

const MaterialRecord kSteel{"Carbon Steel", "1018", "110", "0.004", "90", "0.003", "Low carbon"};

// The six fields as the user leaves them filled in.
SpeedsFeeds::Texts typed(std::vector<std::string> entries) {
    SpeedsFeeds::Texts texts;
    for (std::size_t i = 0; i < entries.size(); ++i)
        texts[i] = entries[i];
    return texts;
}

// A calculator working the fields alone, as "Calcs Only" does.
SpeedsFeeds calcsOnly() {
    SpeedsFeeds calc;
    calc.chooseMode(SpeedsMode::CalcsOnly);
    return calc;
}

// Where a reply sends the focus, named as the window's controls are.
namespace focus {
constexpr const char* Unchanged = "";
constexpr const char* SfmField = "Text1(4)";
constexpr const char* ChipField = "Text1(5)";
constexpr const char* Clear = "cmdclear";
constexpr const char* Grid = "gdmat";
} // namespace focus

std::vector<std::string> texts(const SpeedsFeeds& calc) {
    std::vector<std::string> out;
    for (int i = 0; i < SpeedsFeeds::kFields; ++i)
        out.push_back(calc.text(i));
    return out;
}

struct LeaveCase {
    const char* name;
    std::vector<std::string> entries;
    int field;
    std::string focus;
    std::vector<std::string> shown;
};

class Leave : public testing::TestWithParam<LeaveCase> {};

TEST_P(Leave, ComputesWhatTheFieldAsksFor) {
    const LeaveCase& c = GetParam();
    SpeedsFeeds calc = calcsOnly();
    EXPECT_EQ(calc.leave(c.field, typed(c.entries)).focus, c.focus);
    EXPECT_EQ(texts(calc), c.shown);
    EXPECT_EQ(calc.locked(), c.focus == focus::Clear);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Leave,
    testing::Values(
        LeaveCase{
            "DiameterIsEvaluated", {"2+1/8"}, 0, focus::Unchanged, {"2.125", "", "", "", "", ""}},
        LeaveCase{"SpeedIsEvaluated",
                  {"", "", "500*2"},
                  2,
                  focus::Unchanged,
                  {"", "", "1000", "", "", ""}},
        LeaveCase{"TeethAreCutToWholeNumbers",
                  {"", "4.7"},
                  1,
                  focus::Unchanged,
                  {"", "4", "", "", "", ""}},
        LeaveCase{"TeethShowTheirLeadingWholeNumber",
                  {"", "3 flutes"},
                  1,
                  focus::Unchanged,
                  {"", "3", "", "", "", ""}},
        LeaveCase{"TeethThatAreNoNumberShowZero",
                  {"", "four"},
                  1,
                  focus::Unchanged,
                  {"", "0", "", "", "", ""}},
        LeaveCase{
            "TeethLeftEmptyStayEmpty", {"", " "}, 1, focus::Unchanged, {"", " ", "", "", "", ""}},
        LeaveCase{"FeedGivesChipAndSurfaceSpeed",
                  {"2", "4", "1000", "16"},
                  3,
                  focus::Clear,
                  {" 2.0000 ", "4", " 1,000.00 ", " 16.00 ", " 520.00 ", " 0.0040 "}},
        LeaveCase{"FeedWithoutSpeedGoesToSurfaceSpeed",
                  {"2", "4", "", "16"},
                  3,
                  focus::SfmField,
                  {"2", "4", "", "16", "", ""}},
        LeaveCase{"SpeedWithoutFeedStays",
                  {"2", "4", "1000", ""},
                  3,
                  focus::Unchanged,
                  {"2", "4", "1000", "", "", ""}},
        LeaveCase{"SurfaceSpeedAndFeedGiveSpeed",
                  {"0.5", "2", "", "10", "100"},
                  4,
                  focus::Clear,
                  {" 0.5000 ", "2", " 764.00 ", " 10.00 ", " 100.00 ", " 0.0065 "}},
        LeaveCase{"SurfaceSpeedWithoutFeedGoesToChip",
                  {"0.5", "2", "", "", "100"},
                  4,
                  focus::ChipField,
                  {"0.5", "2", "", "", "100", ""}},
        LeaveCase{"ChipWithSurfaceSpeed",
                  {"0.5", "2", "", "", "100", "0.002"},
                  5,
                  focus::Clear,
                  {" 0.5000 ", "2", " 764.00 ", " 3.06 ", " 100.00 ", " 0.0020 "}},
        LeaveCase{"ChipWithSpeed",
                  {"1", "3", "500", "", "", "0.003"},
                  5,
                  focus::Clear,
                  {" 1.0000 ", "3", " 500.00 ", " 4.50 ", " 130.00 ", " 0.0030 "}},
        // A division by zero leaves the value it would have given empty.
        LeaveCase{"NoTeethNoChip",
                  {"2", "0", "1000", "16"},
                  3,
                  focus::Clear,
                  {" 2.0000 ", "0", " 1,000.00 ", " 16.00 ", " 520.00 ", ""}},
        LeaveCase{"NoDiameterNoSpeed",
                  {"0", "4", "", "16", "500"},
                  4,
                  focus::Clear,
                  {" 0.0000 ", "4", "", " 16.00 ", " 500.00 ", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedsFeeds, TheMaterialsModeSendsTheTeethToTheGrid) {
    SpeedsFeeds calc;
    EXPECT_EQ(calc.leave(SpeedsFeeds::kTeeth, typed({"", "4"})).focus, focus::Grid);
}

TEST(SpeedsFeeds, ALockedFieldChangesNothing) {
    SpeedsFeeds calc = calcsOnly();
    calc.leave(SpeedsFeeds::kIpm, typed({"2", "4", "1000", "16"}));
    const auto before = texts(calc);
    SpeedsFeeds::Texts changed = calc.texts();
    changed[SpeedsFeeds::kRpm] = "5";
    EXPECT_EQ(calc.leave(SpeedsFeeds::kRpm, changed).focus, focus::Unchanged);
    EXPECT_EQ(calc.text(SpeedsFeeds::kRpm), "5");
    changed[SpeedsFeeds::kRpm] = before[SpeedsFeeds::kRpm];
    calc.leave(SpeedsFeeds::kRpm, changed);
    EXPECT_EQ(texts(calc), before);
}

TEST(SpeedsFeeds, TagsKeepTheSinglePrecisionValues) {
    SpeedsFeeds calc;
    calc.applyMaterial(kSteel, typed({"0.5", "4"}));
    EXPECT_EQ(calc.tag(SpeedsFeeds::kDia), "0.5");
    EXPECT_EQ(calc.tag(SpeedsFeeds::kRpm), "840.4");
    EXPECT_EQ(calc.tag(SpeedsFeeds::kIpm), "6.7232");
    EXPECT_EQ(calc.tag(SpeedsFeeds::kSfm), "110");
    EXPECT_EQ(calc.tag(SpeedsFeeds::kChip), "0.002");
}

struct MaterialCase {
    const char* name;
    const char* diameter;
    bool carbide;
    bool pocketing;
    std::vector<std::string> shown;
};

class ApplyMaterial : public testing::TestWithParam<MaterialCase> {};

TEST_P(ApplyMaterial, TakesSpeedAndChipFromTheTable) {
    const MaterialCase& c = GetParam();
    SpeedsFeeds calc;
    calc.chooseCutter(c.carbide ? CutterMaterial::Carbide : CutterMaterial::Hss);
    calc.chooseCut(c.pocketing ? CutType::Pocketing : CutType::Profiling);
    calc.applyMaterial(kSteel, typed({c.diameter, "4"}));
    EXPECT_EQ(texts(calc), c.shown);
    EXPECT_TRUE(calc.locked());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyMaterial,
    testing::Values(
        // Under one inch the table's chip load is per inch of diameter.
        MaterialCase{"HalfInchHalvesTheChip",
                     "0.5",
                     false,
                     false,
                     {" 0.5000 ", "4", " 840.40 ", " 6.72 ", " 110.00 ", " 0.0020 "}},
        MaterialCase{"OneInchTakesTheTableChip",
                     "1.0",
                     false,
                     false,
                     {" 1.0000 ", "4", " 420.20 ", " 6.72 ", " 110.00 ", " 0.0040 "}},
        MaterialCase{"LargerCuttersTakeTheTableChip",
                     "2",
                     false,
                     false,
                     {" 2.0000 ", "4", " 210.10 ", " 3.36 ", " 110.00 ", " 0.0040 "}},
        MaterialCase{"CarbideRunsTwoAndAHalfTimesFaster",
                     "1",
                     true,
                     false,
                     {" 1.0000 ", "4", " 1,050.50 ", " 16.81 ", " 275.00 ", " 0.0040 "}},
        MaterialCase{"PocketingTakesItsOwnColumns",
                     "0.5",
                     true,
                     true,
                     {" 0.5000 ", "4", " 1,719.00 ", " 10.31 ", " 225.00 ", " 0.0015 "}},
        MaterialCase{"NoDiameterLeavesSpeedAndFeedEmpty",
                     "",
                     false,
                     false,
                     {" 0.0000 ", "4", "", "", " 110.00 ", " 0.0000 "}}),
    [](const auto& info) { return std::string(info.param.name); });

// Diameter 2, 4 teeth, 1000 R.P.M and 16 in/min: 520 S.F.M and 0.004 in/tooth.
SpeedsFeeds aResult() {
    SpeedsFeeds calc = calcsOnly();
    calc.leave(SpeedsFeeds::kIpm, typed({"2", "4", "1000", "16"}));
    return calc;
}

// `points` of override scaling the speed or the feed; choosing the other scale first
// starts the percentage again at 100.
void step(SpeedsFeeds& calc, int points, bool scaleRpm) {
    const OverrideTarget target = scaleRpm ? OverrideTarget::Rpm : OverrideTarget::Ipm;
    if (calc.overrideTarget() != target)
        calc.chooseOverride(target, calc.texts());
    calc.stepOverride(points, calc.texts());
}

TEST(Override, SpeedTakesTheSurfaceSpeedAlongAndKeepsTheFeed) {
    SpeedsFeeds calc = aResult();
    step(calc, 10, true);
    EXPECT_EQ(calc.percentage(), "110");
    EXPECT_TRUE(calc.overridden());
    EXPECT_EQ(texts(calc), (std::vector<std::string>{" 2.0000 ", "4", " 1,100.00 ", " 16.00 ",
                                                     " 572.00 ", " 0.0036 "}));
}

TEST(Override, FeedScalesTheFeedAndTheChip) {
    SpeedsFeeds calc = aResult();
    step(calc, 10, false);
    EXPECT_EQ(texts(calc), (std::vector<std::string>{" 2.0000 ", "4", " 1,000.00 ", " 17.60 ",
                                                     " 520.00 ", " 0.0044 "}));
}

TEST(Override, StepsAddUpFromTheBaseValues) {
    SpeedsFeeds calc = aResult();
    step(calc, 10, true);
    step(calc, 10, true);
    step(calc, -1, true);
    EXPECT_EQ(calc.percentage(), "119");
    EXPECT_EQ(calc.text(SpeedsFeeds::kRpm), " 1,190.00 ");
}

TEST(Override, ZeroPercentLeavesTheChipEmpty) {
    SpeedsFeeds calc = aResult();
    step(calc, -100, true);
    EXPECT_EQ(calc.percentage(), "0");
    EXPECT_EQ(calc.text(SpeedsFeeds::kRpm), " 0.00 ");
    EXPECT_EQ(calc.text(SpeedsFeeds::kChip), "");
}

TEST(Override, BeforeAResultOnlyThePercentageMoves) {
    SpeedsFeeds calc = calcsOnly();
    calc.leave(SpeedsFeeds::kRpm, typed({"2", "4", "1000"}));
    step(calc, 10, true);
    calc.restore(calc.texts());
    EXPECT_EQ(calc.percentage(), "100");
    EXPECT_EQ(texts(calc), (std::vector<std::string>{"2", "4", "1000", "", "", ""}));
}

TEST(Override, RestoreBringsBackTheLastResult) {
    SpeedsFeeds calc = aResult();
    const auto result = texts(calc);
    step(calc, 30, true);
    step(calc, -50, false);
    calc.restore(calc.texts());
    EXPECT_EQ(calc.percentage(), "100");
    EXPECT_FALSE(calc.overridden());
    EXPECT_EQ(texts(calc), result);
}

TEST(Override, ChoosingAnotherScaleResetsOnlyThePercentage) {
    SpeedsFeeds calc = aResult();
    step(calc, 10, true);
    calc.chooseOverride(OverrideTarget::Rpm, calc.texts());
    EXPECT_EQ(calc.percentage(), "100");
    EXPECT_EQ(calc.text(SpeedsFeeds::kRpm), " 1,100.00 ");
}

TEST(SpeedsFeeds, ClearEmptiesAndUnlocks) {
    SpeedsFeeds calc = aResult();
    step(calc, 10, true);
    calc.clear(calc.texts());
    EXPECT_EQ(texts(calc), std::vector<std::string>(6));
    EXPECT_EQ(calc.tag(SpeedsFeeds::kRpm), "");
    EXPECT_FALSE(calc.locked());
    EXPECT_EQ(calc.percentage(), "100");
}

TEST(SpeedsFeeds, EnteringAFieldEmboldensItsCaptionUntilAResultLocksIt) {
    SpeedsFeeds calc = calcsOnly();
    Reply reply = calc.enter(SpeedsFeeds::kRpm);
    ASSERT_EQ(reply.bold.size(), 1u);
    EXPECT_EQ(reply.bold[0], (std::pair<std::string, bool>{"Label1(2)", true}));
    EXPECT_TRUE(reply.focus.empty());
    reply = calc.leave(SpeedsFeeds::kIpm, typed({"2", "4", "1000", "16"}));
    EXPECT_EQ(reply.bold[0], (std::pair<std::string, bool>{"Label1(3)", false}));
    EXPECT_TRUE(*reply.enabledOf("cmdprint"));
    EXPECT_EQ(*reply.textOf("Text1(4)"), " 520.00 ");
    EXPECT_EQ(reply.textOf("Text1(1)"), nullptr); // a field that stands is not rewritten
    reply = calc.enter(SpeedsFeeds::kRpm);
    EXPECT_TRUE(reply.bold.empty());
    EXPECT_EQ(reply.focus, "cmdclear");
}

MaterialRecord graded(const char* type, const char* grade);

TEST(SpeedsFeeds, AChosenRowAppliesItsMaterialAndNamesIt) {
    SpeedsFeeds calc;
    calc.load({kSteel, graded("Aluminium", "6061")});
    ASSERT_EQ(calc.rows().size(), 3u); // the empty row first, then by grade
    EXPECT_EQ(calc.rows()[1].Grade, "1018");
    EXPECT_TRUE(calc.chooseRow(0, typed({"0.5", "4"})).texts.empty());    // the heading
    EXPECT_TRUE(calc.chooseRow(1, typed({"0.5", "4"})).texts.size() > 0); // the empty row
    SpeedsFeeds fresh;
    fresh.load({kSteel});
    const Reply reply = fresh.chooseRow(2, typed({"0.5", "4"}));
    EXPECT_EQ(*reply.textOf("Label2(0)"), "Carbon Steel");
    EXPECT_EQ(*reply.textOf("Label2(1)"), "1018");
    EXPECT_TRUE(*reply.visibleOf("Label2(1)"));
    EXPECT_EQ(*reply.textOf("Text1(2)"), " 840.40 ");
    EXPECT_TRUE(*reply.enabledOf("cmdprint"));
    EXPECT_EQ(reply.focus, "cmdclear");
    EXPECT_EQ(*fresh.notesFor(2).textOf("Text1(6)"), "Low carbon");
    EXPECT_EQ(*fresh.notesFor(0).textOf("Text1(6)"), "");
}

TEST(SpeedsFeeds, TheTeethGoToTheFirstMaterialOfTheGrid) {
    SpeedsFeeds calc;
    EXPECT_EQ(*calc.leave(SpeedsFeeds::kTeeth, typed({"", "4"})).chosenOf("gdmat"), 1);
    calc.load({kSteel, graded("Aluminium", "6061")});
    EXPECT_EQ(*calc.leave(SpeedsFeeds::kTeeth, typed({"", "4"})).chosenOf("gdmat"), 2);
}

TEST(SpeedsFeeds, TheModeEnablesTheMaterialControls) {
    SpeedsFeeds calc;
    EXPECT_EQ(calc.mode(), SpeedsMode::Materials);
    Reply reply = calc.chooseMode(SpeedsMode::CalcsOnly);
    for (const char* control :
         {"Option2(0)", "Option2(1)", "Option4(0)", "Option4(1)", "gdmat", "cmdNotes"})
        EXPECT_FALSE(*reply.enabledOf(control)) << control;
    EXPECT_EQ(reply.focus, "Text1(0)");
    reply = calc.chooseMode(SpeedsMode::Materials);
    EXPECT_TRUE(*reply.enabledOf("gdmat"));
    EXPECT_EQ(calc.chooseCutter(CutterMaterial::Carbide).focus, "Text1(0)");
    EXPECT_EQ(calc.cutter(), CutterMaterial::Carbide);
}

TEST(SpeedsFeeds, TheOverrideShowsItsPercentageAndRestoreInRed) {
    SpeedsFeeds calc = aResult();
    Reply reply = calc.stepOverride(kOverrideStep, calc.texts());
    EXPECT_EQ(*reply.textOf("lblovride"), "110");
    EXPECT_EQ(*reply.colorOf("lblrestore"), kReplyRed);
    reply = calc.restore(calc.texts());
    EXPECT_EQ(*reply.textOf("lblovride"), "100");
    EXPECT_EQ(*reply.colorOf("lblrestore"), kReplyBlack);
    EXPECT_EQ(*reply.textOf("Text1(2)"), " 1,000.00 ");
}

TEST(SpeedsFeeds, TheNotesCloseAndOpen) {
    SpeedsFeeds calc;
    Reply reply = calc.toggleNotes();
    EXPECT_FALSE(*reply.visibleOf("Text1(6)"));
    EXPECT_EQ(*reply.textOf("cmdNotes"), "Show Notes");
    EXPECT_EQ(reply.focus, "gdmat");
    reply = calc.toggleNotes();
    EXPECT_TRUE(*reply.visibleOf("Text1(6)"));
    EXPECT_EQ(*reply.textOf("cmdNotes"), "Close Notes");
}

TEST(SpeedsFeeds, ClearForgetsTheMaterialTheReportWouldName) {
    SpeedsFeeds calc;
    calc.applyMaterial(kSteel, typed({"0.5", "4"}));
    EXPECT_EQ(transcript(calc.report(calc.texts()))[7].substr(54), "Carbon Steel  1018");
    const Reply reply = calc.clear(calc.texts());
    EXPECT_EQ(*reply.textOf("Text1(2)"), "");
    EXPECT_FALSE(*reply.visibleOf("Label2(0)"));
    EXPECT_FALSE(*reply.enabledOf("cmdprint"));
    EXPECT_EQ(reply.focus, "Text1(0)");
    EXPECT_EQ(transcript(calc.report(calc.texts()))[7].substr(54), "  ");
}

MaterialRecord graded(const char* type, const char* grade) {
    MaterialRecord material;
    material.MaterialType = type;
    material.Grade = grade;
    return material;
}

TEST(TypeAhead, FindsTheFirstGradeWithTheLetterIgnoringCase) {
    const std::vector<MaterialRecord> rows = {
        {}, graded("", "1018"), graded("", "A2"), graded("", "c360"), graded("", "C932")};
    EXPECT_EQ(typeAheadRow(rows, "C"), 3);
    EXPECT_EQ(typeAheadRow(rows, "a"), 2);
    EXPECT_EQ(typeAheadRow(rows, "1"), 1);
    EXPECT_EQ(typeAheadRow(rows, "z"), -1);
    EXPECT_EQ(typeAheadRow(rows, ""), -1);
}

TEST(GradeOrder, SortsIgnoringCaseAndKeepsFileOrderOfEqualGrades) {
    const std::vector<MaterialRecord> materials = {graded("first", "b"), graded("", "A2"),
                                                   graded("", "a10"), graded("second", "B"),
                                                   graded("", "1018")};
    EXPECT_EQ(gradeOrder(materials), (std::vector<std::size_t>{4, 2, 1, 0, 3}));
}

struct LoadCase {
    std::string name;
    std::vector<std::string> grades; // in file order
    std::vector<std::string> shown;  // the rows after the empty one
};

class Load : public testing::TestWithParam<LoadCase> {};

// Loaded, the table is listed behind the empty row by grade, every material once.
TEST_P(Load, ListsTheMaterialsByGradeBehindTheEmptyRow) {
    const LoadCase& c = GetParam();
    std::vector<MaterialRecord> materials;
    for (std::size_t i = 0; i < c.grades.size(); ++i) {
        materials.push_back(graded("", c.grades[i].c_str()));
        materials.back().Notes = "file line " + std::to_string(i + 1);
    }
    SpeedsFeeds calc;
    calc.load(materials);
    ASSERT_EQ(calc.rows().size(), c.grades.size() + 1);
    EXPECT_EQ(calc.rows()[0], MaterialRecord{});
    for (std::size_t row = 1; row < calc.rows().size(); ++row) {
        EXPECT_EQ(calc.rows()[row].Grade, c.shown[row - 1]);
        // Each material keeps its own fields.
        const auto line = std::stoul(calc.rows()[row].Notes.substr(10));
        EXPECT_EQ(c.grades[line - 1], calc.rows()[row].Grade);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SpeedsFeeds, Load,
    testing::Values(LoadCase{"Empty", {}, {}}, LoadCase{"One", {"A2"}, {"A2"}},
                    LoadCase{"InOrder", {"1018", "A2", "c360"}, {"1018", "A2", "c360"}},
                    LoadCase{"Reversed", {"c360", "A2", "1018"}, {"1018", "A2", "c360"}},
                    LoadCase{"Shuffled",
                             {"d", "a", "e", "c", "b", "g", "f"},
                             {"a", "b", "c", "d", "e", "f", "g"}},
                    LoadCase{"EqualGradesInFileOrder", {"b", "B", "a", "b"}, {"a", "b", "B", "b"}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// Grades alike in their first eight characters are told apart by the rest; a grade
// is after every grade it begins with.
TEST(GradeOrder, LongGradesAreOrderedByTheirWholeText) {
    const std::vector<MaterialRecord> materials = {
        graded("", "ABCDEFGHb"),       graded("first", "abcdefgha"), graded("", "abcdefgh"),
        graded("second", "Abcdefgha"), graded("", "abcdefg"),        graded("", "")};
    EXPECT_EQ(gradeOrder(materials), (std::vector<std::size_t>{5, 4, 2, 1, 3, 0}));
}

TEST(ClipboardLine, SpeedAndFeedAsProgramWords) {
    EXPECT_EQ(clipboardLine(" 1,250.50 ", " 6.72 "), "M3 S1250.50 F6.72");
    EXPECT_EQ(clipboardLine(" 840.40 ", " 123.456 "), "M3 S840.40 F123.46");
    EXPECT_EQ(clipboardLine("", ""), "M3 S F");
}

// A transcript line: the label at its column, the value at its own.
std::string line(int labelColumn, const std::string& label, int valueColumn,
                 const std::string& value) {
    std::string out = std::string(labelColumn - 1, ' ') + label;
    out.resize(valueColumn - 1, ' ');
    return out + value;
}

TEST(SpeedsReport, PrintsTheMaterialOnlyInTheMaterialsMode) {
    SpeedsReportInput input;
    input.materialType = "Carbon Steel";
    input.grade = "1018";
    input.carbide = true;
    input.fields = {" 0.5000 ", "4", " 840.40 ", " 6.72 ", " 110.00 ", " 0.0020 "};
    const std::vector<std::string> lines = transcript(speedsReport(input));
    const std::vector<std::string> expected = {
        "",
        "",
        std::string(34, ' ') + " Solutions For Speed & Feeds ",
        "",
        "",
        "",
        "",
        line(10, "Material...", 55, "Carbon Steel  1018"),
        line(10, "Cutter ....", 55, "Carbide"),
        line(10, "Type of Cut ....", 55, "Profiling"),
        line(10, "Cutter Dia....", 55, " 0.5000  ins"),
        line(10, "Number of Teeth...", 57, "4"),
        line(10, "R.P.M....", 55, " 840.40 "),
        line(10, "Feed,Inches per Minute...", 55, " 6.72 "),
        line(10, "Surface Feet per Minuute...", 55, " 110.00 "),
        line(10, "Feed,Inches per Tooth...", 55, " 0.0020 "),
    };
    EXPECT_EQ(lines, expected);

    input.useMaterials = false;
    input.pocketing = true;
    const std::vector<std::string> calcsOnly = transcript(speedsReport(input));
    ASSERT_EQ(calcsOnly.size(), expected.size() - 2);
    EXPECT_EQ(calcsOnly[7], line(10, "Type of Cut ....", 55, "Pocketing"));
}

} // namespace
} // namespace qm
