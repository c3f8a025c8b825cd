#include "desktop/window_class.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace scarecrow {
namespace {

constexpr const char* kX11 = "SDL_VIDEO_X11_WMCLASS";
constexpr const char* kWayland = "SDL_VIDEO_WAYLAND_WMCLASS";

std::string valueOf(const char* variable) {
  const char* const value = std::getenv(variable);
  return value ? value : "(unset)";
}

class WindowClasses : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv(kX11);
    unsetenv(kWayland);
  }
  void TearDown() override { SetUp(); }
};

// What the display reads as it opens, and what is left for the programs that the game starts later.
TEST_F(WindowClasses, AreNamedWhileTheDisplayOpensAndLeaveNothingBehind) {
  {
    const WindowClass windowClass("org.example.game");
    EXPECT_EQ(valueOf(kX11), "org.example.game");
    EXPECT_EQ(valueOf(kWayland), "org.example.game");
  }
  EXPECT_EQ(valueOf(kX11), "(unset)");
  EXPECT_EQ(valueOf(kWayland), "(unset)");
}

TEST_F(WindowClasses, GiveWayToOneThatThePlayerSet) {
  setenv(kX11, "mine", 1);
  {
    const WindowClass windowClass("org.example.game");
    EXPECT_EQ(valueOf(kX11), "mine");
    EXPECT_EQ(valueOf(kWayland), "org.example.game");
  }
  EXPECT_EQ(valueOf(kX11), "mine");
  EXPECT_EQ(valueOf(kWayland), "(unset)");
}

}  // namespace
}  // namespace scarecrow
