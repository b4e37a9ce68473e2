#include "machining/drillfinder.h"
#include "machining/drills.h"
#include "machining/tapdrill.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

TEST(TapDrill, Formulas) {
    struct Case {
        ThreadType type;
        const char* dia;
        const char* pitchField;
        const char* percent;
        const char* tapDrill;
        const char* inchDrill;
    };
    // Worked by hand: 1/4-20 (pitch 0.05) and M6 x 1 at 75 %.
    const Case cases[] = {
        {ThreadType::Unified, "0.2500", "20", "75", " 0.2013 ",
         ""}, // 0.25 - 1.299038 * 0.05 * 0.75
        {ThreadType::UnifiedRollform, "0.2500", "20", "75", " 0.2245 ",
         ""}, // 0.25 - 0.0068 * 75 * 0.05
        {ThreadType::Whitworth, "0.2500", "20", "75", " 0.2020 ",
         ""}, // 0.25 - 1.2806548 * 0.05 * 0.75
        {ThreadType::Unified, "0.2500", "20", "0", " 0.2500 ", ""}, // no thread, no reduction
        {ThreadType::Metric, "6", "1.0", "75", " 5.03  mm", " 0.1979  ins "},
        {ThreadType::MetricRollform, "6", "1.0", "75", " 5.49  mm",
         " 0.2161  ins "}, // 6/25.4 - 0.0068 * 75 / 25.40
    };
    for (const Case& c : cases) {
        const auto result = calculateTapDrill(
            {c.type, c.dia, c.pitchField, leavePitchField(c.type, c.pitchField).label, c.percent});
        ASSERT_TRUE(result) << "type " << static_cast<int>(c.type);
        EXPECT_EQ(result->tapDrill, c.tapDrill) << "type " << static_cast<int>(c.type);
        EXPECT_EQ(result->inchDrill, c.inchDrill) << "type " << static_cast<int>(c.type);
    }
}

TEST(TapDrill, MetricResultReshowsTheFields) {
    const auto result = calculateTapDrill({ThreadType::Metric, "6", "1.0", "25.40 TPI ", "75"});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->threadDia, " 6.0000 ");
    EXPECT_EQ(result->pitchField, " 1.00 ");
    EXPECT_NEAR(result->tapDrillInch, 5.025721 / 25.4, 1e-6);
}

TEST(TapDrill, NoResultWithoutAPitchOrASize) {
    const TapDrillEntry failing[] = {
        {ThreadType::Unified, "0.25", "", "", "75"}, // the pitch was never given
        {ThreadType::UnifiedRollform, "0.25", "0", "", "75"},
        {ThreadType::MetricRollform, "6", "", "", "75"},
        {ThreadType::Metric, "6", "0", "", "75"},
        {ThreadType::Unified, "0.05", "1", " 1.0000  P ", "75"}, // a drill of less than nothing
        {ThreadType::None, "0.25", "20", " 0.0500  P ", "75"},   // nothing to calculate
        {ThreadType::UnifiedPipe, "0.2593", "27", " 0.0370  P ", "75"},
    };
    for (const TapDrillEntry& entry : failing)
        EXPECT_FALSE(calculateTapDrill(entry))
            << "type " << static_cast<int>(entry.type) << " dia " << entry.threadDia;
}

TEST(TapDrill, PitchField) {
    struct Case {
        ThreadType type;
        const char* typed;
        const char* field;
        const char* label;
    };
    const Case cases[] = {
        {ThreadType::Unified, "20", " 20.00 ", " 0.0500  P "},
        {ThreadType::Unified, " 0.05P ", " 20.00 ",
         " 0.0500  P "}, // a pitch becomes threads per inch
        {ThreadType::Whitworth, "0.0625p", " 16.00 ", " 0.0625  P "},
        {ThreadType::Metric, "1.25", " 1.25 ", "20.32 TPI "},
        {ThreadType::MetricRollform, "0.5", " 0.50 ", "50.80 TPI "},
        {ThreadType::Unified, "P", "P", ""}, // no pitch to turn round
        {ThreadType::Unified, "", "", ""},
        {ThreadType::Unified, "0", " 0.00 ", ""},
        {ThreadType::Unified, "-8", "- 8.00 ", ""},
    };
    for (const Case& c : cases) {
        const PitchEntry entry = leavePitchField(c.type, c.typed);
        EXPECT_EQ(entry.field, c.field) << c.typed;
        EXPECT_EQ(entry.label, c.label) << c.typed;
    }
}

