#include "common/datafile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using qm::Record;

namespace {

// ------------------------------------------------------------------ parsing

struct ParseCase {
    const char* name;
    std::string text;
    int fields;
    std::vector<Record> expected;
    bool shortLast = false;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c) {
    return out << c.name;
}

class ParseDataText : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDataText, ReadsTheRecords) {
    const ParseCase& c = GetParam();
    bool shortLast = !c.shortLast;
    EXPECT_EQ(qm::parseDataText(c.text, c.fields, &shortLast), c.expected);
    EXPECT_EQ(shortLast, c.shortLast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDataText,
    testing::Values(
        ParseCase{"WrittenForm", "\"a\",\"b\"\r\n\"c\",\"d\"\r\n", 2, {{"a", "b"}, {"c", "d"}}},
        ParseCase{"QuotedKeepsBlanksAndCommas",
                  "\" 1018, cold drawn \",\"\"\r\n",
                  2,
                  {{" 1018, cold drawn ", ""}}},
        ParseCase{"UnquotedLosesOuterBlanks",
                  "  Steel 1018 ,\t120\t, 0.004 \r\n",
                  3,
                  {{"Steel 1018", "120", "0.004"}}},
        ParseCase{
            "BlanksBeforeQuoteSkipped", "   \"  keep  \",  \"x\"\r\n", 2, {{"  keep  ", "x"}}},
        ParseCase{"TextAfterClosingQuoteSkipped",
                  "\"a\" junk,\"b\"tail \"more\"\r\n\"c\"x,d\r\n",
                  2,
                  {{"a", "b"}, {"c", "d"}}},
        ParseCase{"UnquotedMayHoldQuote", "12\" bar,x\r\n", 2, {{"12\" bar", "x"}}},
        ParseCase{
            "OpenQuoteEndsWithItsLine", "\"open, still\r\n\"b\"\r\n", 2, {{"open, still", "b"}}},
        ParseCase{"ShortLastRecordFilled",
                  "\"a\",\"b\",\"c\"\r\n\"d\"\r\n",
                  3,
                  {{"a", "b", "c"}, {"d", "", ""}},
                  true},
        ParseCase{"LastLineWithoutLineEnd", "a,b\r\nc,d", 2, {{"a", "b"}, {"c", "d"}}},
        ParseCase{"CommaAtEndPromisesAField", "a,b\r\nc,", 2, {{"a", "b"}, {"c", ""}}},
        ParseCase{"TrailingCommaStartsAnotherRecord", "a,b,\r\n", 2, {{"a", "b"}, {"", ""}}, true},
        ParseCase{"BlankLinesIgnored",
                  "\r\n\r\n\"a\",\"b\"\r\n   \r\n\r\n\"c\",\"d\"\r\n\r\n \t\r\n",
                  2,
                  {{"a", "b"}, {"c", "d"}}},
        ParseCase{"EveryLineEndKind",
                  "a,b\nc,d\re,f\r\ng,h",
                  2,
                  {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}}},
        ParseCase{"RecordOverSeveralLines",
                  "\"1\",\"2\",\"3\"\r\n\"4\"\r\n\r\n\"5\",\"6\",\"7\"\r\n",
                  7,
                  {{"1", "2", "3", "4", "5", "6", "7"}}},
        ParseCase{"SeveralRecordsOnOneLine", "a,b,c,d\r\n", 2, {{"a", "b"}, {"c", "d"}}},
        ParseCase{"EmptyFieldAtLineEnd", "a,\r\nb,c\r\n", 2, {{"a", ""}, {"b", "c"}}},
        ParseCase{"EmptyFieldsBetweenCommas", "a,,c\r\n,,\r\n", 3, {{"a", "", "c"}, {"", "", ""}}},
        ParseCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF\"a\",\"b\"\r\n", 2, {{"a", "b"}}},
        ParseCase{"EmptyText", "", 2, {}}, ParseCase{"OnlyBlankLines", "\r\n \r\n\n\r  ", 2, {}},
        ParseCase{"NoFieldsPerRecord", "a,b\r\n", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseDataText, HandEditedUnquotedReadsAsQuotedLessOuterBlanks) {
    const std::string quoted = "\"4140\",\"Alloy steel\",\"80\",\"0.005\"\r\n"
                               "\"6061-T6\",\"Aluminium\",\"600\",\"0.008\"\r\n";
    const std::string unquoted = "4140 ,  Alloy steel, 80,0.005   \r\n"
                                 "  6061-T6,Aluminium  ,600 ,  0.008\r\n";
    EXPECT_EQ(qm::parseDataText(unquoted, 4), qm::parseDataText(quoted, 4));
}

TEST(ParseDataText, ShortLastRecordIsOptionalToAskFor) {
    EXPECT_EQ(qm::parseDataText("a", 2), (std::vector<Record>{{"a", ""}}));
}

// ------------------------------------------------------------------ formatting

TEST(FormatDataText, QuotesEveryFieldAndEndsRecordsWithCrLf) {
    EXPECT_EQ(qm::formatDataText({{"1/4", " 0.2500 "}, {"", "a, b"}}),
              "\"1/4\",\" 0.2500 \"\r\n\"\",\"a, b\"\r\n");
    EXPECT_EQ(qm::formatDataText({}), "");
}

const std::vector<Record> kTrickyTable = {
    {"  leading", "trailing  ", "", "a, b, c", "\ttab", "0.0625", "Ø 12 mm"},
    {"", "", "", "", "", "", ""},
    {"1", "2", "3", "4", "5", "6", "7"},
};

TEST(FormatDataText, ParsesBackToTheSameTable) {
    bool shortLast = true;
    EXPECT_EQ(qm::parseDataText(qm::formatDataText(kTrickyTable), 7, &shortLast), kTrickyTable);
    EXPECT_FALSE(shortLast);
}

// ------------------------------------------------------------------ files

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

class DataFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm_datafile_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    std::vector<std::string> namesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path makeFolder(const std::string& name) const {
        fs::create_directories(root / name);
        return root / name;
    }

