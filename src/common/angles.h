#pragma once

#include <string>
#include <string_view>

namespace qm {

// π as the program has always written it; not the closest double to π.
inline constexpr double kPi = 3.14159265358979;

// Decimal degrees to packed D.MMSS (10°15'27" is 10.1527) and back.
double DegToDms(double degrees);
double DmsToDeg(double dms);

double DegToRad(double degrees);
double RadToDeg(double radians);

// 1/x in single precision; x must not be 0.
float Reciprocal(float x);

// The "P" rule of a threads-per-inch field: an entry ending in P or p is a pitch
// and becomes the threads per inch. Returns false (text untouched) when the entry
// is a pitch that has no reciprocal (a bare "P", or 0P).
bool applyPitchRule(std::string& text);

} // namespace qm
