#include "machining/material.h"

#include <algorithm>
#include <numeric>

namespace qm {

MaterialRecord toMaterial(const Record& record) {
    auto field = [&record](std::size_t i) { return i < record.size() ? record[i] : std::string(); };
    return {field(0), field(1), field(2), field(3), field(4), field(5), field(6)};
}

Record toRecord(const MaterialRecord& m) {
    return {m.MaterialType, m.Grade,      m.ProfileSfm, m.ProfileChip,
            m.PocketSfm,    m.PocketChip, m.Notes};
}

std::vector<MaterialRecord> toMaterials(const std::vector<Record>& records) {
    std::vector<MaterialRecord> out;
    out.reserve(records.size());
    for (const Record& record : records)
        out.push_back(toMaterial(record));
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

} // namespace

std::vector<std::size_t> gradeOrder(const std::vector<MaterialRecord>& materials) {
    std::vector<std::size_t> order(materials.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&materials](std::size_t a, std::size_t b) {
        return lessIgnoringCase(materials[a].Grade, materials[b].Grade);
    });
    return order;
}

} // namespace qm
