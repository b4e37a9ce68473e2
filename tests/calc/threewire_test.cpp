#include "machining/threewire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace qm {
namespace {

std::map<int, std::string> byField(const FieldTexts& texts) {
    std::map<int, std::string> fields;
    for (const auto& [index, text] : texts)
        fields[index] = text;
    return fields;
}

struct BasicCase {
    ThreadFamily family;
    const char* diameter;
    const char* count;
    std::map<int, std::string> expected; // a few fields by index
};

// The worked examples of each family, to four decimals.
TEST(CalcThread, WorkedExamples) {
    const BasicCase cases[] = {
        // 1/4-20: P 0.05, E 0.2175, best wire 0.0289, M 0.2175 - 0.0433 + 0.0866.
        {ThreadFamily::Unified,
         "0.25",
         "20",
         {{2, " 0.0289 "},
          {3, " 0.2500 "},
          {8, " 0.2500 "},
          {4, " 0.2175 "},
          {9, " 0.2175 "},
          {5, " 0.1887 "},
          {10, " 0.1959 "},
          {6, " 0.0307 "},
          {11, " 0.0271 "},
          {7, " 0.0063 "},
          {12, " 0.0125 "},
          {13, " 0.2608 "}}},
        // Whitworth 1/2-12: E 0.4466, wire 0.0470, M 0.4466 - 0.0800 + 0.1487.
        {ThreadFamily::BritishStandard,
         "0.5",
         "12",
         {{2, " 0.0470 "}, {4, " 0.4466 "}, {6, " 0.0534 "}, {7, " 0.0114 "}, {13, " 0.5153 "}}},
        // M10 x 1.5, in millimetres.
        {ThreadFamily::Metric,
         "10",
         "1.5",
         {{2, " 0.8660 "}, {4, " 9.0257 "}, {5, " 8.1597 "}, {13, " 10.3247 "}}},
        // Acme 1-10 takes the 0.01 clearance, 1-8 the 0.02 one.
        {ThreadFamily::Acme,
         "1",
         "10",
         {{3, " 1.0000 "},
          {4, " 0.9950 "},
          {5, " 0.9420 "},
          {7, " 0.8900 "},
          {8, " 1.0100 "},
          {17, " 0.0345 "},
          {19, " 0.0371 "},
          {22, " 0.9000 "},
          {12, " 0.9050 "}}},
        {ThreadFamily::Acme,
         "1",
         "8",
         {{5, " 0.9295 "},
          {6, " 0.9129 "},
          {7, " 0.8550 "},
          {21, " 0.8460 "},
          {8, " 1.0200 "},
          {10, " 0.9541 "},
          {11, " 0.9375 "},
          {15, " 0.0625 "},
          {16, " 0.0625 "},
          {17, " 0.0412 "}}},
    };
    for (const BasicCase& c : cases) {
        const ThreadBasics basics = calcThread(c.family, c.diameter, c.count);
        EXPECT_TRUE(basics.valid);
        const auto fields = byField(basics.fields);
        for (const auto& [index, text] : c.expected)
            EXPECT_EQ(fields.at(index), text) << c.diameter << "-" << c.count << " field " << index;
    }
}

TEST(CalcThread, RowsAndCaptionsOfEachFamily) {
    const ThreadBasics unified = calcThread(ThreadFamily::Unified, "0.25", "20");
    EXPECT_EQ(unified.hiddenRows, (std::vector<int>{9, 10, 11, 12, 14}));
    EXPECT_EQ(
        unified.captions,
        (CaptionTexts{
            {4, "Pitch Dia:"}, {5, "Minor Dia:"}, {6, "Thread Depth:"}, {7, "Flat at Crest:"}}));
    EXPECT_TRUE(unified.wireNext);
    const ThreadBasics whitworth = calcThread(ThreadFamily::BritishStandard, "0.5", "12");
    EXPECT_EQ(whitworth.captions.back(), (std::pair<int, std::string>{7, "Radius at Crest:"}));
    const ThreadBasics acme = calcThread(ThreadFamily::Acme, "1", "8");
    EXPECT_EQ(acme.hiddenRows, (std::vector<int>{2, 13, 14}));
    EXPECT_TRUE(acme.captions.empty());
    EXPECT_FALSE(acme.wireNext);
    const ThreadBasics none = calcThread(ThreadFamily::None, "1", "8");
    EXPECT_TRUE(none.fields.empty());
    EXPECT_TRUE(none.hiddenRows.empty());
}

// No count, a zero count or no diameter is no thread: every computed field stays
// empty, never "inf" or "nan".
TEST(CalcThread, NoThreadLeavesTheResultsEmpty) {
    const std::pair<const char*, const char*> inputs[] = {
        {"0.25", ""}, {"0.25", "0"}, {"0.25", "-20"}, {"", "20"}, {"-1", "8"}, {"1e300", "20"}};
    for (const ThreadFamily family : {ThreadFamily::Unified, ThreadFamily::Metric,
                                      ThreadFamily::BritishStandard, ThreadFamily::Acme}) {
        for (const auto& [diameter, count] : inputs) {
            const ThreadBasics basics = calcThread(family, diameter, count);
            EXPECT_FALSE(basics.valid) << diameter << " " << count;
            EXPECT_FALSE(basics.fields.empty());
            for (const auto& [index, text] : basics.fields)
                EXPECT_EQ(text, "") << diameter << " " << count << " field " << index;
            EXPECT_EQ(basics.pitch, 0);
        }
    }
}

TEST(OverWire, FamiliesAndMissingValues) {
    EXPECT_EQ(overWireText(ThreadFamily::Unified, 0.217524, 0.05, 0.0288675), " 0.2608 ");
    EXPECT_EQ(overWireText(ThreadFamily::Metric, 0.2175, 0.05, 0.0289), " 0.2609 ");
    EXPECT_EQ(overWireText(ThreadFamily::BritishStandard, 0.446639, 1 / 12.0, 0.047), " 0.5154 ");
    EXPECT_EQ(overWireText(ThreadFamily::Acme, 0.9, 0.1, 0.05), "");
    EXPECT_EQ(overWireText(ThreadFamily::Unified, 0.2175, 0, 0.0289), "");
    EXPECT_EQ(overWireText(ThreadFamily::Unified, 0, 0.05, 0.0289), "");
    EXPECT_EQ(overWireText(ThreadFamily::Unified, 0.2175, 0.05, 0), "");
}

Record quarterTwenty() {
    return {"1/4-20", "0.2500", "20",     "0.2489", "0.2408", "0.2164", "0.2127",
            "0.1876", "0.2500", "0.2175", "0.2224", "0.1959", "0.2074"};
}

TEST(TableSize, RecordFieldsGoToTheirPlaces) {
    const auto fields = byField(recordFieldTexts(quarterTwenty()));
    const std::map<int, std::string> expected = {
        {0, " 0.2500 "},  {1, " 20.00 "},   {3, " 0.2489 "},  {4, " 0.2408 "},
        {5, " 0.2164 "},  {6, " 0.2127 "},  {7, " 0.1876 "},  {9, " 0.2500 "},
        {11, " 0.2175 "}, {10, " 0.2224 "}, {22, " 0.1959 "}, {12, " 0.2074 "},
    };
    EXPECT_EQ(fields, expected);
    // A short or hand-edited record shows what it has.
    const auto shortRecord = byField(recordFieldTexts({"1/4-20", "0.25", "x"}));
    EXPECT_EQ(shortRecord.at(1), "x");
    EXPECT_EQ(shortRecord.at(12), "");
}

TEST(TableSize, ThreadCountGivesDepthsAndBestWire) {
    const auto fields = byField(countFieldTexts(" 20.00 "));
    const std::map<int, std::string> expected = {
        {15, " 0.0307 "}, {16, " 0.0271 "}, {17, " 0.0063 "}, {18, " 0.0063 "},
        {19, " 0.0063 "}, {20, " 0.0125 "}, {2, " 0.02887 "},
    };
    EXPECT_EQ(fields, expected);
    for (const char* none : {"", "0", " 0.00 ", "abc"})
        for (const auto& [index, text] : countFieldTexts(none))
            EXPECT_EQ(text, "") << none << " field " << index;
}

// After a table size, another wire gives both measurements from the pitch limits.
TEST(TableSize, NewWireRecomputesBothOverWireValues) {
    ThreadFields fields;
    for (const auto& [index, text] : recordFieldTexts(quarterTwenty()))
        fields[index] = text;
    fields[kWireField] = " 0.02887 ";
    auto over = byField(tableOverWireTexts(fields));
    EXPECT_EQ(over.at(13), " 0.2597 ");
    EXPECT_EQ(over.at(14), " 0.2560 ");
    fields[kWireField] = " 0.0300 ";
    over = byField(tableOverWireTexts(fields));
    EXPECT_EQ(over.at(13), " 0.2631 ");
    EXPECT_EQ(over.at(14), " 0.2594 ");
    fields[kCountField] = "";
    over = byField(tableOverWireTexts(fields));
    EXPECT_EQ(over.at(13), "");
    EXPECT_EQ(over.at(14), "");
}

TEST(PitchLabel, PitchOrThreadsPerInch) {
    EXPECT_EQ(pitchLabelText(ThreadFamily::Unified, " 20.00 "), " 0.05000  pitch ");
    EXPECT_EQ(pitchLabelText(ThreadFamily::None, "12"), " 0.08333  pitch ");
    EXPECT_EQ(pitchLabelText(ThreadFamily::Metric, "1.5"), " 16.93333  TPI ");
    EXPECT_EQ(pitchLabelText(ThreadFamily::Unified, ""), "");
    EXPECT_EQ(pitchLabelText(ThreadFamily::Metric, "0"), "");
}

TEST(LeavingAField, EvaluatesAndFormats) {
    EXPECT_EQ(leftThreadField(0, "1/4"), " 0.2500 ");
    EXPECT_EQ(leftThreadField(1, "40/2"), "20");
    EXPECT_EQ(leftThreadField(2, ".02887"), " 0.0289 ");
    EXPECT_EQ(leftThreadField(5, "1+1"), "2");
    EXPECT_EQ(leftThreadField(5, " 0.2164 "), "0.2164");
    EXPECT_EQ(leftThreadField(0, ""), " 0.0000 ");
    EXPECT_EQ(leftThreadField(8, "----"), "----");
}

TEST(Search, UpperCasedExactMatchLastWins) {
    const std::vector<Record> records = {{"1/4-20"},  {"1 1/16-18"}, {"m6x1"},
                                         {"M8X1.25"}, {"1/4-20"},    {}};
    EXPECT_EQ(findThreadSize(records, "1/4-20"), 4);
    EXPECT_EQ(findThreadSize(records, "1 1/16-18"), 1);
    EXPECT_EQ(findThreadSize(records, "1  1/16-18"), -1);
    EXPECT_EQ(findThreadSize(records, " 1/4-20"), -1);
    EXPECT_EQ(findThreadSize(records, "m8x1.25"), 3);
    EXPECT_EQ(findThreadSize(records, "m6x1"), -1);
    EXPECT_EQ(findThreadSize(records, ""), -1);
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A transcript line: each text starting at its character column (1 = first).
std::string at(std::initializer_list<std::pair<int, std::string>> items) {
    std::string line;
    for (const auto& [column, text] : items) {
        line.resize(std::max<size_t>(line.size(), column - 1), ' ');
        line += text;
    }
    return line;
}

TEST(Report, TableForm) {
    ThreadReportInput input;
    input.family = "Unified";
    input.angle = "60";
    input.table = true;
    input.size = "1/4-20";
    for (const auto& [index, text] : recordFieldTexts(quarterTwenty()))
        input.fields[index] = text;
    input.fields[8] = input.fields[21] = kNoLimit;
    input.fields[2] = " 0.02887 ";
    input.fields[13] = " 0.2597 ";
    input.fields[14] = " 0.2560 ";
    input.fields[15] = " 0.0307 ";
    input.fields[16] = " 0.0271 ";
    input.pitch = 0.05;
    const std::vector<std::string> lines = transcript(threadReport(input));
    const std::vector<std::string> expected = {
        "",
        "",
        at({{40, " Solutions For Threads "}}),
        "",
        "",
        "",
        at({{10, "Thread Form ..... "}, {38, "Unified"}, {58, "Thread Angle ...60 deg"}}),
        at({{10, "Thread Size...."}, {38, "1/4-20"}}),
        at({{10, "Basic Diameter..."}, {38, " 0.2500 "}, {58, "Threads per Inch... 20.00 "}}),
        at({{58, "Pitch ...  0.0500 "}}),
        "",
        at({{30, "External Thread"}, {52, "Internal Thread"}}),
        "",
        at({{10, "Max Diameter..."}, {35, " 0.2489 "}, {56, "----"}}),
        at({{10, "Min Diameter..."}, {35, " 0.2408 "}, {56, " 0.2500 "}}),
        at({{10, "Max Pitch Dia..."}, {35, " 0.2164 "}, {56, " 0.2224 "}}),
        at({{10, "Min Pitch Dia..."}, {35, " 0.2127 "}, {56, " 0.2175 "}}),
        at({{10, "Max Minor Dia..."}, {35, " 0.1876 "}, {56, " 0.2074 "}}),
        at({{10, "Min Minor Dia..."}, {35, "----"}, {56, " 0.1959 "}}),
        at({{10, "Thread Depth..."}, {35, " 0.0307 "}, {56, " 0.0271 "}}),
        "",
        at({{10, "Wire Diameter..."}, {35, " 0.02887 "}}),
        at({{10, "Max Size Over Wires..."}, {35, " 0.2597 "}}),
        at({{10, "Min Size Over Wires..."}, {35, " 0.2560 "}}),
    };
    EXPECT_EQ(lines, expected);
}

TEST(Report, BasicForms) {
    ThreadReportInput input;
    input.family = "British Standard";
    input.angle = "55";
    const ThreadBasics basics = calcThread(ThreadFamily::BritishStandard, "0.5", "12");
    for (const auto& [index, text] : basics.fields)
        input.fields[index] = text;
    input.fields[0] = " 0.5000 ";
    input.fields[1] = "12";
    input.pitch = basics.pitch;
    std::vector<std::string> lines = transcript(threadReport(input));
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(
        lines[6],
        at({{10, "Thread Form ..... "}, {38, "British Standard"}, {58, "Thread Angle ...55 deg"}}));
    EXPECT_EQ(lines[7], at({{10, "Basic Diameter  ..... "}, {35, " 0.5000 "}}));
    EXPECT_EQ(lines[8],
              at({{10, "Threads per Inch  ....."}, {35, "12"}, {55, "Pitch ...  0.08333 "}}));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "");
    for (const std::string& line : {
             at({{30, "External Thread"}, {52, "Internal Thread"}}),
             at({{10, "Pitch Dia....."}, {35, " 0.4466 "}, {56, " 0.4466 "}}),
             at({{10, "Minor....."}, {35, " 0.3933 "}, {56, " 0.3933 "}}),
             at({{10, "Thread Depth....."}, {35, " 0.0534 "}, {56, " 0.0534 "}}),
             at({{10, "Wire Dia ..."}, {35, " 0.0470 "}}),
             at({{10, "Dimension Over Wires ..."}, {35, " 0.5153 "}}),
         })
        EXPECT_TRUE(hasLine(lines, line)) << line;

    input.family = "Metric";
    input.metric = true;
    input.fields[1] = "1.5";
    lines = transcript(threadReport(input));
    EXPECT_EQ(lines[8], at({{10, "Pitch  ....."}, {35, "1.5"}}));
}

TEST(Profiles, ExactPoints) {
    const ThreadProfile& sixty = sixtyDegreeProfile();
    ASSERT_EQ(sixty.points.size(), 15u);
    EXPECT_EQ(sixty.caption, "60 deg Unified Form");
    EXPECT_DOUBLE_EQ(sixty.points.front().x, 0.4375);
    EXPECT_DOUBLE_EQ(sixty.points.front().y, 0.4546);
    EXPECT_DOUBLE_EQ(sixty.points[2].x, 0.6771);
    EXPECT_DOUBLE_EQ(sixty.points[2].y, 0.7613);
    EXPECT_DOUBLE_EQ(sixty.points.back().x, 2.1147);
    EXPECT_DOUBLE_EQ(sixty.points.back().y, 0.7613);
    const ThreadProfile& acme = acmeProfile();
    ASSERT_EQ(acme.points.size(), 16u);
    EXPECT_EQ(acme.caption, "29 deg Acme Form");
    EXPECT_DOUBLE_EQ(acme.points.front().x, 0.3064);
    EXPECT_DOUBLE_EQ(acme.points.front().y, 0.827);
    EXPECT_DOUBLE_EQ(acme.points.back().x, 2.2417);
    EXPECT_DOUBLE_EQ(acme.points.back().y, 0.577);
    // Crests and roots alternate between two depths only.
    for (const ThreadProfile* profile : {&sixty, &acme})
        for (const ProfilePoint& p : profile->points)
            EXPECT_TRUE(p.y == profile->points.front().y || p.y == profile->points[2].y);
    EXPECT_DOUBLE_EQ(kProfileScaleHeight * kProfileAspect, 2.79207920792079);
}

TEST(ThreeWireCalculator, ChoosingAThreadSetsUpTheForm) {
    struct Case {
        ThreadFamily family;
        bool table;        // the limits table is read
        const char* angle; // Label3
        const char* count; // Label1(1), when relabelled
        const char* focus;
    };
    const Case cases[] = {
        {ThreadFamily::Unified, true, "60", nullptr, ""},
        {ThreadFamily::Metric, false, "60", "Pitch :", "Text1(0)"},
        {ThreadFamily::BritishStandard, false, "55", nullptr, "Text1(0)"},
        {ThreadFamily::Acme, false, "29", nullptr, "Text1(0)"},
        {ThreadFamily::None, false, nullptr, nullptr, "Text1(0)"},
    };
    for (const Case& c : cases) {
        ThreeWireCalculator calc;
        const Reply left = calc.listLeft(c.family);
        const int family = static_cast<int>(c.family);
        EXPECT_EQ(calc.needsTable(), c.table) << family;
        EXPECT_EQ(left.focus, c.focus) << family;
        EXPECT_FALSE(*left.enabledOf("cmdprint")) << family;
        EXPECT_EQ(*left.textOf("Text1(5)"), "") << family;
        EXPECT_FALSE(*left.visibleOf("FrmSearch")) << family;
        if (c.angle) {
            EXPECT_EQ(*left.textOf("Label3"), c.angle) << family;
        }
        if (c.count) {
            EXPECT_EQ(*left.textOf("Label1(1)"), c.count) << family;
        }
        EXPECT_EQ(calc.profile() != nullptr, c.family != ThreadFamily::None) << family;
        EXPECT_EQ(calc.showsTable(), false) << family;
    }
}

TEST(ThreeWireCalculator, TheLimitsTable) {
    ThreeWireCalculator calc;
    calc.listLeft(ThreadFamily::Unified);
    const Reply table = calc.takeTable({{"1/4-20"}, {"1/4-28"}});
    EXPECT_FALSE(calc.needsTable());
    EXPECT_TRUE(calc.showsTable());
    EXPECT_EQ(*table.chosenOf("Combo1"), 0);
    EXPECT_EQ(table.itemsOf("Combo1")->size(), 2u);
    EXPECT_TRUE(calc.canChooseSize(1));
    EXPECT_FALSE(calc.canChooseSize(2));
    const Reply shown = calc.tableShown();
    EXPECT_EQ(shown.focus, "Combo1");
    EXPECT_TRUE(*shown.enabledOf("cmdprint"));
    EXPECT_TRUE(*shown.visibleOf("cmdsearch"));

    calc.toggleSearch();
    EXPECT_EQ(*calc.search("1/4-28").textOf("txtSearch"), "1/4-28");
    EXPECT_EQ(calc.found(), 1);
    EXPECT_EQ(calc.searchDone().focus, "Text1(2)");
    EXPECT_FALSE(*calc.closeSearch().visibleOf("FrmSearch"));
    // Open, and the button closes it again.
    EXPECT_EQ(calc.toggleSearch().focus, "txtSearch");
    EXPECT_FALSE(*calc.toggleSearch().visibleOf("FrmSearch"));
}

TEST(ThreeWireCalculator, LeavingFields) {
    ThreeWireCalculator calc;
    calc.listLeft(ThreadFamily::Metric);
    ThreadFields texts{};
    texts[kDiameterField] = "6";
    texts[kCountField] = "1";
    const Reply basics = calc.fieldLeft(ThreadFamily::Metric, kCountField, texts);
    EXPECT_TRUE(basics.textOf("Text1(13)") || basics.textOf("Text1(3)"));
    EXPECT_TRUE(*basics.enabledOf("cmdprint"));
    EXPECT_EQ(basics.focus, "Text1(2)");
    // While the window rearranges itself no field is left by the user.
    calc.arranging(true);
    EXPECT_TRUE(calc.fieldLeft(ThreadFamily::Metric, kCountField, texts).texts.empty());
    EXPECT_TRUE(calc.arranging(false));
}

TEST(ThreeWireCalculator, ActivationAloneDoesNotResetTheForm) {
    ThreeWireCalculator calc;
    calc.activating(true);
    const Reply entered = calc.listEntered();
    ASSERT_EQ(entered.bold.size(), 1u);
    EXPECT_EQ(entered.bold[0], std::make_pair(std::string("lblthread"), true));
    calc.activating(false);
    const Reply kept = calc.listLeft(ThreadFamily::Acme);
    EXPECT_TRUE(kept.texts.empty());
    EXPECT_FALSE(calc.profile());
    calc.listEntered();
    EXPECT_FALSE(calc.listLeft(ThreadFamily::Acme).texts.empty());
    // A choice made in the list after the activation counts.
    ThreeWireCalculator chosen;
    chosen.activating(true);
    chosen.listEntered();
    chosen.activating(false);
    chosen.listChosen();
    EXPECT_FALSE(chosen.listLeft(ThreadFamily::Acme).texts.empty());
}

TEST(ThreeWireCalculator, BasicDimensionsOnlyForUnified) {
    ThreeWireCalculator calc;
    const Reply other = calc.calculateBasic(ThreadFamily::Metric);
    EXPECT_EQ(*other.chosenOf("cbothread"), 0);
    EXPECT_EQ(other.focus, "cbothread");
    const Reply unified = calc.calculateBasic(ThreadFamily::Unified);
    EXPECT_EQ(unified.focus, "Text1(0)");
    EXPECT_FALSE(*unified.visibleOf("Combo1"));
    EXPECT_FALSE(calc.showsTable());
    const Reply cleared = calc.clear();
    EXPECT_EQ(cleared.focus, "Text1(0)");
    EXPECT_TRUE(cleared.focusLeaves);
    EXPECT_FALSE(*cleared.visibleOf("lblPitch"));
}

} // namespace
} // namespace qm
