#pragma once

#include "common/datafile.h"

#include <QString>

namespace qm {

class Services;

// Reads a reference table for a window from the data folders. A missing or
// unreadable file is named in a message and gives an empty table, which every
// window works with.
DataTable loadTable(Services& services, const QString& name, int fieldsPerRecord);

// Writes a table back where it was read; a failure is said in a message and the
// old file stays whole. False when nothing was written.
bool saveTable(Services& services, const DataTable& table, const QString& name);

// Adds a record at the end of the table read from `readPath` (empty: the table was
// missing, and the file is made); a failure is said in a message. False when nothing
// was written.
bool appendRecord(Services& services, const std::filesystem::path& readPath, const Record& record,
                  const QString& name);

// The file a save of the table read from `readPath` (empty: the table was missing)
// writes, made ready to be written; empty, after a message, when it cannot be.
std::filesystem::path saveTarget(Services& services, const std::filesystem::path& readPath,
                                 const QString& name);

// The message for a data file that is not there.
QString missingFileMessage(const QString& name);

} // namespace qm
