/*
 * Reads one font's entry from an XML recipe into a checked FontRecipe. The font is found by its
 * name attribute, while the characters come from an element beside the fonts, so the fonts of one
 * file share a single set. Absent nodes and attributes read as empty text or 0, which lets one
 * check at the end catch them.
 */
#include "baker/font_recipe.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "baker/bake_error.h"

namespace baker {
namespace {

// Takes exactly six hex digits: "FF8000" gives red 255, green 128, blue 0, opaque. The length test
// keeps the number within 24 bits and turns an absent attribute, read as empty text, into nullopt.
std::optional<Pixel> parseColour(std::string_view hex) {
  std::uint32_t rgb = 0;
  const char* const end = hex.data() + hex.size();
  if (hex.size() != 6 || std::from_chars(hex.data(), end, rgb, 16).ptr != end) return std::nullopt;
  const auto channel = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
  return Pixel{channel(16), channel(8), channel(0), 0xFF};
}

std::set<char32_t> readCharacters(pugi::xml_node characters) {
  std::set<char32_t> result;
  for (const pugi::xml_node range : characters.children("range")) {
    // Only the first character of each attribute counts, and both ends belong to the range: "a" to
    // "e" adds five.
    const wchar_t first = pugi::as_wide(range.attribute("first").value())[0];
    const wchar_t last = pugi::as_wide(range.attribute("last").value())[0];
    for (wchar_t character = first; character <= last; ++character) {
      result.insert(static_cast<char32_t>(character));
    }
  }
  for (const pugi::xml_node list : characters.children("list")) {
    const std::wstring text = pugi::as_wide(list.child_value());
    result.insert(text.begin(), text.end());
  }
  return result;
}

}  // namespace

FontRecipe readFontRecipe(const std::filesystem::path& file, const std::string& name) {
  pugi::xml_document document;
  if (const auto parsed = document.load_file(file.c_str()); !parsed)
    throw BakeError(file, parsed.description());
  const pugi::xml_node fonts = document.child("fonts");
  const pugi::xml_node font = fonts.find_child_by_attribute("font", "name", name.c_str());

  const std::optional<Pixel> colour = parseColour(font.attribute("colour").value());
  FontRecipe recipe{.face = font.attribute("face").value(),
                    .em = font.attribute("em").as_double(),
                    .lineHeight = font.attribute("lineHeight").as_double(),
                    .embolden = font.attribute("embolden").as_double(),
                    .colour = colour.value_or(Pixel{}),
                    .characters = readCharacters(fonts.child("characters"))};
  // An unknown name ends here too, since a null node has no face. An absent embolden passes as 0.
  if (recipe.face.empty() || recipe.em <= 0 || recipe.lineHeight <= 0 || !colour ||
      recipe.characters.empty()) {
    throw BakeError(file, name + " needs a face, an em, a lineHeight, an RRGGBB colour and characters");
  }
  return recipe;
}

}  // namespace baker
