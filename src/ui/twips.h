#pragma once

namespace qm {

// Window sizes are given in twips (1/1440 inch); the screen is taken at 96 dots per
// inch, the size the windows were laid out for.
inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return (twips + (twips >= 0 ? kTwipsPerPixel / 2 : -kTwipsPerPixel / 2)) / kTwipsPerPixel;
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace qm
