#include <gmock/gmock.h>

#include "support/game_driver.h"

namespace scarecrow {
namespace {

TEST(Launch, LoadsAndComesHomeWithoutAWarning) {
  testing_support::GameDriver game;
  game.launchToHome();
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
  game.tap("practice");
  EXPECT_TRUE(game.advanceUntil([&] { return game.find("play") && !game.isChangingScene(); }));
}

}  // namespace
}  // namespace scarecrow
