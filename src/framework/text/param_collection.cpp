/*
 * Cuts a text at its commas and stores the pairs in the map, where a repeated key takes the later
 * value.
 */
#include "framework/text/param_collection.h"

#include <algorithm>
#include <vector>

#include "framework/text/converters.h"

namespace scarecrow {

void ParamCollection::parse(const std::string& text) {
  std::vector<std::string> pairs;
  split(pairs, text, ',');
  for (const std::string& pair : pairs) {
    const std::size_t colon = pair.find(':');
    const std::string key = pair.substr(0, colon);
    std::string value = colon == std::string::npos ? "" : pair.substr(colon + 1);
    // Done after the split, so that a restored comma cannot cut its value.
    std::ranges::replace(value, '\x01', ',');
    if (!key.empty()) insert_or_assign(key, std::move(value));
  }
}

}  // namespace scarecrow
