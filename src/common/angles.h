#pragma once

#include <string>
#include <string_view>

namespace qm {

// π as the program has always written it; not the closest double to π.
inline constexpr double kPi = 3.14159265358979;

// Decimal degrees to packed D.MMSS (10°15'27" is 10.1527) and back. A negative
// angle is packed and read as its magnitude with the sign in front, so -10.5° packs
// to -10.30 and -10.30 reads back as -10.5°. DegToDms works on the degrees rounded
// to single precision and leaves the seconds unrounded; DmsToDeg reads the first
// four decimals of the standard text as MMSS and does not reject minutes or seconds
// above 59 (10.75 gives 11.25).
double DegToDms(double degrees);
double DmsToDeg(double dms);

double DegToRad(double degrees);
double RadToDeg(double radians);

// 1/x in single precision; x must not be 0.
float Reciprocal(float x);

// The "P" rule of a threads-per-inch field, applied when the field is left: the text
// is trimmed of blanks; an entry ending in P or p is a pitch and becomes the standard
// text of its threads per inch ("0.05P" gives "20", "0.0625p" gives "16"). Any other
// entry is kept, trimmed, and true is returned. Returns false, leaving the text exactly
// as it was (untrimmed), when the pitch has no reciprocal: a bare "P", 0P, or a pitch
// so fine that its reciprocal is beyond single precision.
bool applyPitchRule(std::string& text);

} // namespace qm
