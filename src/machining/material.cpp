#include "machining/material.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

namespace qm {

MaterialRecord toMaterial(Record record) {
    record.resize(kMaterialFields);
    return {std::move(record[0]), std::move(record[1]), std::move(record[2]), std::move(record[3]),
            std::move(record[4]), std::move(record[5]), std::move(record[6])};
}

const std::string& materialField(const MaterialRecord& m, int field) {
    switch (field) {
    case 1:
        return m.Grade;
    case 2:
        return m.ProfileSfm;
    case 3:
        return m.ProfileChip;
    case 4:
        return m.PocketSfm;
    case 5:
        return m.PocketChip;
    case 6:
        return m.Notes;
    default:
        return m.MaterialType;
    }
}

Record toRecord(const MaterialRecord& m) {
    Record record;
    record.reserve(kMaterialFields);
    for (int field = 0; field < kMaterialFields; ++field)
        record.push_back(materialField(m, field));
    return record;
}

std::vector<MaterialRecord> toMaterials(std::vector<Record> records) {
    std::vector<MaterialRecord> out;
    out.reserve(records.size());
    for (Record& record : records)
        out.push_back(toMaterial(std::move(record)));
    return out;
}

std::vector<Record> toRecords(const std::vector<MaterialRecord>& materials) {
    std::vector<Record> out;
    out.reserve(materials.size());
    for (const MaterialRecord& material : materials)
        out.push_back(toRecord(material));
    return out;
}

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// Each grade is folded to lower case once, and its first eight bytes packed into a
// number that orders like them: most comparisons of the sort are then one of numbers.
std::vector<std::size_t> gradeOrder(const std::vector<MaterialRecord>& materials) {
    struct Key {
        std::uint64_t prefix;
        std::size_t index;
    };
    std::vector<std::string> folded(materials.size());
    std::vector<Key> keys(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i) {
        folded[i] = materials[i].Grade;
        std::transform(folded[i].begin(), folded[i].end(), folded[i].begin(), lowerAscii);
        std::uint64_t prefix = 0;
        for (std::size_t b = 0; b < 8; ++b)
            prefix = (prefix << 8) |
                     (b < folded[i].size() ? static_cast<unsigned char>(folded[i][b]) : 0u);
        keys[i] = {prefix, i};
    }
    // Equal grades keep their file order through the index, so any sort will do.
    std::sort(keys.begin(), keys.end(), [&folded](const Key& a, const Key& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (const int order = folded[a.index].compare(folded[b.index]); order != 0)
            return order < 0;
        return a.index < b.index;
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const Key& key : keys)
        order.push_back(key.index);
    return order;
}

} // namespace qm
