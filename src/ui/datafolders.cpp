#include "ui/datafolders.h"

#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

const char kHelpFile[] = "Quenmark.html";

fs::path normal(const fs::path& path) {
    return path.lexically_normal();
}

} // namespace

fs::path installedDataFolder(const fs::path& programFolder) {
    return normal(programFolder / ".." / "share" / "quenmark");
}

fs::path userDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && *xdgDataHome == '/')
        return fs::path(xdgDataHome) / "quenmark";
    if (home && *home)
        return fs::path(home) / ".local" / "share" / "quenmark";
    return {};
}

std::vector<fs::path> dataFolderList(const fs::path& current, const fs::path& programFolder,
                                     const fs::path& userFolder) {
    std::vector<fs::path> folders{current, programFolder};
    if (!userFolder.empty())
        folders.push_back(userFolder);
    folders.push_back(installedDataFolder(programFolder));
    return folders;
}

fs::path savePathFor(const fs::path& readPath, const fs::path& programFolder,
                     const fs::path& userFolder) {
    if (userFolder.empty() ||
        normal(readPath.parent_path()) != installedDataFolder(programFolder) ||
        normal(readPath.parent_path()) == normal(userFolder))
        return readPath;
    return userFolder / readPath.filename();
}

bool prepareSavePath(const fs::path& readPath, const fs::path& target, std::string& error) {
    if (readPath.empty() || normal(readPath) == normal(target))
        return true;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (!ec && !fs::exists(target, ec))
        fs::copy_file(readPath, target, ec);
    if (ec)
        error = "Could not copy " + readPath.filename().string() + " to " +
                target.parent_path().string() + ": " + ec.message();
    return !ec;
}

fs::path helpFilePath(const fs::path& programFolder) {
    const fs::path beside = programFolder / kHelpFile;
    std::error_code ec;
    if (fs::is_regular_file(beside, ec))
        return beside;
    const fs::path installed = installedDataFolder(programFolder) / kHelpFile;
    return fs::is_regular_file(installed, ec) ? installed : beside;
}

} // namespace qm
