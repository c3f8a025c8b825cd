#pragma once

#include <string_view>

namespace platform {

// Takes the first character off a text that is not empty. A malformed sequence gives U+FFFD.
char32_t takeCodePoint(std::string_view& text);

}  // namespace platform
