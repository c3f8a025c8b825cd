/*
 * Judges a URL by its scheme and its bytes alone, and escapes text one byte at a time.
 */
#include "platform/net/url.h"

#include <strings.h>

#include <algorithm>

namespace platform {
namespace {

bool isSpaceOrControl(unsigned char byte) { return byte <= ' ' || byte == 0x7F; }

bool isUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

bool continuesAfter(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

bool isWebUrl(std::string_view url) {
  return (continuesAfter(url, "http://") || continuesAfter(url, "https://")) &&
         std::ranges::none_of(url, isSpaceOrControl);
}

std::string percentEncode(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    // Bytes above 0x7F must not turn into negative indices: the byte 0xC3 gives 12 and 3, hence
    // "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(c)) {
      encoded += c;
    } else {
      encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
    }
  }
  return encoded;
}

}  // namespace platform
