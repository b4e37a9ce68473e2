#include "stock/convert.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"

#include <cmath>
#include <optional>

namespace qm {

namespace {

struct Conversion {
    const char* name;
    const char* in;
    const char* between;
    const char* out;
    const char* unit;
};

// Index 0 is the prompt; the rest are the conversions in list order.
const Conversion kConversions[] = {
    {"Select Conversion", "", "", "", ""},
    {"Inches to Millimetres", "##,###.0000 ", " in   = ", "##,###.0000 ", " mm"},
    {"Millimetres to Inches", "##,####.0000 ", " mm  = ", "##,###.0000 ", " in"},
    {"Degress to D.M.S", " ###.0000 ", " deg  = ", " ###.0000 ", " dms "},
    {"D.M.S to Degrees", "###.0000 ", " dms   = ", " ###.0000 ", " deg "},
    {"Degrees to Radian", " ###.0000 ", "deg = ", " ###.000000 ", " rad"},
    {"Radians to Degrees", " ###.00000 ", "rad = ", " ###.0000 ", " deg"},
    {"Diameter to Circumference", kLengthPattern, " dia = ", kLengthPattern, " circum"},
    {"Circumference to diameter", kLengthPattern, " circum = ", kLengthPattern, " dia"},
    {"HP to Kw", kLengthPattern, " HP = ", kLengthPattern, " Kw"},
    {"Kw to HP", kLengthPattern, " Kw = ", kLengthPattern, " HP"},
    {"Kilogramme to Pound", " ###,###.0000 ", " Kg = ", " ###,###.0000 ", " lbs"},
    {"Pound to Kilogramme", " ###,###.0000 ", " lbs = ", " ###,###.0000 ", " Kg"},
    {"Degree F to Degree C", " ###,###.0000 ", " Deg F = ", " ###,###.0000 ", " Deg C"},
    {"Degree C to Degree F", " ###,###.0000 ", " Deg C = ", " ###,###.0000 ", " Deg F"},
    {"Ins per Ft to Degree", "###,##0.0000", " ins/ft = ", kLengthPattern, " Degs"},
    {"Degree to Ins per Ft", "###,##0.0000", " Degs = ", kLengthPattern, " in/ft"},
    {"MM/Metre to Degree", "###,##0.0000", " mm/metre = ", kLengthPattern, " Degs"},
    {"Degree to MM/Metre", "###,##0.0000", " Degs = ", kLengthPattern, " mm/Metre"},
    {"US Gallon to Litre", kRatePattern, " US Gal = ", kRatePattern, " litres"},
    {"Litre to US Gallon", kRatePattern, " Litres = ", kRatePattern, " US Gal"},
    {"US Gallon to Imperial Gallon", kRatePattern, " US Gal = ", kRatePattern, " Imp Gal"},
    {"Imperial Gallon to US Gallon", kRatePattern, " Imp Gal = ", kRatePattern, " US Gal"},
    {"Imperial Gallon to Litre", kRatePattern, " Imp Gal = ", kRatePattern, " Litres"},
    {"Litre to Imperial Gallon", kRatePattern, " Litres = ", kRatePattern, " Imp Gal"},
    {"Oz(avdp) to Gram", kRatePattern, " Oz(advp) = ", kRatePattern, " Grams"},
    {"Gram to Oz(avdp)", kRatePattern, " Grams = ", kRatePattern, " Oz(advp)"},
    {"Cubic Ins to Cubic Centimetre", kRatePattern, " Cu.Ins = ", kRatePattern, " CC"},
    {"Cubic Centimetre to Cubic Ins", kRatePattern, " CC = ", kRatePattern, "Cu.Ins"},
    {"Cubic Feet to Cubic Metres", kRatePattern, " Cu.Ft = ", kRatePattern, " Cu.Metres"},
    {"Cubic Metres to Cubic Feet", kRatePattern, " Cu.Metres = ", kRatePattern, " Cu.Ft"},
    {"Kilometre to Nautical Mile", kRatePattern, " Km = ", kRatePattern, " NMiles"},
    {"Nautical Mile to Kilometre", kRatePattern, " NMiles = ", kRatePattern, " Km"},
    {"Kilometre to Mile", kRatePattern, " Km = ", kRatePattern, " Miles"},
    {"Mile to Kilometre", kRatePattern, " Miles = ", kRatePattern, " Km"},
    {"Nautical Mile to Mile", kRatePattern, "NMiles = ", kRatePattern, " Miles"},
    {"Mile to Nautical Mile", kRatePattern, " Miles = ", kRatePattern, " NMiles"},
};
constexpr int kCount = static_cast<int>(std::size(kConversions));

// The plain factors of the rows that are one multiplication.
std::optional<double> factor(int index) {
    switch (index) {
    case 11:
        return 2.204622;
    case 12:
        return 0.453592;
    case 19:
        return 3.785412;
    case 20:
        return 0.2641721;
    case 21:
        return 0.8326738;
    case 22:
        return 1.20095;
    case 23:
        return 4.546092;
    case 24:
        return 0.2199692;
    case 25:
        return 28.34952;
    case 26:
        return 0.0352736;
    case 27:
        return 16.38706;
    case 28:
        return 0.06102374;
    case 29:
        return 0.02831685;
    case 30:
        return 35.31467;
    case 31:
        return 0.5399555;
    case 32:
        return 1.852;
    case 33:
        return 0.6213712;
    case 34:
        return 1.609344;
    case 35:
        return 1.150782;
    case 36:
        return 0.8689741;
    default:
        return std::nullopt;
    }
}

// Degrees to packed D.MMSS with every step held in single precision.
float degreesToDmsSingle(float degrees) {
    if (degrees < 0)
        return -degreesToDmsSingle(-degrees); // minutes and seconds of the magnitude
    const float d = degrees;
    const float m = (d - std::floor(d)) * 60.0f;
    const float s = (m - std::floor(m)) * 60.0f;
    return std::floor(d) + std::floor(m) / 100.0f + s / 10000.0f;
}

// Packed D.MMSS, read from the field's text, to degrees in single precision.
// A negative entry is read as its magnitude and given its sign back.
float dmsTextToDegreesSingle(const std::string& text) {
    const float packed = static_cast<float>(fieldNumber(text));
    const float whole = std::floor(std::fabs(packed));
    std::string digits = "0000";
    if (const auto point = text.find('.'); point != std::string::npos) {
        const std::string after = text.substr(point + 1, 4);
        digits = after + std::string(4 - after.size(), '0');
    }
    const float minutes = static_cast<float>(leadingNumber(digits.substr(0, 2))) / 60.0f;
    const float seconds = static_cast<float>(leadingNumber(digits.substr(2, 2))) / 3600.0f;
    const float magnitude = whole + minutes + seconds;
    return packed < 0 ? -magnitude : magnitude;
}

// The rise over a run for a slope angle, by the third corner of the right triangle.
// The square root loses the direction of the slope; a falling angle gives it back.
double riseForAngle(double degrees, double run) {
    const double hypotenuse = run / std::sin(DegToRad(180 - (degrees + 90)));
    const double rise = std::sqrt(hypotenuse * hypotenuse - run * run);
    return degrees < 0 ? -rise : rise;
}

// Single precision as a float holds it; nothing when the value is beyond its range.
std::optional<double> asSingle(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

std::optional<double> convert(int index, double x, const std::string& text) {
    const double pi = 4 * std::atan(1.0);
    if (auto f = factor(index))
        return x * *f;
    switch (index) {
    case 1:
        return x * 25.4;
    case 2:
        return x / 25.4;
    case 3: {
        const auto single = asSingle(x);
        if (!single)
            return std::nullopt;
        return degreesToDmsSingle(static_cast<float>(*single));
    }
    case 4:
        return static_cast<double>(dmsTextToDegreesSingle(text));
    case 5:
        return (pi / 180) * x;
    case 6:
        return (180 / pi) * x;
    case 7:
        return pi * x;
    case 8:
        return x / pi;
    case 9:
        return x * 0.74569987;
    case 10:
        return x * 1.3410221;
    case 13:
        return (x - 32) * (5.0 / 9.0);
    case 14:
        return (9.0 / 5.0) * x + 32;
    case 15:
        return RadToDeg(std::atan(x / 12));
    case 16:
        return riseForAngle(x, 12);
    case 17:
        return RadToDeg(std::atan(x / 1000));
    case 18:
        return riseForAngle(x, 1000);
    default:
        return std::nullopt;
    }
}

} // namespace

const std::vector<std::string>& conversionNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const Conversion& c : kConversions)
            all.emplace_back(c.name);
        return all;
    }();
    return names;
}

