#pragma once

#include <pugixml.hpp>

#include <string>

namespace scarecrow {

// Fills `document` from an asset; the one way in which the game reads XML. A missing file is logged and
// leaves the document empty, and after a syntax error it holds what came before.
pugi::xml_parse_result load_file(pugi::xml_document& document, const std::string& path,
                                 unsigned options = pugi::parse_default,
                                 pugi::xml_encoding encoding = pugi::encoding_auto);

}  // namespace scarecrow
