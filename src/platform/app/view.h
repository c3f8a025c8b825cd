#pragma once

#include <optional>

#include "platform/app/window.h"
#include "platform/core/service.h"

namespace platform {

// Maps the design area onto the frame, which is the phone's screen, and the frame into a window. Resizing
// the window only scales the picture.
class View : public Service<View> {
 public:
  static constexpr Size kDefaultFrameSize{750, 1334};

  // Throws std::runtime_error when there is no display or no GL.
  View(const std::string& title, Size frameSize, const SurfaceAttributes& attributes);

  const Window& window() const { return window_; }
  Window& window() { return window_; }
  Size frameSize() const { return frameSize_; }

  // The design area covers the frame and leaves no border; what overflows is cropped.
  void setDesignSize(Size size) { designSize_ = size; }
  Size designSize() const { return designSize_; }
  // The part of the design area that is not cropped.
  Rect visibleArea() const;

  // Pixels of an image file to a design unit.
  float contentScale() const { return contentScale_; }
  void setContentScale(float scale) { contentScale_ = scale; }

  // Between design units and pixels from the window's bottom left.
  Vec2 toPixels(Vec2 worldPoint) const;
  Vec2 toWorld(Vec2 pixel) const;

  // Points GL at the frame's place in the window.
  void applyViewport() const;

  // In design units; nothing while the scissor test is off.
  const std::optional<Rect>& scissor() const { return scissor_; }
  void setScissor(const std::optional<Rect>& area);

 private:
  Rect viewport() const;

  Window window_;
  const Size frameSize_;
  Size designSize_;
  float contentScale_ = 1;
  std::optional<Rect> scissor_;
};

}  // namespace platform
