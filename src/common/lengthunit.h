#pragma once

namespace qm {

// The unit a field's number is in. A number typed with a length unit of its own
// ("25.4mm", "1ft+3in", 2") is converted into the field's unit. None: the field holds
// no length (a count, an angle, a percentage), and a unit in it is an error.
enum class LengthUnit { None, Inch, Millimetre };

// The unit as captions and reports name it: "in" or "mm" (nothing for None).
constexpr const char* unitName(LengthUnit unit) {
    return unit == LengthUnit::Millimetre ? "mm" : unit == LengthUnit::Inch ? "in" : "";
}

} // namespace qm
