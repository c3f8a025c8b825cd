#pragma once

#include <filesystem>

namespace baker {

// Writes the font that the recipe file lists under the stem's name, as STEM.png and STEM.fnt, at every tier.
void bakeFont(const std::filesystem::path& stem, const std::filesystem::path& recipeFile,
              const std::filesystem::path& installedFonts);

}  // namespace baker
