#pragma once

#include <map>
#include <string>

#include "platform/graphics/sprite_frame.h"

namespace platform {

using SpriteSheet = std::map<std::string, IntrusivePtr<SpriteFrame>>;

// The frames that a property list names; none, and a warning, when it or its texture is missing or damaged.
SpriteSheet loadSpriteSheet(const std::string& path);

}  // namespace platform
