#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace baker {

// One of the resolutions at which every picture and font is baked.
struct Tier {
  std::string_view suffix;
  double scale;  // Pixels to a design unit.

  std::filesystem::path file(std::filesystem::path stem, std::string_view extension) const {
    return stem.concat(suffix).concat(extension);
  }
};

inline constexpr std::array<Tier, 3> kTiers{{{"", 1.0}, {"-midres", 0.5}, {"-lowres", 0.25}}};

}  // namespace baker
