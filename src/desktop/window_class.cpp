#include "desktop/window_class.h"

#include <cstdlib>

namespace scarecrow {
namespace {

// X11's, and the one that Wayland reads before it.
constexpr const char* kVariables[] = {"SDL_VIDEO_X11_WMCLASS", "SDL_VIDEO_WAYLAND_WMCLASS"};

}  // namespace

WindowClass::WindowClass(const char* name) {
  for (const char* variable : kVariables) {
    if (std::getenv(variable) == nullptr && setenv(variable, name, 0) == 0) variablesSet_.push_back(variable);
  }
}

WindowClass::~WindowClass() {
  for (const char* variable : variablesSet_) unsetenv(variable);
}

}  // namespace scarecrow
