// What a frame of the game costs, measured on the offscreen renderer at the phone's usual 750x1334.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "framework/sprites/image_manager.h"
#include "platform/actions/groups.h"
#include "platform/actions/repeats.h"
#include "platform/actions/tweens.h"
#include "platform/app/stage.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "play/app_play_scene.h"
#include "support/game_driver.h"

namespace scarecrow {
namespace {

using platform::IntrusivePtr;
using platform::Stage;
using testing_support::GameDriver;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr const char* kEverything = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,";

// The game, loaded once, with its sheets in memory.
GameDriver& game() {
  static GameDriver* const driver = [] {
    platform::randomEngine().seed(7);
    auto* made = new GameDriver();
    made->launchToHome();
    return made;
  }();
  return *driver;
}

void drawAndFinish() {
  Stage::get().draw();
  glFinish();
}

// The floor: one textured quad over the whole frame.
void FullFrameQuad(benchmark::State& state) {
  game();
  auto scene = platform::make<platform::Scene>();
  IntrusivePtr<platform::Sprite> background = ImageManager::sprite("play-images::background.png");
  background->setAnchor({0, 0});
  const platform::Size size = background->contentSize();
  background->setScale({1000 / size.width, 1334 / size.height});
  scene->addChild(background);
  Stage::get().run(scene);
  game().advance(kFrameSeconds);
  for ([[maybe_unused]] auto _ : state) drawAndFinish();
  state.counters["draw calls"] = platform::Renderer::get().drawCalls();
}
BENCHMARK(FullFrameQuad)->Unit(benchmark::kMicrosecond);

// A round with its first letters found and every animation of a hit running.
void BusiestPlayScreen(benchmark::State& state) {
  game();
  Stage::get().run(AppPlayScene::createScene(kEverything));
  game().advance(2);
  for (const char* letter : {"E", "A"}) {
    if (platform::Node* key = game().find(letter)) game().tap(*key);
    game().advance(0.1f);
  }
  for ([[maybe_unused]] auto _ : state) drawAndFinish();
  state.counters["draw calls"] = platform::Renderer::get().drawCalls();
}
BENCHMARK(BusiestPlayScreen)->Unit(benchmark::kMicrosecond);

// Updating and queueing sprites of one sheet that all move. Drawing what was queued is left out of the
// time and finished before the next frame, so that the rasterizer neither counts nor runs beside it.
void MovingSprites(benchmark::State& state) {
  game();
  auto scene = platform::make<platform::Scene>();
  for (int i = 0; i < state.range(0); ++i) {
    IntrusivePtr<platform::Sprite> sprite = ImageManager::sprite("play-images::star.png");
    sprite->setPosition({static_cast<float>(i % 1000), static_cast<float>(i % 1334)});
    scene->addChild(sprite);
    using namespace platform::actions;
    sprite->runAction(repeatForever(sequence({moveBy(1, {50, 20}), moveBy(1, {-50, -20})})));
  }
  Stage::get().run(scene);
  game().advance(kFrameSeconds);
  platform::Renderer& renderer = platform::Renderer::get();
  const platform::Rect area = Stage::get().view()->visibleArea();
  long made = 0;
  for ([[maybe_unused]] auto _ : state) {
    const long before = allocationsSoFar();
    Stage::get().step(kFrameSeconds);
    scene->visit(renderer, platform::Transform(1));
    state.PauseTiming();
    renderer.beginFrame(area);
    renderer.flush();
    glFinish();
    made += allocationsSoFar() - before;
    state.ResumeTiming();
  }
  state.counters["draw calls"] = renderer.drawCalls();
  // A frame in which only actions move things allocates nothing.
  state.counters["allocations per frame"] =
      benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MovingSprites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Building a round's scene: the scene file, the drawn words and the board.
void BuildRound(benchmark::State& state) {
  game();
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(AppPlayScene::createScene(kEverything));
}
BENCHMARK(BuildRound)->Unit(benchmark::kMillisecond);

// One key press on a fresh round, with the writes that it stores.
void KeyPress(benchmark::State& state) {
  game();
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    Stage::get().run(AppPlayScene::createScene(kEverything));
    game().advance(2);
    auto* round = game().findOf<AppPlayScene>();
    auto* key = dynamic_cast<platform::MenuItem*>(game().find("E"));
    state.ResumeTiming();
    if (round && key) round->chooseLetter(*key);
  }
}
BENCHMARK(KeyPress)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace scarecrow

BENCHMARK_MAIN();
