// Any bytes must parse into whole records, and the written form of a parsed table
// must read back as the same table.
#include "common/datafile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool writable(const std::vector<qm::Record>& records) {
    for (const qm::Record& record : records)
        for (const std::string& field : record)
            if (field.find_first_of("\"\r\n") != std::string::npos)
                return false;
    return true;
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkFieldCount(std::string_view text, int fields) {
    bool shortLast = false;
    const std::vector<qm::Record> records = qm::parseDataText(text, fields, &shortLast);
    for (const qm::Record& record : records)
        check(record.size() == static_cast<std::size_t>(fields));
    check(!shortLast || !records.empty());

    if (!writable(records))
        return;
    bool shortAgain = true;
    check(qm::parseDataText(qm::formatDataText(records), fields, &shortAgain) == records);
    check(!shortAgain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int fields : {1, 2, 7, 13})
        checkFieldCount(text, fields);
    return 0;
}
