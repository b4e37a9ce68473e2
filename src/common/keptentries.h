#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// One control's state as a window keeps it between sessions: the control's name and
// what it held (a field's text, a list's chosen entry, "1" for a ticked box or the
// chosen option, a tab's number).
struct KeptEntry {
    std::string control;
    std::string value;
    friend bool operator==(const KeptEntry&, const KeptEntry&) = default;
};
using KeptEntries = std::vector<KeptEntry>;

// One line per entry, "control=value", with backslash, line feed and carriage return
// in the value escaped, so that any text a field can hold comes back unchanged.
std::string encodeKeptEntries(const KeptEntries& entries);

// The entries of an encoded text, in order. A line without a control name or an '='
// is dropped, as is an unknown escape's backslash: a kept text that was damaged or
// written by another version gives what can be read, never a failure.
KeptEntries decodeKeptEntries(std::string_view text);

// The value kept for `control`, or nullptr.
const std::string* keptValue(const KeptEntries& entries, std::string_view control);

} // namespace qm
