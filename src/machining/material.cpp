#include "machining/material.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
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
    // One place to spare: a list shown behind an empty entry takes it without moving.
    out.reserve(records.size() + 1);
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

bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(lowerAscii(x)) <
               static_cast<unsigned char>(lowerAscii(y));
    });
}

// The first eight bytes of a grade folded to lower case, packed into a number that
// orders like them.
std::uint64_t gradePrefix(const std::string& grade) {
    std::uint64_t prefix = 0;
    for (std::size_t b = 0; b < 8; ++b)
        prefix = (prefix << 8) |
                 (b < grade.size() ? static_cast<unsigned char>(lowerAscii(grade[b])) : 0u);
    return prefix;
}

} // namespace

// The grades' prefixes are sorted a byte at a time, which keeps file order among equal
// prefixes; only grades alike in their first eight bytes are then compared whole.
std::vector<std::size_t> gradeOrder(const std::vector<MaterialRecord>& materials) {
    struct Key {
        std::uint64_t prefix;
        std::size_t index;
    };
    std::vector<Key> keys(materials.size());
    for (std::size_t i = 0; i < materials.size(); ++i)
        keys[i] = {gradePrefix(materials[i].Grade), i};
    std::vector<Key> sorted(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::size_t starts[257] = {};
        for (const Key& key : keys)
            ++starts[((key.prefix >> shift) & 0xFF) + 1];
        // A byte all the grades share leaves the order as it is.
        if (std::find(std::begin(starts), std::end(starts), keys.size()) != std::end(starts))
            continue;
        for (std::size_t b = 1; b < 257; ++b)
            starts[b] += starts[b - 1];
        for (const Key& key : keys)
            sorted[starts[(key.prefix >> shift) & 0xFF]++] = key;
        keys.swap(sorted);
    }
    const auto byGrade = [&materials](const Key& a, const Key& b) {
        return lessIgnoringCase(materials[a.index].Grade, materials[b.index].Grade);
    };
    for (auto run = keys.begin(); run != keys.end();) {
        const auto end = std::find_if(run, keys.end(),
                                      [run](const Key& key) { return key.prefix != run->prefix; });
        if (end - run > 1)
            std::stable_sort(run, end, byGrade);
        run = end;
    }
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const Key& key : keys)
        order.push_back(key.index);
    return order;
}

} // namespace qm
