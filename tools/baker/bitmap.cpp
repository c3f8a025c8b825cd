/*
 * Holds the pixel work behind the baked pictures: finding the visible part, copying with repeated
 * edges, pasting and writing a PNG. Pixels lie row by row without padding, which lets paste copy
 * whole rows and savePng hand the buffer straight to libpng.
 */
#include "baker/bitmap.h"

#include <png.h>

#include <algorithm>

#include "baker/bake_error.h"

namespace baker {

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

Rect Bitmap::visibleArea(int margin) const {
  // The box starts inside out, so if no pixel is visible left stays at or beyond right, and a
  // single pixel at the origin is returned.
  int left = width_;
  int top = height_;
  int right = 0;
  int bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y).alpha == 0) continue;
      left = std::min(left, std::max(x - margin, 0));
      top = std::min(top, std::max(y - margin, 0));
      right = std::max(right, std::min(x + 1 + margin, width_));
      bottom = std::max(bottom, std::min(y + 1 + margin, height_));
    }
  }
  return left < right ? Rect{left, top, right - left, bottom - top} : Rect{0, 0, 1, 1};
}

Bitmap Bitmap::copy(const Rect& area) const {
  Bitmap result(area.width, area.height);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      result.at(x, y) = at(std::clamp(area.x + x, 0, width_ - 1), std::clamp(area.y + y, 0, height_ - 1));
    }
  }
  return result;
}

void Bitmap::paste(const Bitmap& other, int left, int top) {
  // Pixels are replaced, not blended. The other bitmap must lie wholly inside this one.
  for (int y = 0; y < other.height_; ++y) std::copy_n(&other.at(0, y), other.width_, &at(left, top + y));
}

void Bitmap::savePng(const std::filesystem::path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;  // Unfiltered rows suit flat colour, and are the quickest to decode.
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  // A row stride of 0 tells libpng that the rows are tightly packed.
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr)) {
    throw BakeError(file, image.message);
  }
}

}  // namespace baker
