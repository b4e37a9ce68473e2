// Where an installed program finds its data and help, and where its saves go.
#include "ui/datafolders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using namespace qm;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(DataFolders, InstalledFolderIsShareQuenmarkBesideBin) {
    EXPECT_EQ(installedDataFolder("/usr/bin"), fs::path("/usr/share/quenmark"));
    EXPECT_EQ(installedDataFolder("/opt/qm/bin/"), fs::path("/opt/qm/share/quenmark"));
}

struct UserCase {
    const char* xdg;
    const char* home;
    const char* expected;
};

TEST(DataFolders, UserFolderFollowsXdgDataHomeElseHome) {
    const UserCase cases[] = {
        {"/data", "/home/ann", "/data/quenmark"},
        {nullptr, "/home/ann", "/home/ann/.local/share/quenmark"},
        {"", "/home/ann", "/home/ann/.local/share/quenmark"},
        {"relative", "/home/ann", "/home/ann/.local/share/quenmark"},
        {nullptr, nullptr, ""},
    };
    for (const UserCase& c : cases)
        EXPECT_EQ(userDataFolder(c.xdg, c.home), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(none)") << " " << (c.home ? c.home : "(none)");
}

TEST(DataFolders, LookedForHereThenBesideTheProgramThenUserThenInstalled) {
    EXPECT_EQ(dataFolderList("/work", "/usr/bin", "/home/ann/.local/share/quenmark"),
              (std::vector<fs::path>{"/work", "/usr/bin", "/home/ann/.local/share/quenmark",
                                     "/usr/share/quenmark"}));
    EXPECT_EQ(dataFolderList("/work", "/usr/bin", ""),
              (std::vector<fs::path>{"/work", "/usr/bin", "/usr/share/quenmark"}));
}

TEST(DataFolders, SavesOfInstalledFilesGoToTheUserFolder) {
    const fs::path user = "/home/ann/.local/share/quenmark";
    EXPECT_EQ(savePathFor("/usr/share/quenmark/Mat_SF.Dat", "/usr/bin", user), user / "Mat_SF.Dat");
    EXPECT_EQ(savePathFor("/usr/bin/../share/quenmark/Drills.Dat", "/usr/bin", user),
              user / "Drills.Dat");
    EXPECT_EQ(savePathFor("/work/Mat_SF.Dat", "/usr/bin", user), fs::path("/work/Mat_SF.Dat"));
    EXPECT_EQ(savePathFor(user / "Mat_SF.Dat", "/usr/bin", user), user / "Mat_SF.Dat");
    EXPECT_EQ(savePathFor("/usr/share/quenmark/Mat_SF.Dat", "/usr/bin", ""),
              fs::path("/usr/share/quenmark/Mat_SF.Dat"));
}

class Folder : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "qm_folders_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(Folder, FirstSaveCopiesTheInstalledFileLaterOnesKeepTheCopy) {
    const fs::path installed = root / "share/quenmark/Mat_SF.Dat";
    const fs::path copy = root / "user/quenmark/Mat_SF.Dat";
    writeFile(installed, "\"shipped\"\r\n");
    std::string error;
    ASSERT_TRUE(prepareSavePath(installed, copy, error)) << error;
    EXPECT_EQ(readFile(copy), "\"shipped\"\r\n");

    writeFile(copy, "\"edited\"\r\n");
    ASSERT_TRUE(prepareSavePath(installed, copy, error)) << error;
    EXPECT_EQ(readFile(copy), "\"edited\"\r\n");
    EXPECT_EQ(readFile(installed), "\"shipped\"\r\n");
}

TEST_F(Folder, SaveInPlaceOrOfAMissingTableCopiesNothing) {
    std::string error;
    EXPECT_TRUE(prepareSavePath(root / "Drills.Dat", root / "Drills.Dat", error));
    EXPECT_TRUE(prepareSavePath("", root / "Drills.Dat", error));
    EXPECT_FALSE(fs::exists(root / "Drills.Dat"));
}

TEST_F(Folder, CopyThatCannotBeMadeSaysWhy) {
    writeFile(root / "share/quenmark/Drills.Dat", "x");
    writeFile(root / "user", "a file where the folder should be");
    std::string error;
    EXPECT_FALSE(prepareSavePath(root / "share/quenmark/Drills.Dat",
                                 root / "user/quenmark/Drills.Dat", error));
    EXPECT_EQ(error.rfind("Could not copy Drills.Dat to " + (root / "user/quenmark").string(), 0),
              0u)
        << error;
}

TEST_F(Folder, HelpFileBesideTheProgramElseInstalled) {
    writeFile(root / "share/quenmark/Quenmark.html", "installed");
    EXPECT_EQ(helpFilePath(root / "bin"), root / "share/quenmark/Quenmark.html");
    writeFile(root / "bin/Quenmark.html", "beside");
    EXPECT_EQ(helpFilePath(root / "bin"), root / "bin/Quenmark.html");
}

} // namespace
