// Twips (1/1440 inch) to pixels and back, at the 15 twips per pixel of a 96 dpi screen.
#pragma once

namespace Twips {

inline constexpr int perPixel = 15;

constexpr int aPixel(double twips) {
    return static_cast<int>(twips / perPixel + (twips >= 0 ? 0.5 : -0.5));
}
constexpr double daPixel(double pixel) {
    return pixel * perPixel;
}

} // namespace Twips
