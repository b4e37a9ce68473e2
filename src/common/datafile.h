#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One line of a reference table, every field held as text.
using Record = std::vector<std::string>;

struct DataTable {
    std::vector<Record> records;
    bool found = false;           // false: the file was not in any folder searched
    bool shortLastRecord = false; // the file ended inside a record; it was filled with ""
    std::filesystem::path path;   // where it was read from
    std::string error;            // a read failure other than "not found"
};

// Parses the text of a data file into records of `fieldsPerRecord` fields.
// Fields are read one after another: blanks before a field are skipped; a quoted field
// is its text up to the closing quote (or the line end, when the quote is left open) and
// whatever follows up to the next comma or line end is dropped; an unquoted field runs
// to the next comma or line end and loses its trailing blanks. A comma or a line end
// (CR LF, LF or CR) ends a field, so a record may run over several lines; blank lines
// hold no fields. A text that ends inside a record fills it up with "" and sets
// *shortLastRecord. A leading UTF-8 byte order mark is skipped.
std::vector<Record> parseDataText(std::string_view text, int fieldsPerRecord,
                                  bool* shortLastRecord = nullptr);

// The written form of records: every field quoted, CR LF after each record.
std::string formatDataText(const std::vector<Record>& records);

// Finds `name` in the first folder that holds it, ignoring case; empty if none does.
std::filesystem::path findDataFile(const std::vector<std::filesystem::path>& folders,
                                   std::string_view name);

DataTable readDataFile(const std::vector<std::filesystem::path>& folders, std::string_view name,
                       int fieldsPerRecord);

struct WriteResult {
    bool ok = false;
    std::string error; // why nothing was written
};

// Replaces the file with `text`: writes a temporary file beside it, then renames it
// over the old one, so a failure leaves the old file whole. Any file the program writes
// goes through here.
WriteResult replaceFileContents(const std::filesystem::path& target, std::string_view text);

// The first field of a record that a data file cannot hold, if any: a double quote
// would end the field and a line break the record.
std::optional<std::size_t> firstUnwritableField(const Record& record);

// Replaces the file with the records. Writes a temporary file beside it and renames
// it over the old one, so a failure leaves the old file whole. Refuses the whole
// write when a field holds a double quote, CR or LF.
WriteResult writeDataFile(const std::filesystem::path& path, const std::vector<Record>& records);

// Adds one record at the end of the file, with the same safety as writeDataFile.
WriteResult appendDataRecord(const std::filesystem::path& path, const Record& record);

} // namespace qm
