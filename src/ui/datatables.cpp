#include "ui/datatables.h"

#include "ui/datafolders.h"
#include "ui/services.h"

namespace qm {

QString missingFileMessage(const QString& name) {
    return " The data file " + name + " could not be found. ";
}

namespace {

void warn(Services& services, const QString& text) {
    services.message(text, "The Quenmark", Services::Buttons::Ok, Services::Icon::Warning);
}

void warn(Services& services, const std::string& error) {
    warn(services, " " + QString::fromStdString(error) + " ");
}

} // namespace

DataTable loadTable(Services& services, const QString& name, int fieldsPerRecord) {
    DataTable table = readDataFile(services.dataFolders(), name.toStdString(), fieldsPerRecord);
    if (!table.found)
        warn(services, missingFileMessage(name));
    else if (!table.error.empty())
        warn(services, table.error);
    return table;
}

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

bool appendRecord(Services& services, const std::filesystem::path& readPath, const Record& record,
                  const QString& name) {
    const std::filesystem::path path = saveTarget(services, readPath, name);
    if (path.empty())
        return false;
    const WriteResult result = appendDataRecord(path, record);
    if (!result.ok)
        warn(services, result.error);
    return result.ok;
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