TEST(TapDrill, ThreadTypesAndCaptions) {
    EXPECT_EQ(threadTypeNames().size(), 9u);
    EXPECT_EQ(threadTypeNames()[0], " Select Thread Type");
    EXPECT_EQ(threadTypeNames()[7], " BS Pipe thread");
    EXPECT_EQ(threadTableFile(ThreadType::None), "");
    EXPECT_EQ(threadTableFile(ThreadType::UnifiedRollform), "UN_Taps.Dat");
    EXPECT_EQ(threadTableFile(ThreadType::MetricRollform), "Metric_Taps.Dat");
    EXPECT_EQ(threadTableFile(ThreadType::Inserts), "Thrd_insert.Dat");
    EXPECT_EQ(threadTypeAt(2), ThreadType::UnifiedRollform);
    EXPECT_EQ(threadTypeAt(8), ThreadType::Inserts);
    EXPECT_EQ(threadTypeAt(9), ThreadType::None);
    EXPECT_EQ(threadTypeAt(-1), ThreadType::None);
    EXPECT_EQ(pitchCaption("M6 x 1.0"), "Pitch : ");
    EXPECT_EQ(pitchCaption("1/4-20 UNC"), "TPI : ");
    EXPECT_EQ(pitchCaption(""), "TPI : ");
}

std::vector<DrillRecord> drills(std::initializer_list<DrillRecord> list) {
    return list;
}

TEST(Drills, NearestDrillFirstOfEqualsWins) {
    const auto table = drills({{"0.2", "X"}, {"0.3", "Y"}, {"0.25", "E"}, {"0.2500", "1/4"}});
    EXPECT_EQ(nearestDrill(table, 0.25, 0), 2);
    EXPECT_EQ(nearestDrill(table, 0.26, 0), 2);
    EXPECT_EQ(nearestDrill(table, 0.28, 0), 1);
    const auto tie = drills({{"0.2", "X"}, {"0.3", "Y"}});
    EXPECT_EQ(nearestDrill(tie, 0.25, 1), 0);
    EXPECT_EQ(nearestDrill({}, 0.25, 3), 3); // nothing to choose: the last choice stays
}

// In millimetres the metric drills are looked at first; a table without any is
// searched whole.
TEST(Drills, NearestMetricDrillFirst) {
    const auto table = drills({{"0.2008", "5.1mm"}, {"0.2010", "7"}, {"0.2047", "5.2mm"}});
    EXPECT_EQ(nearestDrill(table, 0.2010, 0), 1);
    EXPECT_EQ(nearestDrill(table, 0.2010, 0, true), 0);
    const auto inchOnly = drills({{"0.2010", "7"}, {"0.2040", "6"}});
    EXPECT_EQ(nearestDrill(inchOnly, 0.2039, 0, true), 1);
}

TEST(Drills, PointDepthInMillimetresWithInchesBeside) {
    EXPECT_EQ(pointDepthText("118", "0.25"), " 0.0751 ");
    EXPECT_EQ(pointDepthText("118", "0.25", LengthUnit::Millimetre), " 1.9077 mm (0.0751 in) ");
    EXPECT_EQ(pointDepthText("180", "0.25", LengthUnit::Millimetre), " 0.0000 mm (0.0000 in) ");
}

TEST(Drills, NameSearchLastMatchWins) {
    const auto table = drills({{"0.1", "Q"}, {"0.2", "7"}, {"0.3", "Q"}});
    EXPECT_EQ(drillNamed(table, "Q"), 2);
    EXPECT_EQ(drillNamed(table, "7"), 1);
    EXPECT_EQ(drillNamed(table, "q"), -1);
    EXPECT_EQ(upperCased("q 1/4mm"), "Q 1/4MM");
}

