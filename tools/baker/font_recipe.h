#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "baker/bitmap.h"

namespace baker {

// What the recipe file asks of one font. Lengths are in design units.
struct FontRecipe {
  std::filesystem::path face;  // From the folder of installed fonts.
  double em = 0;
  double lineHeight = 0;
  double embolden = 0;  // Added to the thickness of every stroke.
  Pixel colour;
  std::set<char32_t> characters;
};

FontRecipe readFontRecipe(const std::filesystem::path& file, const std::string& name);

}  // namespace baker
