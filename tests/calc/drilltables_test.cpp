// The shipped drill and thread tables: complete, readable, and true to the thread
// formulas.
#include "common/datafile.h"
#include "common/numberformat.h"
#include "machining/drills.h"
#include "machining/tapdrill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace qm {
namespace {

const std::filesystem::path kDataFolder = std::filesystem::path(QM_SHIPPED_DATA);

std::vector<Record> shipped(const std::string& name, int fields) {
    const DataTable table = readDataFile({kDataFolder}, name, fields);
    EXPECT_TRUE(table.found) << name;
    EXPECT_FALSE(table.shortLastRecord) << name;
    return table.records;
}

std::map<std::string, double> drillSizes() {
    std::map<std::string, double> sizes;
    for (const DrillRecord& d : drillRecords(shipped(kDrillFile, kDrillFields)))
        sizes[d.DrillName] = leadingNumber(d.DrillDia);
    return sizes;
}

// A tap drill as the tables write it: "#7" (number drill), "F" (letter), "17/64",
// "1 11/32" (fractions of an inch) or "5.0mm".
std::optional<double> tapDrillInches(const std::string& text,
                                     const std::map<std::string, double>& drills) {
    std::smatch m;
    if (std::regex_match(text, m, std::regex(R"(#(\d+))")) ||
        std::regex_match(text, m, std::regex(R"(([A-Z]))"))) {
        const auto found = drills.find(m[1]);
        return found == drills.end() ? std::nullopt : std::optional(found->second);
    }
    if (std::regex_match(text, m, std::regex(R"((?:(\d+) )?(\d+)/(\d+))")))
        return (m[1].matched ? std::stod(m[1]) : 0) + std::stod(m[2]) / std::stod(m[3]);
    if (std::regex_match(text, m, std::regex(R"((\d+(?:\.\d+)?)mm)")))
        return std::stod(m[1]) / 25.4;
    return std::nullopt;
}

TEST(DrillTable, EveryStandardSizeOnceInDiameterOrder) {
    const auto drills = drillRecords(shipped(kDrillFile, kDrillFields));
    std::set<std::string> names;
    int numbers = 0, letters = 0, fractions = 0, metric = 0;
    double last = 0;
    for (const DrillRecord& d : drills) {
        EXPECT_TRUE(names.insert(d.DrillName).second) << "repeated designation " << d.DrillName;
        const double dia = leadingNumber(d.DrillDia);
        EXPECT_GE(dia, last) << d.DrillName;
        last = dia;
        numbers += std::regex_match(d.DrillName, std::regex(R"([1-9]\d?)"));
        letters += std::regex_match(d.DrillName, std::regex(R"([A-Z])"));
        fractions += std::regex_match(d.DrillName, std::regex(R"(\d+/\d+|1 in)"));
        if (std::regex_match(d.DrillName, std::regex(R"(\d+\.\d+mm)"))) {
            ++metric;
            EXPECT_NEAR(dia, leadingNumber(d.DrillName) / 25.4, 0.00005) << d.DrillName;
        }
    }
    EXPECT_EQ(numbers, 80);
    EXPECT_EQ(letters, 26);
    EXPECT_EQ(fractions, 64);
    EXPECT_EQ(metric, 126); // 0.5 to 13.0 by 0.1
    EXPECT_EQ(drills.size(), 296u);
    const auto sizes = drillSizes();
    EXPECT_DOUBLE_EQ(sizes.at("80"), 0.0135);
    EXPECT_DOUBLE_EQ(sizes.at("7"), 0.201);
    EXPECT_DOUBLE_EQ(sizes.at("Z"), 0.413);
    EXPECT_DOUBLE_EQ(sizes.at("17/64"), 0.2656);
    EXPECT_DOUBLE_EQ(sizes.at("1 in"), 1.0);
}

TEST(ThreadTables, EveryRecordComplete) {
    const auto drills = drillSizes();
    for (int index = 1; index <= 8; ++index) {
        const ThreadType type = threadTypeAt(index);
        const std::string file = threadTableFile(type);
        std::set<std::string> sizes;
        for (const TapRecord& tap : tapRecords(shipped(file, kTapFields))) {
            EXPECT_TRUE(sizes.insert(tap.SizeName).second) << file << " repeats " << tap.SizeName;
            EXPECT_EQ(tap.SizeName.front() == 'M', isMetricType(type)) << file << tap.SizeName;
            EXPECT_GT(leadingNumber(tap.ThreadDia), 0) << file << tap.SizeName;
            EXPECT_GT(leadingNumber(tap.PitchField), 0) << file << tap.SizeName;
            EXPECT_TRUE(tapDrillInches(tap.TableTapDrill, drills))
                << file << " " << tap.SizeName << " " << tap.TableTapDrill;
        }
        EXPECT_GE(sizes.size(), 10u) << file;
    }
}

// A table tap drill lies between the sizes the formula gives for 80 and 65 percent
// of thread, give or take a few thousandths.
TEST(ThreadTables, TapDrillsAgreeWithTheFormula) {
    constexpr double kTolerance = 0.003;
    const auto drills = drillSizes();
    for (const ThreadType type : {ThreadType::Unified, ThreadType::Metric}) {
        const std::string file = threadTableFile(type);
        for (const TapRecord& tap : tapRecords(shipped(file, kTapFields))) {
            auto formula = [&](const char* percent) {
                TapDrillEntry entry{type, tap.ThreadDia, tap.PitchField, "", percent};
                entry.pitchLabel = leavePitchField(type, tap.PitchField).label;
                return calculateTapDrill(entry).value().tapDrillInch;
            };
            const double drill = tapDrillInches(tap.TableTapDrill, drills).value_or(0);
            EXPECT_GE(drill, formula("80") - kTolerance) << file << " " << tap.SizeName;
            EXPECT_LE(drill, formula("65") + kTolerance) << file << " " << tap.SizeName;
        }
    }
}

TEST(ThreadTables, CoverTheCommonSizes) {
    auto names = [](ThreadType type) {
        std::set<std::string> all;
        for (const TapRecord& tap : tapRecords(shipped(threadTableFile(type), kTapFields)))
            all.insert(tap.SizeName);
        return all;
    };
    const auto un = names(ThreadType::Unified);
    for (const char* size : {"#0-80 UNF", "#4-40 UNC", "1/4-20 UNC", "1/4-28 UNF", "1/2-28 UNEF",
                             "1 1/2-6 UNC", "1 1/2-12 UNF"})
        EXPECT_TRUE(un.count(size)) << size;
    const auto metric = names(ThreadType::Metric);
    for (const char* size : {"M1.6 x 0.35", "M6 x 1.0", "M10 x 1.25 Fine", "M48 x 5.0"})
        EXPECT_TRUE(metric.count(size)) << size;
    const auto whitworth = names(ThreadType::Whitworth);
    for (const char* size : {"1/8-40 BSW", "1-8 BSW", "3/16-32 BSF", "1-10 BSF"})
        EXPECT_TRUE(whitworth.count(size)) << size;
    EXPECT_TRUE(names(ThreadType::UnifiedPipe).count("1/16-27 NPT") &&
                names(ThreadType::UnifiedPipe).count("2-11.5 NPT"));
    EXPECT_TRUE(names(ThreadType::BritishPipe).count("1/16-28 BSPT") &&
                names(ThreadType::BritishPipe).count("2-11 BSPP"));
    EXPECT_TRUE(names(ThreadType::Inserts).count("#2-56 UNC STI") &&
                names(ThreadType::Inserts).count("1-12 UNF STI"));
}

DataTable fourDrills() {
    DataTable table;
    table.found = true;
    table.records = {{"0.1", "A"}, {"0.2", "B"}, {"0.3", "C"}, {"0.4", "D"}};
    return table;
}

TEST(DrillTableEditor, ListsTheTableAndChoosesTheFirst) {
    DrillTableEditor editor;
    const Reply shown = editor.takeTable(fourDrills());
    ASSERT_TRUE(shown.itemsOf("Combo1"));
    EXPECT_EQ(*shown.itemsOf("Combo1"), (std::vector<std::string>{"0.1", "0.2", "0.3", "0.4"}));
    EXPECT_EQ(*shown.chosenOf("Combo1"), 0);
    EXPECT_EQ(*shown.textOf("text1(1)"), "A");
    EXPECT_EQ(*shown.textOf("lbldrillcount"), " 4 ");
    EXPECT_EQ(*editor.choose(2).textOf("text1(1)"), "C");
    EXPECT_EQ(editor.choose(-1).textOf("text1(1)"), nullptr);

    DrillTableEditor empty;
    const Reply none = empty.takeTable({});
    EXPECT_EQ(*none.chosenOf("Combo1"), -1);
    EXPECT_EQ(*none.textOf("lbldrillcount"), " 0 ");
}

TEST(DrillTableEditor, EditAndAddLeaveOnlySave) {
    struct Case {
        DrillEditMode mode;
        bool emptied;
    };
    for (const Case c : {Case{DrillEditMode::Edit, false}, Case{DrillEditMode::Add, true}}) {
        DrillTableEditor editor;
        editor.takeTable(fourDrills());
        const Reply started = editor.start(c.mode);
        EXPECT_EQ(editor.mode(), c.mode);
        EXPECT_TRUE(*started.enabledOf("cmdSave"));
        EXPECT_FALSE(*started.enabledOf("cmdEdit"));
        EXPECT_FALSE(*started.enabledOf("cmdNew"));
        EXPECT_EQ(started.focus, "Combo1");
        EXPECT_EQ(started.textOf("text1(1)") != nullptr, c.emptied);
        EXPECT_EQ(started.chosenOf("Combo1") != nullptr, c.emptied);
    }
}

TEST(DrillTableEditor, SaveWritesTheTableAndShowsTheDrill) {
    DrillTableEditor editor;
    editor.takeTable(fourDrills());
    editor.start(DrillEditMode::Add);
    std::vector<Record> written;
    const Reply saved = editor.save(" 0.25 ", " N ", -1, [&](const DataTable& table) {
        written = table.records;
        return true;
    });
    EXPECT_EQ(written[2], (Record{"0.25", "N"}));
    EXPECT_EQ(*saved.chosenOf("Combo1"), 2);
    EXPECT_EQ(*saved.textOf("text1(1)"), "N");
    EXPECT_EQ(*saved.textOf("lbldrillcount"), " 5 ");
    EXPECT_FALSE(*saved.enabledOf("cmdSave"));
    EXPECT_TRUE(*saved.enabledOf("cmdEdit"));
    EXPECT_TRUE(*saved.enabledOf("cmdNew"));
    EXPECT_EQ(editor.mode(), DrillEditMode::None);
    EXPECT_EQ(editor.drills().size(), 5u);
}

TEST(DrillTableEditor, RefusedAndFailedSavesChangeNothing) {
    DrillTableEditor editor;
    editor.takeTable(fourDrills());
    editor.start(DrillEditMode::Edit);
    bool wrote = false;
    const Reply refused = editor.save("1/4", "N", 1, [&](const DataTable&) {
        wrote = true;
        return true;
    });
    EXPECT_FALSE(wrote);
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(refused.message->text, " Enter Numbers only!");
    EXPECT_EQ(refused.message->title, "Check your Entry !");
    EXPECT_EQ(refused.focus, "Combo1");

    const Reply failed = editor.save("0.25", "N", 1, [](const DataTable&) { return false; });
    EXPECT_FALSE(failed.message);
    EXPECT_TRUE(failed.texts.empty());
    EXPECT_EQ(editor.drills()[1].DrillName, "B");
    EXPECT_EQ(editor.mode(), DrillEditMode::Edit);
}

} // namespace
} // namespace qm