TEST(Drills, PointDepth) {
    EXPECT_EQ(pointDepthText("118", "0.2010"), " 0.0604 "); // 0.1005 / tan 59
    EXPECT_EQ(pointDepthText("90", "0.5"), " 0.2500 ");
    EXPECT_EQ(pointDepthText("180", "0.5"), " 0.0000 "); // a flat-bottom drill
    EXPECT_EQ(pointDepthText("180.0", "0.2010"), " 0.0000 ");
    for (const char* angle : {"200", "-90"})
        EXPECT_EQ(pointDepthText(angle, "0.5"), "") << angle;
    // Nothing to show while the angle is emptied: the depth shown stays.
    for (const char* angle : {"0", "", "abc"})
        EXPECT_EQ(pointDepthText(angle, "0.5"), std::nullopt) << angle;
}

TEST(Drills, SearchEntries) {
    EXPECT_EQ(searchNumber("0.25"), 0.25);
    EXPECT_EQ(searchNumber(" 6.35 "), 6.35);
    EXPECT_EQ(searchNumber("1/4"), 0.25); // what was typed, not its leading digit
    EXPECT_EQ(searchNumber("1,250"), 1250);
    for (const char* bad : {"", "abc", "0.25x", "3,5", "1/0"})
        EXPECT_FALSE(searchNumber(bad)) << bad;
    EXPECT_EQ(millimetreLine(6.35), " 6.350 mm =  0.2500  ins ");
}

TEST(Drills, SaveInsertsEditsAndKeepsOrder) {
    const auto table = drills({{"0.1", "A"}, {"0.2", "B"}, {"0.3", "C"}, {"0.4", "D"}});
    struct Case {
        DrillEditMode mode;
        int position;
        const char* dia;
        std::vector<std::string> names;
        int at;
    };
    const Case cases[] = {
        {DrillEditMode::Add, 2, "0.25", {"A", "B", "N", "C", "D"}, 2}, // the third moves down
        {DrillEditMode::Edit, 1, "0.2", {"A", "N", "C", "D"}, 1},
        {DrillEditMode::Add, -1, "0.35", {"A", "B", "C", "N", "D"}, 3}, // diameter order
        {DrillEditMode::Add, -1, "0.05", {"N", "A", "B", "C", "D"}, 0},
        {DrillEditMode::Add, -1, "0.5", {"A", "B", "C", "D", "N"}, 4},
        {DrillEditMode::Add, -1, "0.2", {"A", "B", "N", "C", "D"}, 2},   // after its equal
        {DrillEditMode::Edit, -1, "0.35", {"A", "B", "C", "N", "D"}, 3}, // nothing to edit
        {DrillEditMode::Add, 9, "0.15", {"A", "N", "B", "C", "D"}, 1},
    };
    for (const Case& c : cases) {
        const DrillSave saved = saveDrill(table, c.mode, c.position, c.dia, "N");
        std::vector<std::string> names;
        for (const DrillRecord& d : saved.drills)
            names.push_back(d.DrillName);
        EXPECT_EQ(names, c.names) << c.dia;
        EXPECT_EQ(saved.position, c.at) << c.dia;
        EXPECT_EQ(saved.drills[saved.position].DrillDia, c.dia);
    }
}

TEST(Drills, SavedDiameters) {
    for (const char* good : {"0.25", " .1875 ", "1"})
        EXPECT_TRUE(isDrillDiameter(good)) << good;
    for (const char* bad : {"", "0", "-0.1", "abc", "1,250", "1/4"})
        EXPECT_FALSE(isDrillDiameter(bad)) << bad;
}

TEST(Drills, FileRecordsRoundTrip) {
    const std::vector<Record> records = {{"0.2010", "7"}, {"0.2500", "E"}, {"0.5"}};
    const auto table = drillRecords(records);
    EXPECT_EQ(table[2].DrillName, "");
    EXPECT_EQ(drillFileRecords(table)[1], (Record{"0.2500", "E"}));
}

TEST(TapDrillReport, PipeAndInsertForms) {
    TapDrillSheet sheet;
    sheet.threadType = " UN Pipe Thread";
    sheet.threadSize = "1/8-27 NPT";
    sheet.threadDia = "0.2593";
    sheet.pitchField = "27";
    sheet.tapDrill = "R";
    sheet.type = ThreadType::UnifiedPipe;
    const std::vector<std::string> pipe = transcript(tapDrillReport(sheet));
    const std::vector<std::string> pipeLines = {
        "",
        "",
        "                                   Solutions For Tap Drills ",
        "",
        "",
        "    Thread Type ...           UN Pipe Thread",
        "    Thread size ...          1/8-27 NPT",
        "    Depth of Tap (7p) ...    0.2593",
        "    T.P.I ...                27",
        "    Tap Drill ...            R",
    };
    EXPECT_EQ(pipe, pipeLines);
    sheet.type = ThreadType::Inserts;
    const std::vector<std::string> insert = transcript(tapDrillReport(sheet));
    ASSERT_EQ(insert.size(), 9u);
    EXPECT_EQ(insert[7], "    T.P.I ...                27");
    EXPECT_EQ(insert[8], "    Tap Drill ...            R");
}

