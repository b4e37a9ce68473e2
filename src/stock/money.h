#pragma once

#include <cstdint>
#include <optional>

namespace qm {

// An amount held as whole ten-thousandths: prices, costs and stock lengths that are
// kept to four decimals exactly, so sums and remnants do not drift.
class Money {
public:
    Money() = default;

    // The value rounded to four decimals, halves away from zero; nothing when the
    // value is not finite or does not fit the type.
    static std::optional<Money> fromDouble(double value);

    double toDouble() const { return static_cast<double>(units_) / kUnitsPerWhole; }
    std::int64_t units() const { return units_; }

    friend bool operator==(Money, Money) = default;

    static constexpr std::int64_t kUnitsPerWhole = 10000;

private:
    explicit Money(std::int64_t units) : units_(units) {}

    std::int64_t units_ = 0;
};

} // namespace qm
