#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "baker/bitmap.h"

namespace baker {

// Many bitmaps in one texture.
struct Atlas {
  Bitmap texture;
  std::vector<Rect> places;  // One for each bitmap, in the order given.
};

// Packs into the smallest area that it can find. Each bitmap's edge is repeated once around its place, so
// filtering never picks up a neighbour. The file is the one to blame if they do not fit.
Atlas packAtlas(std::span<const Bitmap> bitmaps, const std::filesystem::path& file);

}  // namespace baker