TEST(TapDrillReport, MetricPitchLine) {
    TapDrillSheet sheet;
    sheet.type = ThreadType::Metric;
    sheet.metricPitch = true;
    sheet.pitchField = " 1.00 ";
    sheet.pitchLabel = "25.40 TPI ";
    const std::vector<std::string> lines = transcript(tapDrillReport(sheet));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "    Pitch ...                 1.00        = 25.40 TPI "),
              lines.end());
}

std::vector<DrillRecord> finderTable() {
    return {{"0.0135", "80"}, {"0.2010", "7"}, {"0.2500", "1/4"}, {"0.2500", "E"}, {"0.2570", "F"}};
}

TEST(DrillFinder, ChoosingADrillShowsItsNameAndPointDepth) {
    DrillFinder finder;
    const Reply first = finder.takeDrills(finderTable(), "118");
    EXPECT_EQ(first.itemsOf("cbodia")->size(), 5u);
    EXPECT_EQ(*first.chosenOf("cbodia"), 0);
    EXPECT_EQ(*first.textOf("txtsize"), "80");
    EXPECT_EQ(*first.textOf("lblneardrill"), "80");

    const Reply chosen = finder.choose(1, "118");
    EXPECT_EQ(*chosen.textOf("txtsize"), "7");
    EXPECT_EQ(*chosen.textOf("lblpoint"), " 0.0604 ");
    EXPECT_EQ(finder.diameter(), "0.2010");
    EXPECT_EQ(finder.pointDepth(), " 0.0604 ");
    // An emptied angle keeps the depth shown; a flat bottom has none.
    EXPECT_EQ(finder.angleTyped("").textOf("lblpoint"), nullptr);
    EXPECT_EQ(*finder.angleTyped("180").textOf("lblpoint"), " 0.0000 ");
    EXPECT_TRUE(finder.choose(9, "118").texts.empty());
    EXPECT_EQ(finder.current(), 1);
}

TEST(DrillFinder, Searches) {
    struct Case {
        const char* what;
        DrillFinder::Search search;
        const char* entry;
        const char* name; // the entry afterwards
        int drill;
        bool message;
    };
    const Case cases[] = {
        {"a diameter, the first of equals", DrillFinder::Search::ByDiameter, ".25", "1/4", 2,
         false},
        {"a letter, upper-cased", DrillFinder::Search::ByName, "e", "E", 3, false},
        {"a name not in the table", DrillFinder::Search::ByName, "zz", "ZZ", 0, false},
        {"millimetres", DrillFinder::Search::ByMillimetres, "6.35", "1/4", 2, false},
        {"not a number", DrillFinder::Search::ByDiameter, "six", nullptr, 0, true},
    };
    for (const Case& c : cases) {
        DrillFinder finder;
        finder.takeDrills(finderTable(), "118");
        finder.toggleSearch(true);
        const Reply chosen = finder.chooseSearch(c.search);
        EXPECT_EQ(chosen.focus, "txtsize") << c.what;
        EXPECT_EQ(*chosen.colorOf("optdia(" + std::to_string(static_cast<int>(c.search)) + ")"),
                  kReplyRed)
            << c.what;
        const Reply found = finder.search(c.entry, "118");
        EXPECT_EQ(finder.current(), c.drill) << c.what;
        EXPECT_EQ(found.message.has_value(), c.message) << c.what;
        if (c.message) {
            EXPECT_EQ(found.message->text, " Enter Numbers only!");
            EXPECT_EQ(found.message->title, "Check your Entry !");
            EXPECT_EQ(found.focus, "txtsize");
            continue;
        }
        EXPECT_EQ(*found.textOf("txtsize"), c.name) << c.what;
        EXPECT_EQ(*found.textOf("lbldrillnumber"), "Drill Number - Letter : ") << c.what;
        EXPECT_EQ(found.focus, "cbodia") << c.what;
        EXPECT_TRUE(found.focusLeaves) << c.what;
    }
    DrillFinder finder;
    finder.takeDrills(finderTable(), "118");
    finder.chooseSearch(DrillFinder::Search::ByMillimetres);
    EXPECT_EQ(*finder.search("6.35", "118").textOf("lblmm2in"), " 6.350 mm =  0.2500  ins ");
}