    fs::path root;
};

TEST_F(DataFolder, FindsNameIgnoringCase) {
    fs::path folder = makeFolder("a");
    writeFile(folder / "DRILLS.DAT", "");
    EXPECT_EQ(qm::findDataFile({folder}, "Drills.dat"), folder / "DRILLS.DAT");
}

TEST_F(DataFolder, ExactCaseWinsOverOtherSpellings) {
    fs::path folder = makeFolder("a");
    for (const char* name : {"DRILLS.DAT", "Drills.Dat", "drills.dat"})
        writeFile(folder / name, name);
    EXPECT_EQ(qm::findDataFile({folder}, "Drills.Dat"), folder / "Drills.Dat");
    EXPECT_EQ(qm::findDataFile({folder}, "Drills.dAT"), folder / "DRILLS.DAT");
}

TEST_F(DataFolder, FirstFolderHoldingTheFileWins) {
    fs::path missing = root / "none", first = makeFolder("first"), second = makeFolder("second");
    writeFile(first / "mat_sf.dat", "");
    writeFile(second / "Mat_SF.Dat", "");
    EXPECT_EQ(qm::findDataFile({missing, first, second}, "Mat_SF.Dat"), first / "mat_sf.dat");
    EXPECT_EQ(qm::findDataFile({missing, second, first}, "Mat_SF.Dat"), second / "Mat_SF.Dat");
}

TEST_F(DataFolder, FolderWithTheNameDoesNotCount) {
    fs::path first = makeFolder("first"), second = makeFolder("second");
    fs::create_directory(first / "Drills.Dat");
    fs::create_directory(first / "DRILLS.DAT");
    writeFile(second / "drills.dat", "");
    EXPECT_EQ(qm::findDataFile({first, second}, "Drills.Dat"), second / "drills.dat");
    EXPECT_EQ(qm::findDataFile({first}, "Drills.Dat"), fs::path());
}

