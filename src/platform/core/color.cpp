/*
 * Turns a text's leading six hexadecimal digits into a colour.
 */
#include "platform/core/color.h"

#include <charconv>

namespace platform {

std::optional<Color> Color::fromHex(std::string_view text) {
  constexpr std::size_t kDigits = 6;
  if (text.size() < kDigits) return std::nullopt;

  unsigned value = 0;
  const char* const end = text.data() + kDigits;
  // from_chars stops at the first character that is no digit, so "12G456" ends early and gives
  // nothing.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

}  // namespace platform
