#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The entries of the conversion list; entry 0 is the prompt.
const std::vector<std::string>& conversionNames();

// What the entry field shows once left: the evaluated entry, and with a conversion
// chosen (index 1 to 36) the sentence "value unit = result unit".
std::string convertEntry(int index, std::string_view fieldText);

} // namespace qm
