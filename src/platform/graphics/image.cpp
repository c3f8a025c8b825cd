/*
 * Decodes a PNG asset in libpng's two steps: the header gives the size and format, then the pixels
 * go into a buffer made to fit them.
 */
#include "platform/graphics/image.h"

#include <png.h>

#include <memory>

#include "platform/core/color.h"
#include "platform/files/assets.h"

namespace platform {
namespace {

// Also keeps a damaged header from asking for gigabytes.
constexpr unsigned kLongestSide = 4096;

// Needs four bytes a pixel, so three-byte images must not come here. Colour 200 at alpha 128
// becomes 200 * 128 / 255 = 100.
void premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    if (pixel[3] == kOpaque) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = modulate(pixel[channel], pixel[3]);
  }
}

}  // namespace

std::optional<Image> Image::load(std::string_view path, PixelFormat format, Alpha alpha) {
  const auto bytes = Assets::get().read(path);
  if (!bytes) return std::nullopt;

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Frees what libpng holds on the early returns too.
  const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes->data(), bytes->size())) return std::nullopt;
  if (png.width > kLongestSide || png.height > kLongestSide) return std::nullopt;

  const bool hasAlpha = format == PixelFormat::kRgba8888 || (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // Setting the format makes libpng convert to it, so the file's own alpha flag has to be read
  // before this.
  png.format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  Image image{static_cast<int>(png.width), static_cast<int>(png.height), hasAlpha,
              std::vector<std::uint8_t>(std::size_t{png.width} * png.height * (hasAlpha ? 4 : 3))};
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
  if (hasAlpha && alpha == Alpha::kPremultiplied) premultiply(image.pixels);
  return image;
}

}  // namespace platform
