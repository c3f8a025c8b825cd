/*
 * Turns polygons into coloured quads once, in the node's own space, and submits them with the
 * current tint at every draw. The fill is a fan of triangles from the first corner, and the border
 * has one quad for each edge. Later polygons are added after the earlier ones.
 */
#include "platform/scene/draw_node.h"

#include "platform/graphics/renderer.h"

namespace platform {
namespace {

// Where the edges that meet at `corner` meet once both are moved outwards by `distance`.
Vec2 mitre(Vec2 before, Vec2 corner, Vec2 after, float distance) {
  const Vec2 in = glm::normalize(corner - before);
  const Vec2 out = glm::normalize(after - corner);
  const float sine = std::abs(in.x * out.y - in.y * out.x);
  // For the corner (10, 0) between (0, 0) and (10, 10), a distance of 2 gives (12, -2). Edges in
  // one line have no sine to divide by.
  return sine > 0 ? corner + (in - out) * distance / sine : corner;
}

}  // namespace

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Rgba fillColor, float borderWidth,
                           Rgba borderColor) {
  const std::size_t count = corners.size();
  const auto inner = [&](std::size_t i) { return corners[i % count]; };
  const auto outer = [&](std::size_t i) {
    return mitre(inner(i + count - 1), inner(i), inner(i + 1), borderWidth);
  };

  // The third corner is given twice, which folds the quad into a triangle.
  for (std::size_t i = 2; i < count; ++i) addPatch(inner(0), inner(i - 1), inner(i), inner(i), fillColor);
  for (std::size_t i = 0; i < count; ++i)
    addPatch(inner(i), outer(i), outer(i + 1), inner(i + 1), borderColor);
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld) {
  for (const auto& [quad, color] : patches_) {
    renderer.addQuads({&quad, 1}, toWorld, color * tint(), {}, globalZOrder());
  }
}

void DrawNode::addPatch(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Rgba color) {
  patches_.push_back({{{{a}, {b}, {c}, {d}}}, color});
}

}  // namespace platform
