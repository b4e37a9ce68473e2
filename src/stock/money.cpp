#include "stock/money.h"

#include <cmath>

namespace qm {

std::optional<Money> Money::fromDouble(double value) {
    const double units = std::round(value * kUnitsPerWhole);
    // 2^63 is the first whole number out of range; every double below it converts.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(units) || units >= kLimit || units < -kLimit)
        return std::nullopt;
    return Money(static_cast<std::int64_t>(units));
}

} // namespace qm
