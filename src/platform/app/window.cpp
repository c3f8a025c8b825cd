/*
 * Opens an SDL window with an OpenGL ES 2 context and keeps both, with the video system under
 * them, in one Parts object. Construction goes in a fixed order: video system, driver check, GL
 * attributes, window, context. A failure at any of these throws, and what was already opened is
 * closed by its owner. Sizes are asked of SDL on each call, since the user may resize the window.
 */
#include "platform/app/window.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/graphics/gl_handle.h"
#include "platform/graphics/image.h"
#include "platform/host/host.h"

namespace platform {
namespace {

// Has to be called right after the SDL call that failed, before another one replaces the error
// text.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Needs the video system running: before that SDL gives a null driver name, which a string_view
// cannot be made from.
bool isOffscreen() { return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen"; }

// SDL falls back on a driver that shows nothing, where a game would run unseen for ever.
bool runsUnseenByAccident() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* const asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A driver asked for by name in the hint is accepted, so a run without a display is still
  // possible on purpose.
  return (driver == "offscreen" || driver == "dummy") && (!asked || driver != asked);
}

struct VideoSystem {
  VideoSystem() {
    // Throwing here means that the destructor does not run, so a failed start is not matched by a
    // quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
  }
  ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL reads these when it creates the window and the context, so they have to be set before
// either.
void request(const SurfaceAttributes& attributes) {
  const std::pair<SDL_GLattr, int> settings[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, attributes.redBits},
      {SDL_GL_GREEN_SIZE, attributes.greenBits},
      {SDL_GL_BLUE_SIZE, attributes.blueBits},
      {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
      {SDL_GL_DEPTH_SIZE, attributes.depthBits},
      {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
      {SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0},
      {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
  };
  for (const auto& [attribute, value] : settings) SDL_GL_SetAttribute(attribute, value);
}

glm::ivec2 fitToDisplay(Size size) {
  constexpr float kShareOfDisplay = 0.92f;  // Leaves room for the title bar.
  SDL_Rect display;
  if (isOffscreen() || SDL_GetDisplayUsableBounds(0, &display) != 0) return size.extent();
  const Vec2 room = Vec2(display.w, display.h) / size.extent();
  const float scale = std::min(room.x, room.y);
  // A size that fits is kept. One of 750 by 1334 in a usable 1920 by 1040 gets the scale 0.78,
  // times 0.92, and becomes 537 by 956 once the fractions are dropped. The lower bound of 1 keeps
  // a very narrow shape from losing a side.
  return glm::max(size.extent() * (scale < 1 ? scale * kShareOfDisplay : 1), 1.0f);
}

}  // namespace

// Members are destroyed from the last to the first: the context goes before its window, and the
// video system goes last.
struct Window::Parts {
  VideoSystem video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const std::string& title, Size size, const SurfaceAttributes& attributes)
    : parts_(std::make_unique<Parts>()) {
  if (runsUnseenByAccident()) throw std::runtime_error("cannot open a display");

  request(attributes);
  const glm::ivec2 fitted = fitToDisplay(size);
  parts_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        fitted.x, fitted.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!parts_->window) fail("cannot open an OpenGL ES 2 window");
  // SDL also makes the new context current on this thread.
  parts_->context.reset(SDL_GL_CreateContext(parts_->window.get()));
  if (!parts_->context) fail("cannot start OpenGL ES 2");
  // Asks that present() wait for the display. A refusal is ignored, as the main loop also sleeps
  // between frames.
  SDL_GL_SetSwapInterval(1);
}

// This body runs before parts_ is destroyed, so the handles are told while the context still
// exists.
Window::~Window() { GlHandle::contextLost(); }

void Window::setIcon(std::string_view asset) {
  std::optional<Image> icon = Image::load(asset, PixelFormat::kRgba8888, Alpha::kStraight);
  if (!icon) {
    logWarning("The window's icon \"%.*s\" is missing or damaged", static_cast<int>(asset.size()),
               asset.data());
    return;
  }
  // SDL copies the pixels, and reads them as they are: straight, as a desktop expects an icon.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32, icon->width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // The surface only borrows the pixels of icon, which is declared earlier and so outlives it.
  if (surface) SDL_SetWindowIcon(parts_->window.get(), surface.get());
}

Size Window::sizeInPixels() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(parts_->window.get(), &size.x, &size.y);
  return Size::of(size);
}

Vec2 Window::toPixels(Vec2 mousePosition) const {
  glm::ivec2 size;
  SDL_GetWindowSize(parts_->window.get(), &size.x, &size.y);
  // The half aims at the middle of the mouse's unit. In a 100 by 100 window with 200 by 200
  // pixels, the top left position (0, 0) gives the fractions 0.005 and, once y is flipped, the
  // pixel (1, 199).
  const Vec2 fractions = (mousePosition + 0.5f) / Vec2(size);
  return Vec2(fractions.x, 1 - fractions.y) * sizeInPixels().extent();
}

void Window::present() const { SDL_GL_SwapWindow(parts_->window.get()); }

}  // namespace platform
