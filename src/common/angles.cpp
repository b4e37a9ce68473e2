#include "common/angles.h"

#include "common/numberformat.h"

#include <cmath>
#include <string_view>

namespace qm {

namespace {

std::string_view trimSpaces(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The four packed digits after the point, MMSS; a fifth decimal and beyond are
// not part of the packed form.
std::string packedMinutesSeconds(std::string_view text) {
    std::size_t point = text.find('.');
    if (point == std::string_view::npos) {
        return "0000";
    }
    std::string digits(text.substr(point + 1, 4));
    digits.resize(4, '0');
    return digits;
}

} // namespace

double DegToDms(double degrees) {
    // Single precision keeps the historic results: 10.2575 gives 10.152699..., which
    // every display pattern with four decimals shows as 10.1527.
    const double d = static_cast<float>(degrees);
    // Minutes and seconds belong to the magnitude: whole degrees taken with floor
    // would pack -10.5 as -11 + 0.70, which reads back as -9.8333.
    if (d < 0)
        return -DegToDms(-d);
    const double minutes = (d - std::floor(d)) * 60.0;
    const double seconds = (minutes - std::floor(minutes)) * 60.0;
    return std::floor(d) + std::floor(minutes) / 100.0 + seconds / 10000.0;
}

double DmsToDeg(double dms) {
    if (dms < 0)
        return -DmsToDeg(-dms); // the packed minutes and seconds belong to the magnitude
    // Read through the number's text so that 10.3 means 10°30', not 10°29'59.99...".
    const std::string text = standardText(dms);
    const std::string digits = packedMinutesSeconds(text);
    const double minutes = leadingNumber(std::string_view(digits).substr(0, 2)) / 60.0;
    const double seconds = leadingNumber(std::string_view(digits).substr(2, 2)) / 3600.0;
    return std::floor(leadingNumber(text)) + minutes + seconds;
}

double DegToRad(double degrees) {
    return degrees * kPi / 180.0;
}

double RadToDeg(double radians) {
    return (180.0 / kPi) * radians;
}

float Reciprocal(float x) {
    return 1.0f / x;
}

bool applyPitchRule(std::string& text) {
    std::string_view trimmed = trimSpaces(text);
    if (trimmed.empty() || (trimmed.back() != 'P' && trimmed.back() != 'p')) {
        text = std::string(trimmed);
        return true;
    }
    const float pitch = static_cast<float>(leadingNumber(trimmed));
    if (pitch == 0.0f) {
        return false;
    }
    const float threadsPerInch = Reciprocal(pitch);
    if (!std::isfinite(threadsPerInch)) {
        return false; // a pitch too fine for single precision has no usable count
    }
    text = standardTextSingle(threadsPerInch);
    return true;
}

} // namespace qm
