/*
 * Loads an SVG through librsvg and draws it with cairo into a Bitmap. The constructor settles the
 * size in design units, and both renders divide or multiply by it, so it has to be above zero.
 * Cairo stores colour multiplied by alpha, which the last step of a render undoes.
 */
#include "baker/picture.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "baker/bake_error.h"

namespace baker {
namespace {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Handle<cairo_t, cairo_destroy>;

// Takes ownership of the error, which may be null; the fixed text then stands in for its message.
[[noreturn]] void fail(const std::filesystem::path& file, GError* error) {
  const Handle<GError, g_error_free> owned(error);
  throw BakeError(file, owned ? owned->message : "cannot be drawn");
}

Pixel unpremultiplied(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Half of alpha is added to round to the nearest value: 64 stored under alpha 128 becomes
    // (16320 + 64) / 128 = 128.
    return static_cast<std::uint8_t>((((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap toBitmap(cairo_surface_t* surface) {
  // Cairo may hold back drawing until a flush, so the pixels can be read only after it.
  cairo_surface_flush(surface);
  Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  for (int y = 0; y < bitmap.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
    const auto* argb = reinterpret_cast<const std::uint32_t*>(row);
    for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y) = unpremultiplied(argb[x]);
  }
  return bitmap;
}

bool fitsTexture(double side) { return side > 0 && side <= kMaxTextureSide; }

}  // namespace

Picture::Picture(std::filesystem::path file) : file_(std::move(file)) {
  GError* error = nullptr;
  svg_.reset(rsvg_handle_new_from_file(file_.c_str(), &error));
  if (!svg_) fail(file_, error);
  const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(svg_.get(), &width_, &height_);
  if (!sized || !fitsTexture(width_) || !fitsTexture(height_)) {
    throw BakeError(file_, "needs a width and a height, of at most " + std::to_string(kMaxTextureSide));
  }
}

// A width of 101 at scale 0.25 comes to 25.25, so the bitmap gets 26 columns.
Bitmap Picture::render(double scale) const {
  return render(static_cast<int>(std::ceil(width_ * scale)), static_cast<int>(std::ceil(height_ * scale)));
}

Bitmap Picture::render(int columns, int rows) const {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns, rows));
  const Canvas canvas(cairo_create(surface.get()));
  // From here on the canvas measures in design units, which is why the viewport is the drawing's
  // own size whatever the pixel count.
  cairo_scale(canvas.get(), columns / width_, rows / height_);

  const RsvgRectangle viewport{0, 0, width_, height_};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(svg_.get(), canvas.get(), &viewport, &error)) fail(file_, error);
  return toBitmap(surface.get());
}

}  // namespace baker
