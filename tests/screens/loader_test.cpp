/*
 * Checks the loading screen, from the list of textures in config/resources.xml to the home screen.
 * The tests that watch single textures arrive use a bare TestEngine, because GameDriver waits for
 * the textures before the clock moves and would hide the steps between. The others build a
 * LoaderLayer by hand, or launch a whole game with a resource file of their own. Files must be
 * written before the start that reads them.
 */
#include <chrono>
#include <thread>

#include "framework/sprites/image_manager.h"
#include "platform/app/stage.h"
#include "platform/core/main_queue.h"
#include "platform/core/release_pool.h"
#include "platform/graphics/texture_cache.h"
#include "screens/game_application.h"
#include "screens/home_scene.h"
#include "screens/loader_layer.h"
#include "screens/screens.h"

namespace scarecrow {
namespace {

using namespace screens_testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestEngine;

// The tag by which the loader is found in the running scene.
constexpr int kLoaderTag = 291;

// The two sheets that the screens use, and two textures without a sheet. Stray text is neither a group
// nor an entry.
constexpr const char* kFourTextures = R"(<scene><resources>
    stray
    <group name="images">
      <sheet name="common-images" path="sheets/common-images"/>
      stray
      <sheet name="play-images" path="sheets/play-images"/>
      <sheet path="fonts/bebas"/>
      <sheet path="fonts/vorantelfont"/>
    </group>
  </resources></scene>)";

// Lets a texture that is on its way arrive, with the clock at rest.
void awaitTextures(TestEngine& engine) {
  // The limit is in real time, since the game's clock does not move here. When it runs out the
  // loop just ends, and the caller's checks fail.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (platform::TextureCache::get().isLoading() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
    engine.step(0);
  }
  // Taken even if nothing was loading on entry.
  engine.step(0);
}

// Finds the fill by its place, the last child of the loader's first child, so a new order of
// children in the layer breaks this.
float fillWidth(const Node& loader) {
  return loader.getChildren().front()->getChildren().back()->contentSize().width;
}

TEST(Loading, TheBarGrowsWithEachTextureAndTheHomeScreenFollowsTwoSecondsAfterTheLast) {
  TestEngine engine;
  engine.folder().write("config/resources.xml", kFourTextures);
  ASSERT_TRUE(engine.start([] { startGame({}); }));
  engine.step(0);
  const Node* const loader = engine.runningScene()->getChildByTag(kLoaderTag);
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->isVisible());

  std::vector<float> widths;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (loader->isVisible() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::yield();
    engine.step(0);
    const float width = fillWidth(*loader);
    // A width of 1 or less is the empty bar, and a repeated one is a step in which no texture
    // arrived. Four textures share 540, so each adds 135. The width is read after the step, so the
    // full bar is recorded even when that same step hides the layer.
    if (width > 1 && (widths.empty() || widths.back() != width)) widths.push_back(width);
  }
  EXPECT_THAT(widths, ElementsAre(135, 270, 405, 540));
  EXPECT_TRUE(ImageManager::shared()->spriteFrame("common-images::square.png"));
  EXPECT_TRUE(ImageManager::shared()->spriteFrame("play-images::tile-disabled.png"));

  // Each change is bracketed by 0.05 seconds. At 0.95 the loader still waits and at 1.05 the fade
  // has begun; at 1.95 the fade still runs and at 2.05 the home screen stands alone.
  engine.advance(0.95f);
  EXPECT_FALSE(platform::Stage::get().isChangingScene());
  engine.advance(0.1f);
  EXPECT_TRUE(platform::Stage::get().isChangingScene());
  engine.advance(0.9f);
  EXPECT_TRUE(platform::Stage::get().isChangingScene());
  engine.advance(0.1f);
  EXPECT_NE(dynamic_cast<HomeScene*>(engine.runningScene()), nullptr);
  EXPECT_FALSE(platform::Stage::get().isChangingScene());
  EXPECT_THAT(engine.warnings(), IsEmpty());
}

TEST(Loading, AMissingTextureCountsAsDone) {
  TestEngine engine;
  engine.show(make<platform::Scene>());
  int finished = 0;
  // The list holds nothing but the missing texture, so the bar must go straight to its full 540
  // and the callback must run once. The frames of the sheet must be there all the same.
  LoaderLayer* const loader = LoaderLayer::create({"nowhere/none.png"}, [&] { ++finished; });
  loader->addPlists({{"sheets/common-images", "common-images"}});
  engine.runningScene()->addChild(loader);
  loader->loadCurrentTexture();
  awaitTextures(engine);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(fillWidth(*loader), 540);
  EXPECT_TRUE(ImageManager::shared()->spriteFrame("common-images::square.png"));
}

TEST(Loading, ATextureThatArrivesAfterItsLayerHasGoneDoesNoHarm) {
  TestEngine engine;
  engine.show(make<platform::Scene>());
  int finished = 0;
  {
    const IntrusivePtr<LoaderLayer> loader(
        LoaderLayer::create({"sheets/play-images.png"}, [&] { ++finished; }));
    engine.runningScene()->addChild(loader);
    loader->loadCurrentTexture();
    // Had the texture arrived already, the rest would prove nothing about a late one.
    ASSERT_TRUE(platform::TextureCache::get().isLoading());
    loader->removeFromParent();
    // The removal, this drain and the end of the block let go of the layer in turn, so that it is
    // gone before awaitTextures lets the texture in.
    platform::ReleasePool::get().drain();
  }
  awaitTextures(engine);
  engine.advance(0.1f);
  EXPECT_EQ(finished, 0);
}

TEST(Loading, WithNothingToLoadGoesOnToTheHomeScreen) {
  GameDriver game;
  game.folder().write("config/resources.xml", "<scene><resources/></scene>");
  game.start();
  EXPECT_TRUE(arriveAt<HomeScene>(game, 3));
}

TEST(Loading, TakesTheLastGroupOfImagesAndNoGroupWithoutAName) {
  GameDriver game;
  game.folder().write("config/resources.xml", R"(<scene><resources>
      <group name="images"><sheet name="common-images" path="sheets/nowhere"/></group>
      <group><sheet name="common-images" path="sheets/nowhere"/></group>
      <group name="sounds"><sound name="click" path="sounds/nowhere"/></group>
      <group name="images">
        <sheet name="common-images" path="sheets/common-images"/>
        <sheet name="play-images" path="sheets/play-images"/>
      </group>
    </resources></scene>)");
  // The groups to be passed over point at paths under nowhere, so that using one of them would
  // come to light as a warning.
  game.launchToHome();
  EXPECT_THAT(game.warnings(), IsEmpty());
}

}  // namespace
}  // namespace scarecrow
