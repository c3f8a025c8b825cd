// On the narrowest phone the game is made for, 9:20, everything to read or tap keeps clear of the edges of
// the screen, in every language.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/view.h"
#include "platform/scene/label.h"
#include "platform/scene/menu_item.h"
#include "play/my_play_scene.h"
#include "screens/categories_scene.h"
#include "support/game_driver.h"

namespace platform {

// GoogleTest finds this by the namespace of its argument, so it has to stay in platform. It makes
// a failure name the locale instead of printing raw bytes.
void PrintTo(const DeviceLocale& locale, std::ostream* out) { *out << locale.language << locale.country; }

}  // namespace platform

namespace scarecrow {
namespace {

using platform::Node;
using platform::Rect;
using testing_support::GameDriver;

constexpr platform::Size kNarrowestFrame{600, 1334};
constexpr float kMargin = 16;
// The board's wooden rim is 10 units wide; the tiles keep as much again from it.
constexpr float kBoardRimAndClearance = 20;

// A menu item counts whatever it shows. A label without text has nothing that an edge could cut
// off, so it is passed over.
bool isToReadOrTap(const Node& node) {
  if (dynamic_cast<const platform::MenuItem*>(&node)) return true;
  const auto* const label = dynamic_cast<const platform::Label*>(&node);
  return label && !label->text().empty();
}

// Names what the screen shows too near an edge, with the room that it leaves.
std::vector<std::string> tooNearTheEdges(const GameDriver& game) {
  const Rect screen = platform::View::get().visibleArea();
  std::vector<std::string> found;
  game.runningScene()->walk([&](Node& node) {
    if (!node.isShown() || !isToReadOrTap(node)) return;
    const Rect area = GameDriver::areaOf(node);
    // The room is the smallest of the four gaps: gaps of 10, 40, 30 and 25 leave 10. It is
    // negative for something that sticks out of the screen.
    const float room = std::min({area.origin.x - screen.origin.x, screen.farCorner().x - area.farCorner().x,
                                 area.origin.y - screen.origin.y, screen.farCorner().y - area.farCorner().y});
    // The small allowance absorbs rounding: 15.995 passes, 15.98 is reported.
    if (room < kMargin - 0.01f) {
      const auto* const label = dynamic_cast<const platform::Label*>(&node);
      // A label is identified by its text in quotes, a menu item by its node name.
      found.push_back((label ? "\"" + label->text() + "\"" : node.name()) + " leaves " +
                      std::to_string(room));
    }
  });
  return found;
}

class ScreenEdges : public testing::TestWithParam<platform::DeviceLocale> {
 protected:
  GameDriver game{{.frame = kNarrowestFrame, .locale = GetParam()}};

  bool arrive(const std::function<bool()>& there) {
    // The wanted scene can be there while the change to it is still under way, and areas measured
    // then need not be the final ones.
    return game.advanceUntil([&] { return there() && !game.isChangingScene(); });
  }
};

TEST_P(ScreenEdges, KeepEverythingToReadOrTapClearOfThem) {
  game.launchToHome();
  EXPECT_THAT(tooNearTheEdges(game), testing::IsEmpty()) << "home";

  game.tap("practice");
  ASSERT_TRUE(arrive([&] { return game.sceneAs<CategoriesScene>() != nullptr; }));
  for (const char* const card : {"categories/1", "categories/2", "categories/3", "categories/4",
                                 "categories/5", "categories/6", "categories/7"}) {
    game.tap(*game.findPath(card));
    game.advance(0.3f);
  }
  // Tapping all seven cards is what brings up the notice. Without this check the next one could
  // pass on a screen that does not show it.
  ASSERT_TRUE(game.findPath("message")->isShown());
  EXPECT_THAT(tooNearTheEdges(game), testing::IsEmpty()) << "categories, with the notice";

  game.advance(4);
  game.tap("play");
  ASSERT_TRUE(arrive([&] { return game.findOf<MyPlayScene>() != nullptr; }));
  EXPECT_THAT(tooNearTheEdges(game), testing::IsEmpty()) << "round";

  // Every tile of a full row, clear of the board's rim.
  const Rect board = GameDriver::areaOf(*game.findPath("play/header/frame/board"));
  for (int row = 1; row <= 4; ++row) {
    // The two ends of a row stand for the tiles between them.
    for (const char* const tile : {"t1", "t15"}) {
      const std::string path = "play/header/frame/l" + std::to_string(row) + "/" + tile;
      const Rect area = GameDriver::areaOf(*game.findPath(path));
      EXPECT_GE(area.origin.x - board.origin.x, kBoardRimAndClearance) << path;
      EXPECT_GE(board.farCorner().x - area.farCorner().x, kBoardRimAndClearance) << path;
      EXPECT_GE(area.origin.y - board.origin.y, kBoardRimAndClearance) << path;
      EXPECT_GE(board.farCorner().y - area.farCorner().y, kBoardRimAndClearance) << path;
    }
  }

  // Ends the round directly instead of playing it out; the seconds after it let the closing
  // display settle before it is measured.
  game.findOf<MyPlayScene>()->defeat();
  game.advance(3);
  EXPECT_THAT(tooNearTheEdges(game), testing::IsEmpty()) << "end of the round";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ScreenEdges, testing::ValuesIn(testing_support::kEveryLocale),
                         [](const testing::TestParamInfo<platform::DeviceLocale>& param) {
                           // Test names may hold just letters, digits and underscores and must
                           // differ, so language and country are joined without a hyphen.
                           return param.param.language + param.param.country;
                         });

}  // namespace
}  // namespace scarecrow
