#pragma once

#include "common/reply.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The entries of the conversion list; entry 0 is the prompt.
const std::vector<std::string>& conversionNames();

// What the entry field shows once left: the evaluated entry, and with a conversion
// chosen (index 1 to 36) the sentence "value unit = result unit".
std::string convertEntry(int index, std::string_view fieldText);

// The conversion window's calculator: it keeps the conversion chosen in the list and
// answers each act with what the list, the entry field and the focus show.
class ConvertCalculator {
public:
    // The list filled, the prompt chosen.
    Reply open();
    // A conversion was chosen in the list (0: the prompt).
    void choose(int index) { conversion_ = index; }
    // The entry field was left: its text rewritten as the sentence of the conversion.
    Reply leave(std::string_view entry) const;
    // Enter in the entry field: the sentence, and on to Clear.
    Reply enterInField(std::string_view entry) const;
    // Enter in the list: an empty entry field waits for the number.
    Reply enterInList() const;
    Reply clear() const;

    int conversion() const { return conversion_; }

private:
    int conversion_ = 0;
};

} // namespace qm
