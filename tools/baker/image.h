#pragma once

#include <filesystem>

namespace baker {

// Writes a picture whole, as STEM.png, at every tier.
void bakeImage(const std::filesystem::path& stem, const std::filesystem::path& svg);

}  // namespace baker
