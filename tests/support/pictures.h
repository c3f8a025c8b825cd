#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/intrusive_ptr.h"
#include "platform/scene/node.h"
#include "support/test_engine.h"

namespace testing_support {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << "rgba(" << +pixel.red << ", " << +pixel.green << ", " << +pixel.blue << ", " << +pixel.alpha << ")";
}

}  // namespace testing_support

namespace testing_support::pictures {

inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};
inline constexpr Pixel kOpaqueWhite{255, 255, 255, 255};
inline constexpr Pixel kYellow{255, 255, 0, 255};
inline constexpr Pixel kCyan{0, 255, 255, 255};
inline constexpr Pixel kMagenta{255, 0, 255, 255};
inline constexpr Pixel kOpaqueBlack{0, 0, 0, 255};
inline constexpr Pixel kClear{0, 0, 0, 0};

// Rows from the top, as in the file.
using Picture = std::vector<std::vector<Pixel>>;

// The bytes of a PNG file of the picture, whose alpha is not premultiplied.
std::string pngOf(const Picture& picture);

// A rectangle of solid colour, in its parent's coordinates.
platform::IntrusivePtr<platform::Node> square(const platform::Rect& area, platform::Rgba color);

// Near enough for colours that have been through blending in 8 bits.
bool near(Pixel a, Pixel b, int tolerance);

}  // namespace testing_support::pictures
