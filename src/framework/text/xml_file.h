#pragma once

#include <pugixml.hpp>

#include <ranges>
#include <string>

namespace scarecrow {

// Fills `document` from an asset; the one way in which the game reads XML. A missing file is logged and
// leaves the document empty, and after a syntax error it holds what came before.
pugi::xml_parse_result load_file(pugi::xml_document& document, const std::string& path,
                                 unsigned options = pugi::parse_default,
                                 pugi::xml_encoding encoding = pugi::encoding_auto);

// The elements among a node's children, passing over its text and comments.
inline auto elements(pugi::xml_node node) {
  return node.children() |
         std::views::filter([](pugi::xml_node child) { return child.type() == pugi::node_element; });
}

}  // namespace scarecrow
