#pragma once

#include <string>
#include <string_view>

namespace platform {

// True for an http or https URL, the only kinds that are ever sent or opened.
bool isWebUrl(std::string_view url);

// Escapes every byte that is not an unreserved character of RFC 3986.
std::string percentEncode(std::string_view text);

}  // namespace platform
