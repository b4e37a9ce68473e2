#pragma once

#include "common/datafile.h"

#include <string>
#include <vector>

namespace qm {

// One work material of "Mat_SF.Dat": cutting speeds in surface feet per minute for an
// HSS cutter and chip loads in inches per tooth for a cutter of 1 inch, every field
// kept as the text the file holds.
struct MaterialRecord {
    std::string MaterialType;
    std::string Grade;
    std::string ProfileSfm;
    std::string ProfileChip;
    std::string PocketSfm;
    std::string PocketChip;
    std::string Notes;

    bool operator==(const MaterialRecord&) const = default;
};

inline constexpr const char* kMaterialFile = "Mat_SF.Dat";
inline constexpr int kMaterialFields = 7;

// A material's field by its place in the file's record (0 to kMaterialFields - 1).
const std::string& materialField(const MaterialRecord& material, int field);
// Fields in file order; a short record is filled with empty fields.
MaterialRecord toMaterial(Record record);
Record toRecord(const MaterialRecord& material);
std::vector<MaterialRecord> toMaterials(std::vector<Record> records);
std::vector<Record> toRecords(const std::vector<MaterialRecord>& materials);

// The order the material list is shown in: by grade, ascending, ignoring the case of
// ASCII letters; materials of equal grade keep their file order.
std::vector<std::size_t> gradeOrder(const std::vector<MaterialRecord>& materials);

} // namespace qm
