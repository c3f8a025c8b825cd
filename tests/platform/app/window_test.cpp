#include "platform/app/window.h"

#include <gmock/gmock.h>

#include <string>

#include "platform/scene/scene.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::TestEngine;

// A desktop without the icon still gets the game: the window opens, with no icon, and the log says why.
TEST(WindowIcon, OneThatIsMissingOrDamagedIsLoggedAndNoReasonNotToStart) {
  for (const std::string icon : {"missing.png", "damaged.png"}) {
    SCOPED_TRACE(icon);
    TestEngine engine{{.windowIcon = icon}};
    engine.folder().write("damaged.png", pngOf({{kRed, kGreen}}).substr(0, 40));
    engine.show(make<Scene>());
    EXPECT_NE(engine.runningScene(), nullptr);
    EXPECT_THAT(engine.warnings(), ElementsAre(HasSubstr(icon)));
  }
  TestEngine engine{{.windowIcon = "icon.png"}};
  engine.folder().write("icon.png", pngOf({{kRed, kGreen}, {kBlue, kClear}}));
  engine.show(make<Scene>());
  EXPECT_THAT(engine.warnings(), IsEmpty());
}

}  // namespace
}  // namespace platform