TEST(DrillFinder, SearchFrameAndEnter) {
    DrillFinder finder;
    EXPECT_TRUE(finder.entryEntered().focus.empty());
    const Reply on = finder.toggleSearch(true);
    EXPECT_TRUE(*on.visibleOf("frame3d1"));
    EXPECT_EQ(*on.colorOf("chkSearch"), kReplyRed);
    EXPECT_EQ(*on.textOf("lbldrillnumber"), "Enter Dia : ");
    EXPECT_EQ(finder.entryEntered().focus, "cmdsearch");
    const Reply off = finder.toggleSearch(false);
    EXPECT_FALSE(*off.visibleOf("frame3d1"));
    EXPECT_FALSE(*off.visibleOf("lblmm2in"));
    EXPECT_EQ(*off.textOf("lbldrillnumber"), "Drill Number - Letter : ");
    const Reply tab = finder.shown();
    EXPECT_EQ(*tab.title, "Drill Finder");
    EXPECT_FALSE(*tab.enabledOf("cmdprint"));
}

struct TapDrillTab {
    DrillFinder finder;
    TapDrillCalculator tap{finder};
    TapDrillTab() { finder.takeDrills(finderTable(), "118"); }
};

std::vector<TapRecord> unifiedSizes() {
    return {{"#0-80 UNF", "0.0600", "80", "3/64"}, {"1/4-20 UNC", "0.2500", "20", "#7"}};
}

TEST(TapDrillCalculator, UnifiedThreadToTheNearestDrill) {
    TapDrillTab form;
    form.tap.clear(true);
    form.tap.leaveType(ThreadType::Unified, true, "118");
    EXPECT_EQ(form.tap.tableFile(), "UN_Taps.Dat");
    const Reply table = form.tap.takeTable(unifiedSizes());
    EXPECT_EQ(*table.textOf("txttpi"), "80");
    const Reply size = form.tap.chooseSize(1);
    EXPECT_EQ(*size.textOf("lbltpi"), "TPI : ");
    EXPECT_EQ(*size.textOf("txttapdrill"), "#7");

    const TapDrillFields fields{ThreadType::Unified, "0.2500", "20", "75", "#7"};
    const Reply pitch = form.tap.leavePitch(fields, true);
    EXPECT_EQ(*pitch.textOf("txttpi"), " 20.00 ");
    EXPECT_EQ(*pitch.textOf("lblpitch"), " 0.0500  P ");
    EXPECT_EQ(pitch.focus, "txtpercent");
    const Reply done = form.tap.calculate(fields, true, "118");
    EXPECT_EQ(*done.textOf("txttapdrill"), " 0.2013 ");
    EXPECT_EQ(*done.textOf("lblneardrill"), "7");
    EXPECT_EQ(*done.chosenOf("cbodia"), 1);
    EXPECT_TRUE(*done.enabledOf("cmdprint"));

    const std::vector<std::string> lines = transcript(
        form.tap.report({ThreadType::Unified, "0.2500", " 20.00 ", "75", " 0.2013 "}, "118"));
    for (const char* line : {"    Thread size ...          1/4-20 UNC",
                             "    T.P.I ...                 20.00       =  0.0500  P ",
                             "    Nearest Drill ...        7             = 0.2010",
                             "    Point Depth...            0.0604 "})
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(TapDrillCalculator, NoTapDrillBlanksTheResult) {
    TapDrillTab form;
    const Reply failed =
        form.tap.calculate({ThreadType::Unified, "0.2500", "", "75", "#7"}, true, "118");
    EXPECT_EQ(*failed.textOf("txttapdrill"), "");
    EXPECT_EQ(*failed.textOf("lblneardrill"), "");
    EXPECT_FALSE(*failed.visibleOf("lblinchdrill"));
    EXPECT_EQ(form.finder.nearestName(), "");
    EXPECT_TRUE(*failed.enabledOf("cmdprint"));
}

TEST(TapDrillCalculator, MetricShowsInchesAndAMetricPitchLine) {
    TapDrillTab form;
    form.tap.leaveType(ThreadType::Metric, true, "118");
    form.tap.takeTable({{"M6 x 1.0", "6", "1.0", "5.0mm"}});
    const Reply done =
        form.tap.calculate({ThreadType::Metric, "6", "1.0", "75", "5.0mm"}, true, "118");
    EXPECT_EQ(*done.textOf("txttapdrill"), " 5.03  mm");
    EXPECT_EQ(*done.textOf("lblinchdrill"), " 0.1979  ins ");
    EXPECT_TRUE(*done.visibleOf("lblinchdrill"));
    EXPECT_EQ(*done.textOf("txtthrddia"), " 6.0000 ");
    const std::vector<std::string> lines =
        transcript(form.tap.report({ThreadType::Metric, " 6.0000 ", " 1.00 ", "75", ""}, "118"));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "    Pitch ...                 1.00        = 25.40 TPI "),
              lines.end());
}

