#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref_counted.h"
#include "platform/graphics/gl_handle.h"
#include "platform/graphics/image.h"

namespace platform {

// A picture on the GPU. It keeps no pixels in memory: after the loss of the context it reads its file again.
class Texture : public RefCounted {
 public:
  explicit Texture(const Image& image, std::string path = {}, float pixelsPerPoint = 1);

  float pixelsPerPoint() const { return pixelsPerPoint_; }
  Size contentSize() const { return contentSize_; }

  void bind(int unit);

 private:
  void upload(const Image& image);

  const std::string path_;
  const float pixelsPerPoint_;
  const Size contentSize_;
  GlHandle handle_;
};

}  // namespace platform
