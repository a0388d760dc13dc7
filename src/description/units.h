#pragma once

#include <cmath>

namespace description {

// Screens store places and sizes in twips: 15 to a pixel at 96 dpi. The only conversion.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int px(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

}  // namespace description
