/*
 * Exercises a scene that keeps a stack of layers over a main one, with a dark shadow just beneath
 * the top layer. Pushing a layer places it 20 above the one under it, moves the shadow and can
 * halt the layer below. Taking a layer out of the scene pops it if it is the top and not blocked,
 * which wakes the layer below and moves the shadow down. The tests read this state from orders,
 * opacity and isRunning, since the stack itself is not visible to them.
 */
#include "framework/ui/smart_scene.h"

#include <gmock/gmock.h>

#include "framework/sprites/image_manager.h"
#include "platform/app/stage.h"
#include "platform/scene/layer.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using LayerPtr = SmartScene::LayerPtr;

constexpr float kFadeSeconds = 0.25f;  // A little longer than the fade.

class LayeredScene : public testing::Test {
 protected:
  LayeredScene() {
    engine.show(make<platform::Scene>());  // The view, which gives the design size.
    ImageManager::shared()->load_plist("sheets/common-images.plist", "common-images");
    scene = SmartScene::create(main);
    platform::Stage::get().replace(scene);
    // A frame passes after the replacement so that each test starts with the scene running.
    engine.advance(testing_support::TestEngine::kFrameSeconds);
  }

  Node& shadow() const { return *scene->getChildByName("shadow"); }

  LayerPtr pushed(bool exitPrevious = false, bool withShadow = true) {
    auto layer = make<platform::Layer>();
    scene->pushLayer(layer, exitPrevious, withShadow);
    return layer;
  }

  testing_support::TestEngine engine;
  LayerPtr main = make<platform::Layer>();
  IntrusivePtr<SmartScene> scene;
};

TEST_F(LayeredScene, StartsWithItsMainLayerUnderAnInvisibleShadow) {
  EXPECT_EQ(main->parent(), scene.get());
  EXPECT_EQ(main->localZOrder(), 0);
  EXPECT_EQ(shadow().localZOrder(), 1);
  EXPECT_EQ(shadow().opacity(), 0);
  EXPECT_EQ(shadow().color(), platform::kBlack);
  // The numbers fit a design size of 1000 x 1334: the place is half of each side, and each scale
  // is three times the other side.
  EXPECT_EQ(shadow().position(), Vec2(500, 667));
  EXPECT_EQ(shadow().scale(), Vec2(1334 * 3, 1000 * 3));

  engine.draw();
  EXPECT_EQ(engine.pixelAt({500, 667}), (testing_support::Pixel{0, 0, 0, 255}));
}

TEST_F(LayeredScene, EachPushedLayerStandsTwentyAboveTheOneUnderItWithTheShadowBetween) {
  const LayerPtr first = pushed();
  EXPECT_EQ(first->localZOrder(), 20);
  EXPECT_EQ(shadow().localZOrder(), 19);
  engine.advance(kFadeSeconds);
  EXPECT_EQ(shadow().opacity(), 204);

  // The shadow moves to 40 - 1 = 39 even though this push does not ask for it.
  const LayerPtr second = pushed(false, false);
  EXPECT_EQ(second->localZOrder(), 40);
  EXPECT_EQ(shadow().localZOrder(), 39);
  EXPECT_TRUE(first->isRunning());

  const LayerPtr third = pushed(true);
  EXPECT_FALSE(second->isRunning());  // It receives no input until the third has gone.
  EXPECT_EQ(shadow().localZOrder(), 59);
}

// With no layer to push, the request to halt the previous one is ignored: the shadow fades in at
// its old order and the main layer runs on.
TEST_F(LayeredScene, PushingNoLayerOnlyShowsTheShadow) {
  scene->pushLayer(nullptr, true, true);
  engine.advance(kFadeSeconds);
  EXPECT_EQ(shadow().opacity(), 204);
  EXPECT_EQ(shadow().localZOrder(), 1);
  EXPECT_TRUE(main->isRunning());
}

