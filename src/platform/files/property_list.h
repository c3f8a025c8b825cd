#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

// A dictionary of an XML property list. Plain values are kept as their text, "true" and "false" for booleans.
struct PropertyList {
  std::map<std::string, std::string, std::less<>> values;
  std::map<std::string, PropertyList, std::less<>> dictionaries;

  // Empty when the text is not a well-formed property list with a dictionary at its top.
  static PropertyList parse(std::string_view xml);

  bool empty() const { return values.empty() && dictionaries.empty(); }

  // Each reads as empty, false or `fallback` when the key is absent. A number is always finite.
  std::string text(std::string_view key) const;
  float number(std::string_view key, float fallback = 0) const;
  bool flag(std::string_view key) const;
  const PropertyList& dictionary(std::string_view key) const;
};

}  // namespace platform
