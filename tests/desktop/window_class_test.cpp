#include "desktop/window_class.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/scoped_environment.h"

namespace scarecrow {
namespace {

constexpr const char* kX11 = "SDL_VIDEO_X11_WMCLASS";
constexpr const char* kWayland = "SDL_VIDEO_WAYLAND_WMCLASS";

std::string valueOf(const char* variable) {
  const char* const value = std::getenv(variable);
  return value ? value : "(unset)";
}

// What the display reads as it opens, for as long as the game runs; the environment puts back the test's.
TEST(WindowClass, IsNamedForTheDisplayOfEitherKind) {
  testing_support::ScopedEnvironment environment;
  environment.unset(kX11);
  environment.unset(kWayland);
  nameWindowClass("org.example.game");
  EXPECT_EQ(valueOf(kX11), "org.example.game");
  EXPECT_EQ(valueOf(kWayland), "org.example.game");
}

TEST(WindowClass, GivesWayToOneThatThePlayerSet) {
  testing_support::ScopedEnvironment environment(kX11, "mine");
  environment.unset(kWayland);
  nameWindowClass("org.example.game");
  EXPECT_EQ(valueOf(kX11), "mine");
  EXPECT_EQ(valueOf(kWayland), "org.example.game");
}

}  // namespace
}  // namespace scarecrow
