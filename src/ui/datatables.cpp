#include "ui/datatables.h"

#include "ui/datafolders.h"
#include "ui/services.h"

namespace qm {

QString missingFileMessage(const QString& name) {
    return " The data file " + name + " could not be found. ";
}

DataTable loadTable(Services& services, const QString& name, int fieldsPerRecord) {
    DataTable table = readDataFile(services.dataFolders(), name.toStdString(), fieldsPerRecord);
    if (!table.found)
        services.message(missingFileMessage(name), "The Quenmark", Services::Buttons::Ok,
                         Services::Icon::Warning);
    else if (!table.error.empty())
        services.message(" " + QString::fromStdString(table.error) + " ", "The Quenmark",
                         Services::Buttons::Ok, Services::Icon::Warning);
    return table;
}

namespace {

void warn(Services& services, const std::string& error) {
    services.message(" " + QString::fromStdString(error) + " ", "The Quenmark",
                     Services::Buttons::Ok, Services::Icon::Warning);
}

} // namespace

std::filesystem::path saveTarget(Services& services, const std::filesystem::path& readPath,
                                 const QString& name) {
    std::filesystem::path path = readPath;
    if (path.empty()) {
        const auto folders = services.dataFolders();
        path = folders.empty() ? std::filesystem::path(name.toStdString())
                               : folders.front() / name.toStdString();
    }
    const std::filesystem::path target = services.savePath(path);
    std::string error;
    if (!prepareSavePath(readPath, target, error)) {
        warn(services, error);
        return {};
    }
    return target;
}

bool saveTable(Services& services, const DataTable& table, const QString& name) {
    const std::filesystem::path path = saveTarget(services, table.path, name);
    if (path.empty())
        return false;
    const WriteResult result = writeDataFile(path, table.records);
    if (!result.ok)
        warn(services, result.error);
    return result.ok;
}

} // namespace qm
