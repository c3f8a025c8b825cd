#pragma once

#include <filesystem>
#include <span>

namespace baker {

// Packs pictures into STEM.png and lists them in STEM.plist, at every tier. NAME.svg becomes the frame
// "NAME.png".
void bakeSheet(const std::filesystem::path& stem, std::span<const std::filesystem::path> svgs);

}  // namespace baker
