#include "platform/graphics/texture_cache.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/graphics/program_cache.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestEngine;

struct Textures : testing::Test {
  Textures() {
    engine.folder().write("good.png", pngOf({{kRed, kGreen}}));
    engine.show(scene);
  }

  // The worker decodes in its own time, which the clock waits for at rest.
  void stepUntilLoaded() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (cache.isLoading() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
      engine.step(0);
    }
    ASSERT_FALSE(cache.isLoading());
  }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
  TextureCache& cache = TextureCache::get();
};

TEST_F(Textures, AMissingOrDamagedImageGivesNothingAndNeverACrash) {
  const std::string png = pngOf({{kRed, kGreen}});
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.png", ""},
      {"text.png", "not a picture"},
      {"truncated.png", png.substr(0, png.size() / 2)},
      {"headless.png", png.substr(8)},
      {"folder.png/inside", "a folder of that name"},
  };
  for (const auto& [name, bytes] : cases) engine.folder().write(name, bytes);

  for (const char* path :
       {"missing.png", "empty.png", "text.png", "truncated.png", "headless.png", "folder.png"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(cache.load(path), nullptr);
    EXPECT_FALSE(SpriteFrame::fromFile(path));
    const auto sprite = make<Sprite>(SpriteFrame::fromFile(path));
    scene->addChild(sprite);
    engine.draw();
    EXPECT_EQ(engine.drawCalls(), 0);
    sprite->removeFromParent();

    Texture* loaded = cache.load("good.png");
    cache.loadAsync(path, [&](Texture* texture) { loaded = texture; });
    stepUntilLoaded();
    EXPECT_EQ(loaded, nullptr);
  }
  EXPECT_EQ(cache.size(), 1U);
}

// A damaged install may hold an image far larger than any of the game's, which a load on a worker names too.
TEST_F(Textures, AnImageTooLargeToReadIsNamedAndGivesNothing) {
  std::filesystem::resize_file(engine.folder().write("huge.png", ""), std::uintmax_t{40} << 30);
  Texture* loaded = cache.load("good.png");
  cache.loadAsync("huge.png", [&](Texture* texture) { loaded = texture; });
  stepUntilLoaded();
  EXPECT_EQ(loaded, nullptr);
  EXPECT_THAT(engine.warnings(), ElementsAre(testing::HasSubstr("huge.png is too large")));
}

TEST_F(Textures, LoadOnAWorkerAndCompleteOnTheMainLoopOrAtOnceWhenThereIsNothingToDecode) {
  std::vector<std::string> completions;
  const auto note = [&](const std::string& name) {
    return
        [&completions, name](Texture* texture) { completions.push_back(name + (texture ? "" : " (none)")); };
  };
  cache.loadAsync("good.png", note("good"));
  EXPECT_THAT(completions, IsEmpty());
  EXPECT_TRUE(cache.isLoading());
  stepUntilLoaded();
  EXPECT_THAT(completions, ElementsAre("good"));

  cache.loadAsync("good.png", note("cached"));
  cache.loadAsync("missing.png", note("missing"));
  EXPECT_THAT(completions, ElementsAre("good", "cached", "missing (none)"));
  Texture* const texture = cache.load("good.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->contentSize(), (Size{2, 1}));
}

TEST_F(Textures, TheUnusedAreDroppedAndTheUsedKept) {
  engine.folder().write("other.png", pngOf({{kBlue}}));
  const IntrusivePtr<Texture> held = cache.load("good.png");
  cache.load("other.png");
  cache.removeUnused();
  EXPECT_EQ(cache.size(), 1U);
  EXPECT_EQ(cache.load("good.png"), held.get());
}

TEST_F(Textures, AShaderThatDoesNotBuildGivesNothing) {
  constexpr std::string_view kRedFragment = "void main() { gl_FragColor = vec4(1.0, 0.0, 0.0, 1.0); }";
  ProgramCache& programs = ProgramCache::get();
  EXPECT_NE(programs.add("red", Program::kBuiltInVertexShader, kRedFragment), nullptr);
  for (const std::string_view fragment :
       {std::string_view(), std::string_view("void main() {"), std::string_view("garbage \x01\xFF")}) {
    SCOPED_TRACE(fragment);
    EXPECT_FALSE(Program::build(Program::kBuiltInVertexShader, fragment));
    EXPECT_EQ(programs.add("broken", Program::kBuiltInVertexShader, fragment), nullptr);
    EXPECT_EQ(programs.stateOf("broken"), nullptr);
  }
  EXPECT_NE(programs.stateOf("red"), nullptr);
}

}  // namespace
}  // namespace platform
