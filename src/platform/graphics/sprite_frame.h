#pragma once

#include "platform/core/intrusive_ptr.h"
#include "platform/graphics/quad.h"
#include "platform/graphics/texture.h"

namespace platform {

// One picture within a texture. All measures are in points.
class SpriteFrame : public RefCounted {
 public:
  struct Layout {
    Rect area;             // In the texture, from its top left; the size is that of the upright picture.
    bool rotated = false;  // Stored turned a quarter clockwise.
    Size untrimmedSize;
    Rect trim;  // What is left of the picture without its transparent margins, from its bottom left.
  };

  SpriteFrame(IntrusivePtr<Texture> texture, const Layout& layout);
  SpriteFrame(IntrusivePtr<Texture> texture, const Rect& area);

  // The whole of an image file; empty when it cannot be loaded.
  static IntrusivePtr<SpriteFrame> fromFile(const std::string& path);

  Texture& texture() const { return *texture_; }
  const Layout& layout() const { return layout_; }
  const Quad& quad() const { return quad_; }

 private:
  const IntrusivePtr<Texture> texture_;
  const Layout layout_;
  const Quad quad_;
};

}  // namespace platform
