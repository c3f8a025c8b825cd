#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

enum class PixelFormat {
  kAutomatic,  // An alpha channel only for the files that have one.
  kRgba8888,
};

enum class Alpha {
  kPremultiplied,  // As GL blends it.
  kStraight,       // As the file holds it, for what takes pixels from outside GL.
};

// Pixels in memory, top row first, their colour premultiplied by their alpha unless loaded straight.
struct Image {
  int width = 0;
  int height = 0;
  bool hasAlpha = true;
  std::vector<std::uint8_t> pixels;

  // Decodes a PNG asset; nothing when it is missing or damaged. Safe on any thread.
  static std::optional<Image> load(std::string_view path, PixelFormat format,
                                   Alpha alpha = Alpha::kPremultiplied);
};

}  // namespace platform
