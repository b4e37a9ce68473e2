#include "machining/drills.h"
#include "machining/tapdrill.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

TEST(TapDrill, Formulas) {
    struct Case {
        int type;
        const char* dia;
        const char* pitchField;
        const char* percent;
        const char* tapDrill;
        const char* inchDrill;
    };
    // Worked by hand: 1/4-20 (pitch 0.05) and M6 x 1 at 75 %.
    const Case cases[] = {
        {1, "0.2500", "20", "75", " 0.2013 ", ""}, // 0.25 - 1.299038 * 0.05 * 0.75
        {2, "0.2500", "20", "75", " 0.2245 ", ""}, // 0.25 - 0.0068 * 75 * 0.05
        {3, "0.2500", "20", "75", " 0.2020 ", ""}, // 0.25 - 1.2806548 * 0.05 * 0.75
        {1, "0.2500", "20", "0", " 0.2500 ", ""},  // no thread, no reduction
        {4, "6", "1.0", "75", " 5.03  mm", " 0.1979  ins "},
        {5, "6", "1.0", "75", " 5.49  mm", " 0.2161  ins "}, // 6/25.4 - 0.0068 * 75 / 25.40
    };
    for (const Case& c : cases) {
        const auto result = calculateTapDrill(
            {c.type, c.dia, c.pitchField, leavePitchField(c.type, c.pitchField).label, c.percent});
        ASSERT_TRUE(result) << "type " << c.type;
        EXPECT_EQ(result->tapDrill, c.tapDrill) << "type " << c.type;
        EXPECT_EQ(result->inchDrill, c.inchDrill) << "type " << c.type;
    }
}

TEST(TapDrill, MetricResultReshowsTheFields) {
    const auto result = calculateTapDrill({4, "6", "1.0", "25.40 TPI ", "75"});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->threadDia, " 6.0000 ");
    EXPECT_EQ(result->pitchField, " 1.00 ");
    EXPECT_NEAR(result->tapDrillInch, 5.025721 / 25.4, 1e-6);
}

TEST(TapDrill, NoResultWithoutAPitchOrASize) {
    const TapDrillEntry failing[] = {
        {1, "0.25", "", "", "75"},                // the pitch was never given
        {2, "0.25", "0", "", "75"},               //
        {5, "6", "", "", "75"},                   //
        {4, "6", "0", "", "75"},                  //
        {1, "0.05", "1", " 1.0000  P ", "75"},    // a drill of less than nothing
        {0, "0.25", "20", " 0.0500  P ", "75"},   // nothing to calculate
        {6, "0.2593", "27", " 0.0370  P ", "75"}, //
    };
    for (const TapDrillEntry& entry : failing)
        EXPECT_FALSE(calculateTapDrill(entry))
            << "type " << entry.type << " dia " << entry.threadDia;
}

TEST(TapDrill, PitchField) {
    struct Case {
        int type;
        const char* typed;
        const char* field;
        const char* label;
    };
    const Case cases[] = {
        {1, "20", " 20.00 ", " 0.0500  P "},
        {1, " 0.05P ", " 20.00 ", " 0.0500  P "}, // a pitch becomes threads per inch
        {3, "0.0625p", " 16.00 ", " 0.0625  P "},
        {4, "1.25", " 1.25 ", "20.32 TPI "},
        {5, "0.5", " 0.50 ", "50.80 TPI "},
        {1, "P", "P", ""},        // no pitch to turn round
        {1, "", "", ""},          //
        {1, "0", " 0.00 ", ""},   //
        {1, "-8", "- 8.00 ", ""}, //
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
    EXPECT_EQ(threadTableFile(0), "");
    EXPECT_EQ(threadTableFile(2), "UN_Taps.Dat");
    EXPECT_EQ(threadTableFile(5), "Metric_Taps.Dat");
    EXPECT_EQ(threadTableFile(8), "Thrd_insert.Dat");
    EXPECT_EQ(threadTableFile(9), "");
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
    sheet.type = 6;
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
    sheet.type = 8;
    const std::vector<std::string> insert = transcript(tapDrillReport(sheet));
    ASSERT_EQ(insert.size(), 9u);
    EXPECT_EQ(insert[7], "    T.P.I ...                27");
    EXPECT_EQ(insert[8], "    Tap Drill ...            R");
}

TEST(TapDrillReport, MetricPitchLine) {
    TapDrillSheet sheet;
    sheet.type = 4;
    sheet.pitchCaption = "Pitch : ";
    sheet.pitchField = " 1.00 ";
    sheet.pitchLabel = "25.40 TPI ";
    const std::vector<std::string> lines = transcript(tapDrillReport(sheet));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "    Pitch ...                 1.00        = 25.40 TPI "),
              lines.end());
}

} // namespace
} // namespace qm
