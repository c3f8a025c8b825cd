#pragma once

#include "platform/scene/layer.h"

namespace platform {

// The root of one screen. The stage shows one scene at a time.
class Scene : public Layer {};

}  // namespace platform
