/*
 * Converts between design units and window pixels by fitting the frame's shape twice, once into
 * the design area and once into the window. The two resulting rectangles show the same picture, so
 * points are mapped from one to the other. Both are worked out on each call and so follow a
 * resize.
 */
#include "platform/app/view.h"

#include <GLES2/gl2.h>

#include "platform/core/numbers.h"

namespace platform {
namespace {

// The largest rectangle of that shape that fits in the room, centred in it.
Rect fit(Size shape, Size room) {
  // The tighter side decides: a 100 by 200 shape in a 400 by 400 room is scaled by 2, to 200 by
  // 400, and starts at x 100.
  const Vec2 size = shape.extent() * std::min(room.width / shape.width, room.height / shape.height);
  return {(room.extent() - size) / 2.0f, Size::of(size)};
}

Vec2 remap(Vec2 point, const Rect& from, const Rect& to) {
  return to.origin + (point - from.origin) * to.size.extent() / from.size.extent();
}

void callWithPixels(void (*function)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
  function(saturate<int>(area.origin.x), saturate<int>(area.origin.y), saturate<int>(area.size.width),
           saturate<int>(area.size.height));
}

Rect rounded(const Rect& area) {
  // Rounding corners instead of the size keeps areas that share an edge touching.
  return Rect::between(glm::round(area.origin), glm::round(area.farCorner()));
}

}  // namespace

View::View(const std::string& title, Size frameSize, const SurfaceAttributes& attributes)
    : window_(title, frameSize, attributes), frameSize_(frameSize), designSize_(frameSize) {}

Rect View::visibleArea() const { return fit(frameSize_, designSize_); }

Vec2 View::toPixels(Vec2 worldPoint) const { return remap(worldPoint, visibleArea(), viewport()); }

Vec2 View::toWorld(Vec2 pixel) const { return remap(pixel, viewport(), visibleArea()); }

void View::applyViewport() const { callWithPixels(glViewport, viewport()); }

void View::setScissor(const std::optional<Rect>& area) {
  scissor_ = area;
  if (!area) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect pixels = Rect::between(toPixels(area->origin), toPixels(area->farCorner()));
  glEnable(GL_SCISSOR_TEST);
  // Clipping to the viewport keeps an area that overflows the frame off the window's borders.
  callWithPixels(glScissor, rounded(pixels).intersection(viewport()));
}

Rect View::viewport() const { return rounded(fit(frameSize_, window_.sizeInPixels())); }

}  // namespace platform