TEST_F(DataFolder, MissingFileGivesAnEmptyTable) {
    qm::DataTable table = qm::readDataFile({root}, "Drills.Dat", 2);
    EXPECT_FALSE(table.found);
    EXPECT_TRUE(table.records.empty());
    EXPECT_TRUE(table.path.empty());
    EXPECT_EQ(table.error, "");
}

TEST_F(DataFolder, ReadsTheFoundFile) {
    writeFile(root / "drills.dat", "\"#1\",\"0.2280\"\r\n\"#2\"\r\n");
    qm::DataTable table = qm::readDataFile({root}, "Drills.Dat", 2);
    EXPECT_TRUE(table.found);
    EXPECT_EQ(table.path, root / "drills.dat");
    EXPECT_EQ(table.records, (std::vector<Record>{{"#1", "0.2280"}, {"#2", ""}}));
    EXPECT_TRUE(table.shortLastRecord);
    EXPECT_EQ(table.error, "");
}

TEST(ReadDataFile, FileThatCannotBeReadGivesAnError) {
    // Reading this process's memory at address 0 always fails, even for root.
    qm::DataTable table = qm::readDataFile({"/proc/self"}, "mem", 2);
    EXPECT_TRUE(table.found);
    EXPECT_TRUE(table.records.empty());
    EXPECT_EQ(table.error.rfind("Could not read mem: ", 0), 0u) << table.error;
}

TEST_F(DataFolder, WrittenTableReadsBack) {
    const fs::path path = root / "Mat_SF.Dat";
    writeFile(path, "old text that is replaced\r\n");
    ASSERT_TRUE(qm::writeDataFile(path, kTrickyTable).ok);
    EXPECT_EQ(readFile(path), qm::formatDataText(kTrickyTable));
    EXPECT_EQ(qm::readDataFile({root}, "Mat_SF.Dat", 7).records, kTrickyTable);
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"Mat_SF.Dat"});
}

TEST_F(DataFolder, ReplacedFileKeepsItsPermissions) {
    const fs::path path = root / "Drills.Dat";
    writeFile(path, "");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(qm::writeDataFile(path, {{"A", "0.234"}}).ok);
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A writer killed halfway leaves ".NAME.tmp-PID-N" behind; the next save of that file
// clears the ones of writers that are gone and leaves a running writer's alone.
TEST_F(DataFolder, SaveRemovesTemporaryFilesOfWritersThatAreGone) {
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const std::string running = std::to_string(getppid());
    const std::string dead = std::to_string(gone);
    writeFile(root / (".Drills.Dat.tmp-" + dead + "-0"), "half a ta");
    writeFile(root / (".Drills.Dat.tmp-" + running + "-3"), "being written");
    writeFile(root / (".Mat_SF.Dat.tmp-" + dead + "-1"), "another file's");
    writeFile(root / ".Drills.Dat.tmp-x-1", "not a writer's name");

    ASSERT_TRUE(qm::writeDataFile(root / "Drills.Dat", {{"A", "0.234"}}).ok);
    EXPECT_EQ(namesIn(root),
              (std::vector<std::string>{".Drills.Dat.tmp-" + running + "-3", ".Drills.Dat.tmp-x-1",
                                        ".Mat_SF.Dat.tmp-" + dead + "-1", "Drills.Dat"}));
}

struct RefusedCase {
    const char* name;
    std::vector<Record> records;
    std::string where;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.name;
}

class RefusedWrite : public DataFolder, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedWrite, NamesTheFieldAndLeavesTheFileAlone) {
    const fs::path path = root / "Drills.Dat";
    const std::string old = "\"old\",\"text\"\r\n";
    writeFile(path, old);
    qm::WriteResult result = qm::writeDataFile(path, GetParam().records);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind("Could not save Drills.Dat: " + GetParam().where, 0), 0u)
        << result.error;
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"Drills.Dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWrite,
    testing::Values(RefusedCase{"Quote", {{"a", "b"}, {"c", "12\" bar"}}, "record 2, field 2"},
                    RefusedCase{"CarriageReturn", {{"a\rb", "c"}}, "record 1, field 1"},
                    RefusedCase{
                        "LineFeed", {{"a", "b"}, {"c", "d"}, {"e", "f\n"}}, "record 3, field 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolder, SaveIntoMissingFolderFails) {
    qm::WriteResult result = qm::writeDataFile(root / "none" / "Drills.Dat", {{"a", "b"}});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Could not save Drills.Dat: No such file or directory");
    EXPECT_FALSE(fs::exists(root / "none"));
}

TEST_F(DataFolder, SaveOverAFolderFailsAndLeavesNothingBehind) {
    fs::create_directory(root / "Drills.Dat");
    writeFile(root / "Drills.Dat" / "inside", "kept");
    qm::WriteResult result = qm::writeDataFile(root / "Drills.Dat", {{"a", "b"}});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind("Could not save Drills.Dat: ", 0), 0u) << result.error;
    EXPECT_EQ(readFile(root / "Drills.Dat" / "inside"), "kept");
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"Drills.Dat"});
}

