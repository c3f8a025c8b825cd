#pragma once

#include <filesystem>

namespace baker {

// Writes a square drawing as one PNG of `side` pixels each way, with no tiers: a desktop picks the size of
// icon that suits it.
void bakeIcon(const std::filesystem::path& png, const std::filesystem::path& svg, int side);

}  // namespace baker
