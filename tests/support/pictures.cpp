/*
 * Turns pixels into PNG bytes, draws solid rectangles and compares colours within a tolerance.
 */
#include "support/pictures.h"

#include <png.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/scene/draw_node.h"

namespace testing_support::pictures {

// The picture needs at least one row, and each row must be as long as the first, which sets the
// width. Two rows of three pixels give 24 bytes of RGBA.
std::string pngOf(const Picture& picture) {
  std::vector<std::uint8_t> rgba;
  for (const auto& row : picture) {
    for (const Pixel& pixel : row) rgba.insert(rgba.end(), {pixel.red, pixel.green, pixel.blue, pixel.alpha});
  }

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(picture.front().size());
  png.height = static_cast<png_uint_32>(picture.size());
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // This pass only measures, setting size for the buffer that the second call fills.
  if (!png_image_write_get_memory_size(png, size, 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error("cannot measure a PNG");
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
    throw std::runtime_error("cannot write a PNG");
  }
  bytes.resize(size);
  return bytes;
}

platform::IntrusivePtr<platform::Node> square(const platform::Rect& area, platform::Rgba color) {
  auto shape = platform::make<platform::DrawNode>();
  const platform::Vec2 low = area.origin;
  const platform::Vec2 high = area.farCorner();
  // The corners go round the edge: (10, 20) and (40, 60) give (10, 20), (40, 20), (40, 60), (10,
  // 60).
  shape->drawPolygon({low, {high.x, low.y}, high, {low.x, high.y}}, color, 0, color);
  return shape;
}

bool near(Pixel a, Pixel b, int tolerance) {
  // The limit is inclusive and holds for each channel: with a tolerance of 2, 253 is near 255 and
  // 252 is not.
  const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
  return close(a.red, b.red) && close(a.green, b.green) && close(a.blue, b.blue) && close(a.alpha, b.alpha);
}

}  // namespace testing_support::pictures