TEST_F(DataFolder, SaveThatRunsOutOfRoomKeepsTheOldFile) {
    const fs::path path = root / "Mat_SF.Dat";
    const std::string old = "\"old\"\r\n";
    writeFile(path, old);

    // A file size limit makes the write fail part way, which a permission cannot do for root.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    qm::WriteResult result = qm::writeDataFile(path, std::vector<Record>(100, {"a long field"}));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Could not save Mat_SF.Dat: File too large");
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"Mat_SF.Dat"});
}

struct AppendCase {
    const char* name;
    std::string old; // "(none)": no file before
    std::string expected;
};

std::ostream& operator<<(std::ostream& out, const AppendCase& c) {
    return out << c.name;
}

class AppendDataRecord : public DataFolder, public testing::WithParamInterface<AppendCase> {};

TEST_P(AppendDataRecord, KeepsTheOldTextAndAddsTheRecord) {
    const fs::path path = root / "Mat_SF.Dat";
    if (GetParam().old != "(none)")
        writeFile(path, GetParam().old);
    qm::WriteResult result = qm::appendDataRecord(path, {"303", " free cutting "});
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(readFile(path), GetParam().expected);
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"Mat_SF.Dat"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppendDataRecord,
    testing::Values(AppendCase{"NoFile", "(none)", "\"303\",\" free cutting \"\r\n"},
                    AppendCase{"EmptyFile", "", "\"303\",\" free cutting \"\r\n"},
                    AppendCase{"EndsWithCrLf", "\"1018\",\"mild\"\r\n",
                               "\"1018\",\"mild\"\r\n\"303\",\" free cutting \"\r\n"},
                    AppendCase{"HandEditedWithoutLineEnd", "1018 ,  mild\n\n12L14,leaded",
                               "1018 ,  mild\n\n12L14,leaded\r\n\"303\",\" free cutting \"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolder, RefusedAppendNamesTheNewRecordsNumber) {
    const fs::path path = root / "Mat_SF.Dat";
    const std::string old = "\"a\",\"b\"\r\n\"c\",\"d\"\r\n";
    writeFile(path, old);
    qm::WriteResult result = qm::appendDataRecord(path, {"e", "6\" round"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error.rfind("Could not save Mat_SF.Dat: record 3, field 2", 0), 0u)
        << result.error;
    EXPECT_EQ(readFile(path), old);
}

TEST_F(DataFolder, AppendToAFolderFails) {
    fs::create_directory(root / "Mat_SF.Dat");
    qm::WriteResult result = qm::appendDataRecord(root / "Mat_SF.Dat", {"a"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "Could not save Mat_SF.Dat: Is a directory");
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"Mat_SF.Dat"});
}

} // namespace
