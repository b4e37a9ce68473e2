#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// Where an installed program keeps its data files and help: share/quenmark beside the
// bin folder it runs from (/usr/bin -> /usr/share/quenmark).
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

// The user's own copies of the data files: $XDG_DATA_HOME/quenmark, else
// ~/.local/share/quenmark; empty when neither variable is set.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);

// The folders data files are looked for in, in order: the current folder, the
// program's folder, the user's own folder, the installed folder.
std::vector<std::filesystem::path> dataFolderList(const std::filesystem::path& current,
                                                  const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& userFolder);

// Where a save of the data file read from `readPath` goes. The installed files are the
// system's and stay as shipped: a save of one goes to the user's own folder, which is
// looked in first from then on.
std::filesystem::path savePathFor(const std::filesystem::path& readPath,
                                  const std::filesystem::path& programFolder,
                                  const std::filesystem::path& userFolder);

// Copies the file read from `readPath` to `target` when the save goes elsewhere and
// there is no copy yet, so that a save adding one record keeps the others. False when
// the copy could not be made, with the reason in `error`.
bool prepareSavePath(const std::filesystem::path& readPath, const std::filesystem::path& target,
                     std::string& error);

// The help file: beside the program, else in the installed folder.
std::filesystem::path helpFilePath(const std::filesystem::path& programFolder);

} // namespace qm
