#pragma once

#include <librsvg/rsvg.h>

#include <filesystem>

#include "baker/bitmap.h"
#include "baker/handle.h"

namespace baker {

// An SVG drawing, whose width and height are its size in design units.
class Picture {
 public:
  explicit Picture(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  double width() const { return width_; }
  double height() const { return height_; }

  // Rounds the size up to whole pixels and stretches the drawing that last fraction, so that an opaque edge
  // stays opaque.
  Bitmap render(double scale) const;
  // Stretched to exactly this many pixels.
  Bitmap render(int columns, int rows) const;

 private:
  std::filesystem::path file_;
  Handle<RsvgHandle, g_object_unref> svg_;
  double width_ = 0;
  double height_ = 0;
};

}  // namespace baker
