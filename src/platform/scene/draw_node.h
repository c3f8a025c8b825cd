#pragma once

#include <span>

#include "platform/graphics/quad.h"
#include "platform/scene/node.h"

namespace platform {

// Shapes of solid colour.
class DrawNode : public Node {
 public:
  // The polygon must be convex. Its border lies outside it.
  void drawPolygon(const std::vector<Vec2>& corners, Rgba fillColor, float borderWidth, Rgba borderColor);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Patch {
    Quad quad;
    Rgba color;
  };

  void addPatch(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba color);

  std::vector<Patch> patches_;
};

}  // namespace platform
