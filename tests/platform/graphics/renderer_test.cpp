#include "platform/graphics/renderer.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include "platform/app/view.h"
#include "platform/graphics/sprite_sheet.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing_support::Pixel;
using testing_support::TestEngine;

constexpr Rect kWholeArea{{0, 0}, {1000, 1334}};

// Draws its children inside a window of the design area, as a clipped layer does.
class Clip : public Node {
 public:
  explicit Clip(const Rect& window) : window_(window) {}

  void visit(Renderer& renderer, const Transform& parentTransform) override {
    renderer.addCommand([this] { View::get().setScissor(window_); }, globalZOrder());
    Node::visit(renderer, parentTransform);
    renderer.addCommand([] { View::get().setScissor(std::nullopt); }, globalZOrder());
  }

 private:
  Rect window_;
};

struct Rendering : testing::Test {
  Rendering() { engine.show(scene); }

  Pixel drawnAt(Vec2 point) {
    engine.draw();
    return engine.pixelAt(point);
  }

  IntrusivePtr<Sprite> spriteOf(const std::string& name, const Picture& picture) {
    engine.folder().write(name, pngOf(picture));
    return make<Sprite>(SpriteFrame::fromFile(name));
  }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
};

TEST_F(Rendering, GlobalZOrderDrawsAheadOfTheTreeWhereverTheNodeIs) {
  const auto low = square({{300, 300}, {400, 400}}, {1, 0, 0, 1});
  const auto raised = square({{300, 300}, {200, 200}}, {0, 1, 0, 1});
  const auto sunk = square({{300, 300}, {500, 100}}, {1, 1, 0, 1});
  raised->setGlobalZOrder(1);
  sunk->setGlobalZOrder(-1);
  low->addChild(raised, -5);
  scene->addChild(low);
  scene->addChild(sunk, 10);
  scene->addChild(square({{400, 300}, {300, 300}}, {0, 0, 1, 1}), 5);

  EXPECT_EQ(drawnAt({350, 450}), kGreen);
  EXPECT_EQ(drawnAt({450, 450}), kGreen);
  EXPECT_EQ(drawnAt({350, 350}), kGreen);
  EXPECT_EQ(drawnAt({550, 450}), kBlue);
  EXPECT_EQ(drawnAt({350, 600}), kRed);
  EXPECT_EQ(drawnAt({750, 350}), kYellow);
  EXPECT_EQ(drawnAt({650, 350}), kBlue);
  EXPECT_EQ(drawnAt({350, 650}), kRed);
}

TEST_F(Rendering, TexturesArePremultipliedAndEachSpriteBlendsItsOwnWay) {
  const struct {
    const char* name;
    Pixel texel;
    Blend blend;
    Pixel expected;
  } cases[] = {
      {"opaque", kGreen, kPremultipliedBlend, kGreen},
      {"half", {0, 255, 0, 128}, kPremultipliedBlend, {127, 128, 0, 255}},
      {"clear", {0, 255, 0, 0}, kPremultipliedBlend, kRed},
      {"additive", kGreen, kAdditiveBlend, kYellow},
      {"unblended", {0, 255, 0, 0}, kNoBlend, kClear},
  };
  scene->addChild(square(kWholeArea, {1, 0, 0, 1}));
  for (const auto& [name, texel, blend, expected] : cases) {
    SCOPED_TRACE(name);
    const auto sprite = spriteOf(std::string(name) + ".png", {{texel}});
    sprite->setPosition({500, 600});
    sprite->setScale(100);
    sprite->setBlend(blend);
    scene->addChild(sprite);
    EXPECT_PRED3(near, drawnAt({500, 600}), expected, 2);
    sprite->removeFromParent();
  }
}

TEST_F(Rendering, AScissorFromACustomCommandClipsWhatIsDrawnBetween) {
  const auto clip = make<Clip>(Rect{{300, 400}, {200, 100}});
  clip->addChild(square({{200, 300}, {400, 300}}, {0, 1, 0, 1}));
  scene->addChild(square(kWholeArea, {1, 0, 0, 1}));
  scene->addChild(clip);
  scene->addChild(square({{600, 400}, {100, 100}}, {0, 0, 1, 1}));

  const struct {
    Vec2 point;
    Pixel expected;
  } cases[] = {
      {{301, 401}, kGreen}, {{499, 499}, kGreen}, {{299, 450}, kRed},  {{501, 450}, kRed},
      {{400, 399}, kRed},   {{400, 501}, kRed},   {{650, 450}, kBlue},
  };
  for (const auto& [point, expected] : cases) {
    SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
    EXPECT_EQ(drawnAt(point), expected);
  }
  EXPECT_FALSE(View::get().scissor());
}

TEST_F(Rendering, AThousandSpritesOfOneSheetCostOneDrawCall) {
  const SpriteSheet sheet = loadSpriteSheet("sheets/common-images.plist");
  ASSERT_GT(sheet.size(), 1U);
  auto frame = sheet.begin();
  for (int i = 0; i < 1000; ++i, ++frame) {
    if (frame == sheet.end()) frame = sheet.begin();
    const auto sprite = make<Sprite>(frame->second);
    sprite->setPosition({static_cast<float>(125 + i % 750), static_cast<float>(i)});
    sprite->setRotation(static_cast<float>(i));
    sprite->setOpacity(static_cast<std::uint8_t>(i % 256));
    sprite->setColor({static_cast<std::uint8_t>(i % 7 * 30), 255, 255});
    scene->addChild(sprite, i % 5);
  }
  engine.draw();
  EXPECT_EQ(engine.drawCalls(), 1);

  // What breaks the batch is another texture in between.
  const auto label = Label::create("fonts/bebas.fnt", "1000");
  ASSERT_TRUE(label);
  scene->addChild(label, 2);
  engine.draw();
  EXPECT_EQ(engine.drawCalls(), 3);
}

GLint boundName(GLenum binding) {
  GLint name = 0;
  glGetIntegerv(binding, &name);
  return name;
}

// Here the old context lives on, so that what is used or deleted of it after its loss shows.
TEST_F(Rendering, AfterTheContextIsLostPicturesAreMadeAnewAndNothingOfTheOldOneIsDeleted) {
  const auto sprite = spriteOf("picture.png", {{kRed}});
  sprite->setPosition({500, 600});
  sprite->setScale(100);
  scene->addChild(sprite);
  EXPECT_EQ(drawnAt({500, 600}), kRed);
  const auto lostTexture = static_cast<GLuint>(boundName(GL_TEXTURE_BINDING_2D));
  const auto lostProgram = static_cast<GLuint>(boundName(GL_CURRENT_PROGRAM));

  engine.folder().write("picture.png", pngOf({{kGreen}}));
  Renderer::get().contextRecreated();
  EXPECT_EQ(drawnAt({500, 600}), kGreen) << "the texture was not read again from its file";
  EXPECT_NE(boundName(GL_TEXTURE_BINDING_2D), static_cast<GLint>(lostTexture));
  EXPECT_NE(boundName(GL_CURRENT_PROGRAM), static_cast<GLint>(lostProgram));
  EXPECT_TRUE(glIsTexture(lostTexture)) << "a texture of the lost context was deleted";
  EXPECT_TRUE(glIsProgram(lostProgram)) << "a program of the lost context was deleted";
}

}  // namespace
}  // namespace platform
