#include "ui/datatables.h"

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

bool saveTable(Services& services, const DataTable& table, const QString& name) {
    std::filesystem::path path = table.path;
    if (path.empty()) {
        const auto folders = services.dataFolders();
        path = folders.empty() ? std::filesystem::path(name.toStdString())
                               : folders.front() / name.toStdString();
    }
    const WriteResult result = writeDataFile(path, table.records);
    if (!result.ok)
        services.message(" " + QString::fromStdString(result.error) + " ", "The Quenmark",
                         Services::Buttons::Ok, Services::Icon::Warning);
    return result.ok;
}

} // namespace qm
