/*
 * Has pugixml parse an asset read whole into memory; an empty asset counts as a missing one.
 */
#include "framework/text/xml_file.h"

#include "platform/files/assets.h"
#include "platform/host/host.h"

namespace scarecrow {

pugi::xml_parse_result load_file(pugi::xml_document& document, const std::string& path, unsigned options,
                                 pugi::xml_encoding encoding) {
  document.reset();
  if (const auto bytes = platform::Assets::get().read(path); bytes && !bytes->empty()) {
    // load_buffer parses a copy of its own, so `bytes` may go when the function returns.
    return document.load_buffer(bytes->data(), bytes->size(), options, encoding);
  }
  platform::logWarning("cannot load xmlfile by path [%s]", path.c_str());
  pugi::xml_parse_result result;
  result.status = pugi::status_file_not_found;
  return result;
}

}  // namespace scarecrow
