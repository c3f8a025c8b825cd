/*
 * Parses an XML property list into nested maps of text, and turns that text into numbers and flags
 * only when asked. Within a dictionary, the element right after a key is its value, and a repeated
 * key overwrites a value of the same kind.
 */
#include "platform/files/property_list.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Far deeper than any real file, far shallower than the stack. What lies below is left out.
constexpr int kMaxDepth = 16;

// A string of nothing but spaces is still a string.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

PropertyList readDictionary(pugi::xml_node dictionary, int depth) {
  PropertyList list;
  for (const pugi::xml_node keyNode : dictionary.children("key")) {
    const std::string key = keyNode.text().get();
    // For a key with nothing after it this is a null node, whose empty name matches no type below.
    const pugi::xml_node value = keyNode.next_sibling();
    const std::string_view type = value.name();
    if (type == "dict" && depth < kMaxDepth) {
      list.dictionaries[key] = readDictionary(value, depth + 1);
    } else if (type == "true" || type == "false") {
      list.values[key] = type;
    } else if (type == "string" || type == "integer" || type == "real" || type == "data" || type == "date") {
      list.values[key] = value.text().get();
    }
  }
  return list;
}

}  // namespace

PropertyList PropertyList::parse(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size(), kParseOptions)) return {};
  // A missing plist or dict is a null node without children, so the list comes back empty.
  return readDictionary(document.child("plist").child("dict"), 1);
}

std::string PropertyList::text(std::string_view key) const {
  const auto found = values.find(key);
  return found != values.end() ? found->second : std::string();
}

float PropertyList::number(std::string_view key, float fallback) const {
  std::string digits = text(key);
  // from_chars accepts neither leading blanks nor a plus sign.
  digits.erase(0, digits.find_first_not_of(" \t\r\n+"));
  float value = 0;
  const bool parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
  // The finite check is for "inf" and "nan", which from_chars accepts. Text after the number is
  // ignored: "12px" gives 12.
  return parsed && std::isfinite(value) ? value : fallback;
}

bool PropertyList::flag(std::string_view key) const { return text(key) == "true" || number(key) != 0; }

const PropertyList& PropertyList::dictionary(std::string_view key) const {
  // Static, because the caller gets a reference to it.
  static const PropertyList kEmpty;
  const auto found = dictionaries.find(key);
  return found != dictionaries.end() ? found->second : kEmpty;
}

}  // namespace platform
