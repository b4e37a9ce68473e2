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
    {"Diameter to Circumference", " ##,##0.0000 ", " dia = ", " ##,##0.0000 ", " circum"},
    {"Circumference to diameter", " ##,##0.0000 ", " circum = ", " ##,##0.0000 ", " dia"},
    {"HP to Kw", " ##,##0.0000 ", " HP = ", " ##,##0.0000 ", " Kw"},
    {"Kw to HP", " ##,##0.0000 ", " Kw = ", " ##,##0.0000 ", " HP"},
    {"Kilogramme to Pound", " ###,###.0000 ", " Kg = ", " ###,###.0000 ", " lbs"},
    {"Pound to Kilogramme", " ###,###.0000 ", " lbs = ", " ###,###.0000 ", " Kg"},
    {"Degree F to Degree C", " ###,###.0000 ", " Deg F = ", " ###,###.0000 ", " Deg C"},
    {"Degree C to Degree F", " ###,###.0000 ", " Deg C = ", " ###,###.0000 ", " Deg F"},
    {"Ins per Ft to Degree", "###,##0.0000", " ins/ft = ", " ##,##0.0000 ", " Degs"},
    {"Degree to Ins per Ft", "###,##0.0000", " Degs = ", " ##,##0.0000 ", " in/ft"},
    {"MM/Metre to Degree", "###,##0.0000", " mm/metre = ", " ##,##0.0000 ", " Degs"},
    {"Degree to MM/Metre", "###,##0.0000", " Degs = ", " ##,##0.0000 ", " mm/Metre"},
    {"US Gallon to Litre", " ##,##0.00 ", " US Gal = ", " ##,##0.00 ", " litres"},
    {"Litre to US Gallon", " ##,##0.00 ", " Litres = ", " ##,##0.00 ", " US Gal"},
    {"US Gallon to Imperial Gallon", " ##,##0.00 ", " US Gal = ", " ##,##0.00 ", " Imp Gal"},
    {"Imperial Gallon to US Gallon", " ##,##0.00 ", " Imp Gal = ", " ##,##0.00 ", " US Gal"},
    {"Imperial Gallon to Litre", " ##,##0.00 ", " Imp Gal = ", " ##,##0.00 ", " Litres"},
    {"Litre to Imperial Gallon", " ##,##0.00 ", " Litres = ", " ##,##0.00 ", " Imp Gal"},
    {"Oz(avdp) to Gram", " ##,##0.00 ", " Oz(advp) = ", " ##,##0.00 ", " Grams"},
    {"Gram to Oz(avdp)", " ##,##0.00 ", " Grams = ", " ##,##0.00 ", " Oz(advp)"},
    {"Cubic Ins to Cubic Centimetre", " ##,##0.00 ", " Cu.Ins = ", " ##,##0.00 ", " CC"},
    {"Cubic Centimetre to Cubic Ins", " ##,##0.00 ", " CC = ", " ##,##0.00 ", "Cu.Ins"},
    {"Cubic Feet to Cubic Metres", " ##,##0.00 ", " Cu.Ft = ", " ##,##0.00 ", " Cu.Metres"},
    {"Cubic Metres to Cubic Feet", " ##,##0.00 ", " Cu.Metres = ", " ##,##0.00 ", " Cu.Ft"},
    {"Kilometre to Nautical Mile", " ##,##0.00 ", " Km = ", " ##,##0.00 ", " NMiles"},
    {"Nautical Mile to Kilometre", " ##,##0.00 ", " NMiles = ", " ##,##0.00 ", " Km"},
    {"Kilometre to Mile", " ##,##0.00 ", " Km = ", " ##,##0.00 ", " Miles"},
    {"Mile to Kilometre", " ##,##0.00 ", " Miles = ", " ##,##0.00 ", " Km"},
    {"Nautical Mile to Mile", " ##,##0.00 ", "NMiles = ", " ##,##0.00 ", " Miles"},
    {"Mile to Nautical Mile", " ##,##0.00 ", " Miles = ", " ##,##0.00 ", " NMiles"},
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
    const float packed = static_cast<float>(leadingNumber(text));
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
    double x = leadingNumber(text);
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

} // namespace qm
