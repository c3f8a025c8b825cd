/*
 * Decodes one UTF-8 sequence from the front of a view.
 */
#include "platform/core/utf8.h"

#include <bit>

namespace platform {

char32_t takeCodePoint(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto peek = [&text] { return static_cast<unsigned char>(text.front()); };

  const unsigned char lead = peek();
  text.remove_prefix(1);
  // The leading one bits give the length: 0xE2 is 11100010, a sequence of three bytes.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t codePoint = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks the sequence stays in the text, and the next call starts with it.
    if (text.empty() || std::countl_one(peek()) != 1) return kReplacement;
    codePoint = codePoint << 6 | (peek() & 0x3FU);
    text.remove_prefix(1);
  }
  return codePoint;
}

}  // namespace platform