TEST(TapDrillCalculator, LayoutForEachKindOfThread) {
    struct Case {
        ThreadType type;
        bool raised;
        bool diameter; // the diameter row shows
        const char* caption;
    };
    const Case cases[] = {
        {ThreadType::Unified, false, true, "Thread Dia : "},
        {ThreadType::UnifiedPipe, true, true, "Tap Depth : "},
        {ThreadType::Inserts, true, false, "Thread Dia : "},
    };
    for (const Case& c : cases) {
        TapDrillTab form;
        const Reply laid = form.tap.leaveType(c.type, true, "118");
        EXPECT_EQ(form.tap.tapDrillRaised(), c.raised);
        EXPECT_EQ(*laid.visibleOf("txtpercent"), !c.raised);
        EXPECT_EQ(*laid.visibleOf("txtthrddia"), c.diameter);
        EXPECT_EQ(*laid.enabledOf("cmdclear"), !c.raised);
        EXPECT_EQ(*laid.enabledOf("cmdprint"), c.raised);
        if (c.diameter) {
            EXPECT_EQ(*laid.textOf("lblthrddia"), c.caption);
        }
        // Without the percentage row the pitch keeps the focus.
        EXPECT_EQ(form.tap.leavePitch({c.type, "", "27", "", ""}, true).focus.empty(), c.raised);
    }
}

TEST(TapDrillCalculator, ClearAndTheTabs) {
    TapDrillTab form;
    form.finder.choose(2, "118");
    const Reply cleared = form.tap.clear(true);
    EXPECT_EQ(*cleared.textOf("txtpercent"), "75");
    EXPECT_EQ(*cleared.textOf("txtpointangle"), "118");
    EXPECT_EQ(*cleared.textOf("txtthrddia"), "");
    EXPECT_EQ(cleared.focus, "cbothrdsize");
    EXPECT_TRUE(cleared.focusLeaves);
    EXPECT_TRUE(form.tap.clear(false).texts.empty());
    const Reply first = form.tap.cleared("118");
    EXPECT_EQ(*first.chosenOf("cbodia"), 0);
    EXPECT_FALSE(*first.enabledOf("cmdprint"));

    EXPECT_EQ(form.tap.shown().focus, "cbothrdsize");
    EXPECT_TRUE(*form.tap.settled(" 0.2013 ").enabledOf("cmdprint"));
    EXPECT_FALSE(*form.tap.settled("R").enabledOf("cmdprint"));
    EXPECT_EQ(*form.tap.settled("R").title, "Tap Drills");

    const Reply finder = tapDrillCommand("mnutapdrilldrillfinder");
    EXPECT_EQ(*finder.chosenOf("SSIndxTapDrill"), 1);
    EXPECT_EQ(*finder.title, "Drill Finder");
    EXPECT_EQ(finder.focus, "cbodia");
    const Reply taps = tapDrillCommand("mnutapdrills");
    EXPECT_EQ(*taps.chosenOf("SSIndxTapDrill"), 0);
    EXPECT_EQ(*taps.title, "Tap Drills");
    EXPECT_EQ(taps.focus, "cbothrdtype");
}

} // namespace
} // namespace qm