TEST_F(LayeredScene, ALayerThatLeavesTheSceneLeavesTheStack) {
  const LayerPtr first = pushed();
  const LayerPtr second = pushed(true);
  engine.advance(kFadeSeconds);

  second->removeFromParent();
  // The second push had halted the first layer; removing the second sets it running again.
  EXPECT_TRUE(first->isRunning());
  EXPECT_EQ(shadow().localZOrder(), 19);
  engine.advance(kFadeSeconds);
  EXPECT_EQ(shadow().opacity(), 204);

  first->removeFromParent();
  // The shadow again goes one below the top, which is now the main layer at 0, and fades out as
  // nothing is left to set off.
  EXPECT_EQ(shadow().localZOrder(), -1);
  engine.advance(kFadeSeconds);
  EXPECT_EQ(shadow().opacity(), 0);

  // The stack is back to the main layer, over which the next one stands.
  EXPECT_EQ(pushed()->localZOrder(), 20);
}

TEST_F(LayeredScene, ALayerUnderTheTopLeavesNothingButMovesTheShadowUnderTheTop) {
  const LayerPtr first = pushed();
  const LayerPtr second = pushed();
  // The shadow already stood at 39, so it is moved away first; otherwise the check below would
  // pass even if nothing happened.
  shadow().setLocalZOrder(5);
  first->removeFromParent();
  EXPECT_EQ(shadow().localZOrder(), 39);
  EXPECT_EQ(pushed()->localZOrder(), 60);  // The second is still the top.
}

TEST_F(LayeredScene, WhileTheTopIsBlockedItStaysOnTheStack) {
  const LayerPtr first = pushed();
  scene->blockTopLayer();
  EXPECT_FALSE(first->isRunning());
  // Blocking halts the top layer and lifts the shadow from 19 to 21, so that it covers that layer
  // too.
  EXPECT_EQ(shadow().localZOrder(), 21);

  first->removeFromParent();
  scene->unblockTopLayer();
  EXPECT_EQ(shadow().localZOrder(), 19);  // Still under the first, which is out of the scene.

  const LayerPtr second = pushed();
  scene->blockTopLayer();
  scene->unblockTopLayer();
  EXPECT_TRUE(second->isRunning());
  second->removeFromParent();
  // The shadow returns to 19 and not to -1, because the first layer, removed while blocked, still
  // counts as the one below.
  EXPECT_EQ(shadow().localZOrder(), 19);
}

TEST_F(LayeredScene, ANewMainLayerEmptiesTheStackButLeavesPushedLayersInTheScene) {
  const LayerPtr first = pushed();
  scene->resetMainLayer(main);
  EXPECT_EQ(main->parent(), scene.get());

  const LayerPtr other = make<platform::Layer>();
  scene->resetMainLayer(other);
  EXPECT_EQ(main->parent(), nullptr);
  EXPECT_EQ(other->localZOrder(), 0);
  EXPECT_EQ(first->parent(), scene.get());
  // Counting starts again from the new main layer, so this one gets 20 although the first, pushed
  // to 20 as well, is still in the scene.
  EXPECT_EQ(pushed()->localZOrder(), 20);

  scene->resetMainLayer(nullptr);
  EXPECT_EQ(other->parent(), nullptr);
  EXPECT_EQ(pushed()->localZOrder(), 20);  // Over nothing, as over a layer at 0.
}

TEST_F(LayeredScene, LeavingTheStagePopsEveryPushedLayer) {
  const LayerPtr first = pushed();
  const LayerPtr second = pushed(true);
  scene->blockTopLayer();
  scene->onExit();  // A blocked top ends the popping.
  EXPECT_FALSE(first->isRunning());

  // The scene was left by a direct call, so it is entered again by hand before leaving is tried
  // with the top unblocked.
  scene->onEnter();
  scene->unblockTopLayer();
  scene->onExit();
  EXPECT_FALSE(main->isRunning());
  EXPECT_FALSE(first->isRunning());
  EXPECT_EQ(pushed()->localZOrder(), 20);  // Both have left the stack.
}

}  // namespace
}  // namespace scarecrow
