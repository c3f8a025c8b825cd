#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/app/surface_attributes.h"
#include "platform/core/geometry.h"

namespace platform {

// A resizable window with an OpenGL ES 2 context, which is current for as long as the window lives.
class Window {
 public:
  // Smaller than `size` if the display is. Throws std::runtime_error when there is no display or no GL.
  Window(const std::string& title, Size size, const SurfaceAttributes& attributes);
  ~Window();

  // Shows a PNG asset where the desktop shows the window's icon. A missing or damaged one leaves the window
  // without, and is logged.
  void setIcon(std::string_view asset);

  Size sizeInPixels() const;
  // From the coordinates of mouse events to pixels from the bottom left.
  Vec2 toPixels(Vec2 mousePosition) const;

  void present() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform
