// A program killed outright in the middle of saving the material table or the drill
// table must leave the old table or the new one, whole: never an empty, short or mixed
// file. A helper process saves in a loop the way the two editors do, and is killed with
// SIGKILL at random moments, many times over.
#include "machining/drills.h"
#include "machining/matedit.h"
#include "machining/mateditwindow.h"
#include "ui/datatables.h"
#include "ui/recordingservices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace qm;

namespace {

constexpr int kKills = 200;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Tables large enough that writing one takes a while, so that kills land inside it.
std::vector<Record> materialTable() {
    std::vector<Record> records;
    for (int i = 0; i < 1500; ++i)
        records.push_back({"Alloy Steel " + std::to_string(i), "41" + std::to_string(i), "75",
                           "0.003", "60", "0.0022",
                           "Chrome moly, annealed; soluble oil flood. Reduce speed above 300 HB."});
    return records;
}

const Record kAddedMaterial = {
    "Tool Steel", "D2", "40", "0.0015", "30", "0.001", "Air hardening; mist coolant."};

std::vector<Record> drillTable() {
    std::vector<Record> records;
    for (int i = 0; i < 4000; ++i)
        records.push_back({std::to_string(0.0135 + i * 0.0005), "#" + std::to_string(i)});
    return records;
}

// The helper: what the material editor does on "Save ..." after "New..." (the record
// is appended), then on "Delete" of that record (the table is rewritten); over and
// over, so the file goes old, new, old, new. Writes a byte to `progress` before the
// first save and after each one; ends after `saves` saves (never when negative).
[[noreturn]] void saveMaterials(const fs::path& folder, int progress, int saves) {
    RecordingServices services(QString::fromStdString(folder.string()));
    const char beat = 1;
    (void)!::write(progress, &beat, 1);
    for (int done = 0; saves < 0 || done < saves; ++done) {
        const DataTable table = loadTable(services, kMaterialFile, kMaterialFields);
        MaterialEditor editor;
        editor.load(toMaterials(table.records));
        MaterialEditor::SavePlan plan;
        if (toRecord(editor.records().back()) == kAddedMaterial) {
            plan.kind = MaterialEditor::SavePlan::Kind::Rewrite;
            plan.table = editor.withoutRecord(editor.count() - 1);
        } else {
            editor.beginNew();
            plan = editor.planSave(toMaterial(kAddedMaterial));
        }
        if (!writeMaterialPlan(services, table.path, plan))
            ::_exit(2);
        (void)!::write(progress, &beat, 1);
    }
    ::_exit(0);
}

// The helper for the drill table editor: "Edit..." on the first drill and "Save...",
// naming it one way and back again.
[[noreturn]] void saveDrills(const fs::path& folder, int progress, int saves) {
    RecordingServices services(QString::fromStdString(folder.string()));
    const char beat = 1;
    (void)!::write(progress, &beat, 1);
    for (int done = 0; saves < 0 || done < saves; ++done) {
        const DataTable table = loadTable(services, kDrillFile, kDrillFields);
        const std::vector<DrillRecord> drills = drillRecords(table.records);
        const std::string name = drills.front().DrillName == "#0" ? "#0 renamed" : "#0";
        const DrillSave saved =
            saveDrill(drills, DrillEditMode::Edit, 0, drills.front().DrillDia, name);
        DataTable written = table;
        written.records = drillFileRecords(saved.drills);
        if (!saveTable(services, written, kDrillFile))
            ::_exit(2);
        (void)!::write(progress, &beat, 1);
    }
    ::_exit(0);
}

using Saver = void (*)(const fs::path&, int, int);

struct Outcome {
    int oldSeen = 0;
    int newSeen = 0;
    int killedMidSave = 0; // a temporary file was there after the kill
};

class KilledSave : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm_savekill_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().starts_with("."))
                names.push_back(entry.path().filename().string());
        return names;
    }

    // Starts the saver, lets it run for a random while, kills it and looks at the file.
    void killRepeatedly(Saver saver, const std::string& name, const std::string& oldText,
                        const std::string& newText, Outcome& outcome) {
        std::mt19937 random(1303);
        double saveSeconds = 0.01; // grows to the time one save takes here
        for (int kill = 0; kill < kKills; ++kill) {
            int pipeEnds[2];
            ASSERT_EQ(::pipe(pipeEnds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(pipeEnds[0]);
                saver(folder, pipeEnds[1], -1);
            }
            ::close(pipeEnds[1]);
            pollfd ready{pipeEnds[0], POLLIN, 0};
            ASSERT_EQ(::poll(&ready, 1, 60000), 1) << "the saver did not start";
            char beat;
            ASSERT_EQ(::read(pipeEnds[0], &beat, 1), 1);

            // Up to about three saves' worth of time, so kills fall everywhere in them.
            const auto start = std::chrono::steady_clock::now();
            std::uniform_real_distribution<double> delay(0.0, 3 * saveSeconds);
            std::this_thread::sleep_for(std::chrono::duration<double>(delay(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            const double ran =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            int saves = 0;
            while (::read(pipeEnds[0], &beat, 1) == 1)
                ++saves;
            ::close(pipeEnds[0]);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;
            if (saves > 0)
                saveSeconds = std::max(saveSeconds, ran / saves);

            const std::string now = readFile(folder / name);
            ASSERT_TRUE(now == oldText || now == newText)
                << "after kill " << kill << " the file holds " << now.size() << " bytes, "
                << "neither the old table (" << oldText.size() << ") nor the new ("
                << newText.size() << ")";
            (now == oldText ? outcome.oldSeen : outcome.newSeen)++;
            const auto left = temporaries();
            // The killed saver's own file at most: each save clears what dead ones left.
            ASSERT_LE(left.size(), 1u) << "temporary files pile up: " << left.size();
            outcome.killedMidSave += left.empty() ? 0 : 1;
        }
    }

    // A save that ends normally clears what the killed ones left and leaves nothing of
    // its own.
    void saveOnce(Saver saver) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saver(folder, ::open("/dev/null", O_WRONLY), 1);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(temporaries(), std::vector<std::string>{});
    }

    void killAndCheck(Saver saver, const std::string& name, const std::vector<Record>& before,
                      const std::vector<Record>& after, const char* what) {
        const std::string oldText = formatDataText(before);
        writeFile(folder / name, oldText);
        Outcome outcome;
        killRepeatedly(saver, name, oldText, formatDataText(after), outcome);
        saveOnce(saver);
        std::printf("%s: %d kills, %d old, %d new, %d in the middle of a save\n", what, kKills,
                    outcome.oldSeen, outcome.newSeen, outcome.killedMidSave);
        EXPECT_GT(outcome.newSeen, 0);
        EXPECT_GT(outcome.killedMidSave, 0);
    }

    fs::path folder;
};

TEST_F(KilledSave, MaterialTableIsAlwaysTheOldOrTheNewWholeTable) {
    std::vector<Record> added = materialTable();
    added.push_back(kAddedMaterial);
    killAndCheck(&saveMaterials, kMaterialFile, materialTable(), added, "material table");
}

TEST_F(KilledSave, DrillTableIsAlwaysTheOldOrTheNewWholeTable) {
    std::vector<Record> renamed = drillTable();
    renamed.front()[1] = "#0 renamed";
    killAndCheck(&saveDrills, kDrillFile, drillTable(), renamed, "drill table");
}

} // namespace
