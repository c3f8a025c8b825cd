#pragma once

#include <map>
#include <string>

#include "platform/core/service.h"
#include "platform/graphics/bitmap_font.h"
#include "platform/host/host.h"

namespace platform {

// Bitmap fonts by asset path, each read once.
class FontCache : public Service<FontCache> {
 public:
  // Null when the font is missing or damaged, which is logged once.
  BitmapFont* load(const std::string& path) {
    const auto [entry, isNew] = fonts_.try_emplace(path);
    if (isNew) entry->second = BitmapFont::load(path);
    if (isNew && !entry->second) logWarning("cannot load the font [%s]", path.c_str());
    return entry->second.get();
  }

 private:
  std::map<std::string, IntrusivePtr<BitmapFont>> fonts_;
};

}  // namespace platform