std::string convertEntry(int index, std::string_view fieldText) {
    const std::string text = evaluatedText(fieldText);
    if (index <= 0 || index >= kCount)
        return text;
    double x = fieldNumber(text);
    // Horsepower and kilowatts have always been read in single precision.
    if (index == 9 || index == 10) {
        const auto single = asSingle(x);
        if (!single)
            return text;
        x = *single;
    }
    const std::optional<double> result = convert(index, x, text);
    // An angle with no slope (a corner sine of 0) or a value beyond single precision
    // has no answer: the entry stays as the number it evaluated to.
    if (!result || !std::isfinite(*result))
        return text;
    const Conversion& c = kConversions[index];
    return applyPattern(x, c.in) + c.between + applyPattern(*result, c.out) + c.unit;
}

namespace {

constexpr const char* kList = "cboconvert";
constexpr const char* kEntry = "txtcnvert";

} // namespace

Reply ConvertCalculator::open() {
    conversion_ = 0;
    return Reply().list(kList, conversionNames()).choose(kList, 0);
}

Reply ConvertCalculator::leave(std::string_view entry) const {
    return Reply().text(kEntry, convertEntry(conversion_, entry));
}

Reply ConvertCalculator::enterInField(std::string_view entry) const {
    return leave(entry).focusOn("cmdclear");
}

Reply ConvertCalculator::enterInList() const {
    return clear();
}

Reply ConvertCalculator::clear() const {
    return Reply().text(kEntry, "").focusOn(kEntry);
}

} // namespace qm
