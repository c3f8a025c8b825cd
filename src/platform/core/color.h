#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Red, green, blue and alpha, each from 0 to 1.
using Rgba = glm::vec4;

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  // Reads the six hexadecimal digits that the text starts with.
  static std::optional<Color> fromHex(std::string_view text);

  glm::vec3 fractions() const { return glm::vec3(red, green, blue) / 255.0f; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr std::uint8_t kOpaque = 255;

// The product of two fractions of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
  return static_cast<std::uint8_t>(a * b / 255);
}

constexpr Color modulate(Color a, Color b) {
  return {modulate(a.red, b.red), modulate(a.green, b.green), modulate(a.blue, b.blue)};
}

}  // namespace platform
