#include "desktop/window_class.h"

#include <cstdlib>

namespace scarecrow {
namespace {

// X11's, and the one that Wayland reads before it.
constexpr const char* kVariables[] = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};

}  // namespace

void nameWindowClass(const char* name) {
  constexpr int kKeepOneThatIsSet = 0;
  for (const char* variable : kVariables) setenv(variable, name, kKeepOneThatIsSet);
}

}  // namespace scarecrow
