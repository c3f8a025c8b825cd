/*
 * Draws effect sprites with a real engine and judges effects by the colour of single pixels. The
 * fixture writes small shaders, loads a scene file with an effects section into a new owner, and
 * gives the sprites a plain white picture, so that any other colour comes from an effect. Simple
 * effects paint a sprite in one colour, which shows which of them was drawn last. Lights are
 * compared with the brightness that lit() works out for a distance. Reading a pixel through at()
 * draws a frame first, so changes to the scene show up in the next reading, and the count of drawn
 * frames moves on with each one.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <array>
#include <cmath>

#include "framework/effects/effect_sprite.h"
#include "framework/effects/light_effect.h"
#include "framework/effects/simple_effect.h"
#include "framework/loader/extended_nodes.h"
#include "framework/loader/xml_loader.h"
#include "platform/app/stage.h"
#include "platform/graphics/program_cache.h"
#include "platform/graphics/renderer.h"
#include "platform/input/event_bus.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using testing_support::Pixel;

// The middle of the design area. kBelow lies 400 points lower, so two sprites of 300 points leave
// a gap of 100 between them and neither covers the other's centre.
constexpr Vec2 kCentre{500, 667};
constexpr Vec2 kBelow{500, 267};
constexpr float kSide = 300;

// A PNG file of one colour and alpha, written without compression.
std::string pngFile(int side, std::array<std::uint8_t, 4> rgba) {
  // The checksum that ends each PNG chunk, worked out bit by bit. 0 - (value & 1) is a mask of all
  // ones when the lowest bit is set and 0 otherwise, which spares a branch.
  const auto crc = [](std::string_view bytes) {
    std::uint32_t value = 0xffffffff;
    for (const char byte : bytes) {
      value ^= static_cast<std::uint8_t>(byte);
      for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (0xedb88320 & (0 - (value & 1)));
    }
    return ~value;
  };
  // PNG stores its numbers with the highest byte first, whatever the order of the machine.
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                       static_cast<char>(value >> 8), static_cast<char>(value)};
  };
  // The length counts the data alone, while the checksum covers the type as well.
  const auto chunk = [&](const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc(type + data));
  };

  std::string rows;
  // A row is one filter byte and four bytes for each pixel, so a file of side 1 has 5 bytes of
  // rows.
  for (int y = 0; y < side; ++y) {
    rows += '\0';  // No filter.
    for (int x = 0; x < side; ++x) rows.append(reinterpret_cast<const char*>(rgba.data()), rgba.size());
  }
  // The Adler-32 sum that closes a zlib stream. It is taken over the uncompressed rows, filter
  // bytes included, and starts from 1.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : rows) {
    a = (a + static_cast<std::uint8_t>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  // The rows go into a single stored block, whose length has 16 bits. The side may thus be 127 at
  // most: 127 rows of 509 bytes make 64643, but 128 rows of 513 would make 65664, over the limit
  // of 65535.
  const auto length = static_cast<std::uint16_t>(rows.size());
  // Two bytes of zlib header, one that marks the last block as stored, then the length and its
  // complement. These two have the lowest byte first, unlike the numbers of PNG itself.
  const std::string stored = std::string{'\x78',
                                         '\x01',
                                         '\x01',
                                         static_cast<char>(length),
                                         static_cast<char>(length >> 8),
                                         static_cast<char>(~length),
                                         static_cast<char>(~length >> 8)} +
                             rows + bigEndian(b << 16 | a);
  // Eight bits for each channel, and colour with alpha. This must agree with the four bytes a
  // pixel written above.
  const std::string header = bigEndian(side) + bigEndian(side) + std::string{8, 6, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", stored) + chunk("IEND", "");
}

// Each paints the whole sprite in one colour.
std::string paintShader(const char* colour) {
  return std::string("precision mediump float;\nvarying vec2 v_texCoord;\nvarying vec4 v_color;\n") +
         "void main() { gl_FragColor = vec4(" + colour + "); }\n";
}

// A white sprite of 300 x 300 points, centred on the design area, under effects that a scene file gives.
class Effects : public testing::Test {
 protected:
  Effects() {
    engine.folder().write("shaders/red.frag", paintShader("1.0, 0.0, 0.0, 1.0"));
    engine.folder().write("shaders/green.frag", paintShader("0.0, 1.0, 0.0, 1.0"));
    engine.folder().write("shaders/blue.frag", paintShader("0.0, 0.0, 1.0, 1.0"));
    // Turns the angle into an amount of red that a test can read back: 90 degrees give a quarter
    // of 255, about 64.
    engine.folder().write("shaders/time.frag",
                          "precision highp float;\nuniform float u_timeAngle;\n"
                          "void main() { gl_FragColor = vec4(u_timeAngle / 360.0, 1.0, 0.0, 1.0); }\n");
    engine.show(scene);
  }

  // The file's effect sprites are "s1", in the middle, and "group/s2" below it. Both are white.
  IntrusivePtr<NodeExt_> load(const std::string& effects) {
    auto owner = NodeExt_::create();
    scene->addChild(owner);
    pugi::xml_document document;
    document.load_string((R"(<node><children>
        <node type="effectsprite" name="s1"/><node type="sprite" name="plain"/>
        <node type="node" name="group"><children><node type="effectsprite" name="s2"/></children></node>
      </children><effects>)" +
                          effects + "</effects></node>")
                             .c_str());
    owner->load(document.first_child());
    // The white picture comes only after the load, as the file names none. Effects attached by the
    // load must work with a frame that is set later.
    whiten(sprite(*owner, "s1"), kCentre);
    whiten(sprite(*owner, "group/s2"), kBelow);
    return owner;
  }

  // One effect sprite "s1" of its own size, white, in the middle: what a light falls on, point by point.
  IntrusivePtr<NodeExt_> lightOne(const std::string& effects) {
    auto owner = NodeExt_::create();
    scene->addChild(owner);
    const auto target = EffectSprite::create();
    // The file given to this owner has only effects and no children, so the sprite must be in
    // place under its name before the load looks for the target.
    target->setName("s1");
    owner->addChild(target);
    ownSize(*target, kSide);
    target->setPosition(kCentre);
    pugi::xml_document document;
    document.load_string(("<node><effects>" + effects + "</effects></node>").c_str());
    owner->load(document.first_child());
    return owner;
  }

  // `path` must lead to a node. One of another type, such as "plain", throws std::bad_cast.
  static EffectSprite& sprite(NodeExt& owner, const std::string& path) {
    return dynamic_cast<EffectSprite&>(*owner.getChildByPath(path));
  }

  static void whiten(platform::Sprite& sprite, Vec2 centre) {
    constexpr int kPixels = 16;
    auto texture = make<platform::Texture>(platform::Image{
        kPixels, kPixels, true, std::vector<std::uint8_t>(std::size_t{kPixels} * kPixels * 4, 255)});
    sprite.setFrame(make<platform::SpriteFrame>(texture, Rect{{0, 0}, {kPixels, kPixels}}));
    // 16 pixels are stretched by 300 / 16 = 18.75 to fill 300 points.
    sprite.setScale(kSide / kPixels);
    sprite.setAnchor(Node::kCentre);
    sprite.setPosition(centre);
  }

  // The sprite's own size, unscaled.
  static void ownSize(platform::Sprite& sprite, float side) {
    // One pixel for each point, so that the sprite needs no scaling and a light's lengths are also
    // lengths on the stage.
    auto texture = make<platform::Texture>(
        platform::Image{static_cast<int>(side), static_cast<int>(side), true,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(side * side * 4), 255)});
    sprite.setFrame(make<platform::SpriteFrame>(texture, Rect{{0, 0}, {side, side}}));
    sprite.setScale(1);
  }

  // Each call draws a whole frame, so a test that reads two points has drawn two frames.
  Pixel at(Vec2 world) {
    engine.draw();
    return engine.pixelAt(world);
  }

  testing_support::TestEngine engine;
  IntrusivePtr<platform::Scene> scene = make<platform::Scene>();
};

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

TEST_F(Effects, ASimpleEffectDrawsItsShaderOverTheSprite) {
  const auto owner = load(R"(<simple shader="shaders/green.frag"><target value="s1"/></simple>)");
  EXPECT_EQ(at(kCentre), kGreen);
  // The sprite reaches 150 points from its centre: 140 is still inside, and 160 shows the black
  // behind it.
  EXPECT_EQ(at(kCentre + Vec2(140, 140)), kGreen);
  EXPECT_EQ(at(kCentre + Vec2(160, 0)), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(engine.warnings(), std::vector<std::string>());
}

TEST_F(Effects, AnEffectIsDrawnInOrderAndEqualOrdersAsTheyCame) {
  const auto owner = load("");
  EffectSprite& target = sprite(*owner, "s1");
  const auto red = SimpleEffect::create("shaders/red.frag");
  const auto green = SimpleEffect::create("shaders/green.frag");
  const auto blue = SimpleEffect::create("shaders/blue.frag");
  target.addEffect(*red, 2);
  // Green comes later but has the lower order, so it is drawn first and red covers it.
  target.addEffect(*green, 0);
  EXPECT_EQ(at(kCentre), kRed);
  // Blue shares order 2 with red and was added after it, so it lies on top.
  target.addEffect(*blue, 2);
  EXPECT_EQ(at(kCentre), kBlue);
  target.addEffect(*green, -1);
  EXPECT_EQ(at(kCentre), kBlue);
}

// The targets are read from the `value` attribute, whatever the element is called. A path to a
// plain sprite or to nothing is passed over and does not keep the others from their copies.
TEST_F(Effects, EachTargetGetsItsOwnCopyAndOtherPathsGetNone) {
  const auto owner = load(R"(<simple shader="shaders/red.frag">
                               <target value="s1"/><other value="group/s2"/><t value="plain"/><t value="none"/>
                             </simple>)");
  EXPECT_EQ(at(kCentre), kRed);
  EXPECT_EQ(at(kBelow), kRed);
}

TEST_F(Effects, AShaderThatCannotBeBuiltLeavesTheSpriteAsItIs) {
  engine.folder().write("shaders/broken.frag", "void main() { this is not a shader }");
  // Three ways to fail: the file is missing, its text does not compile, or no shader is named. The
  // sprite stays white in each case, and the cache keeps no state for the two that have a name.
  const auto owner = load(R"(<simple shader="shaders/missing.frag"><t value="s1"/></simple>
                             <simple shader="shaders/broken.frag"><t value="s1"/></simple>
                             <simple><t value="s1"/></simple>)");
  EXPECT_EQ(at(kCentre), kWhite);
  EXPECT_EQ(platform::ProgramCache::get().stateOf("shaders/missing.frag"), nullptr);
  EXPECT_EQ(platform::ProgramCache::get().stateOf("shaders/broken.frag"), nullptr);
}

TEST_F(Effects, EffectsOfOneShaderShareOneProgramState) {
  const auto first = SimpleEffect::create("shaders/red.frag");
  // The file now holds black under the same name. A second effect that read it again would get
  // another state and paint black.
  engine.folder().write("shaders/red.frag", paintShader("0.0, 0.0, 0.0, 1.0"));
  const auto second = SimpleEffect::create("shaders/red.frag");
  ASSERT_NE(first->programState(), nullptr);
  EXPECT_EQ(first->programState(), second->programState());
  // The base class has nothing to copy, so its clone is null.
  EXPECT_EQ(make<Effect>()->clone(), nullptr);

  const auto owner = load("");
  sprite(*owner, "s1").addEffect(*second, 0);
  EXPECT_EQ(at(kCentre), kRed);  // The cached program, not the new text.
}

TEST_F(Effects, TheTimeAngleCountsDrawnFramesAndWrapsAtAFullTurn) {
  const auto owner = load(R"(<simple shader="shaders/time.frag"><t value="s1"/></simple>)");
  auto& stage = platform::Stage::get();
  stage.setFrameInterval(7);  // So that a few frames make a full turn.
  bool wrapped = false;
  for (int frame = 0; frame < 60; ++frame) {
    const Pixel pixel = at(kCentre);
    // at() has already counted the frame it drew, and the shader saw the count from before it,
    // hence the 1 taken off.
    const float time = 7.0f * static_cast<float>(stage.framesDrawn() - 1);
    wrapped = wrapped || time >= 360;
    EXPECT_NEAR(pixel.red, std::fmod(time, 360.0f) / 360 * 255, 1.5f) << time;
    EXPECT_EQ(pixel.green, 255);
  }
  // The last of the 60 frames reaches at least 59 x 7 = 413 degrees, which the shader must see as
  // 53. Without this check the loop could pass without ever testing the wrap.
  EXPECT_TRUE(wrapped);
}

// The light: no normal map, so the sprite is lit as though it were flat. It hangs 50 points over the
// sprite's centre, its light halves at half of its radius of 200 points, and there is no ambient light.
// Lengths are the sprite's own, so the sprite is not scaled here.
constexpr const char* kLight = R"(<light pos="500x667x50" radius="200" bright="1" lightcolor="FFFFFF"
                                        ambientlightcolor="000000"><t value="s1"/></light>)";

// The brightness that the light gives at a distance, from 0 to 255.
float lit(float distance) {
  // The cosine of the angle between the light's direction and the straight-up normal. At 50 points
  // it is 50 / 70.7 = 0.71, the falloff is 0.75, and the result is about 135. Right under the
  // light it is 255, and from 200 points on the maximum holds it at 0.
  const float facing = 50 / std::hypot(distance, 50.0f);
  return 255 * facing * std::max(0.0f, 1 - distance / 200);
}

TEST_F(Effects, ALightShadesBySlantAndDistance) {
  const auto owner = lightOne(kLight);

  for (const float distance : {0.0f, 50.0f, 100.0f, 140.0f}) {
    const Pixel pixel = at(kCentre + Vec2(distance, 0));
    EXPECT_NEAR(pixel.red, lit(distance), 4) << distance;
    EXPECT_EQ(pixel.red, pixel.blue);
    // The same distance straight down must look the same as to the right, within rounding.
    EXPECT_NEAR(at(kCentre - Vec2(0, distance)).green, pixel.green, 3) << distance;
  }
  EXPECT_NEAR(at(kCentre + Vec2(0, 145)).red, at(kCentre + Vec2(0, -145)).red, 3);
  // The corner is about 205 points away, just beyond the radius of 200, though each coordinate
  // alone is within it.
  EXPECT_LT(at(kCentre + Vec2(145, 145)).red, 5);
}

TEST_F(Effects, ALightShadesByItsNormalMap) {
  // Red at 255 is a normal that points fully along x, and 128 stands for about 0 in the other two.
  // The scene file names the map without its ending "_n.png".
  engine.folder().write("maps/leftwards_n.png",
                        pngFile(1, {255, 128, 128, 255}));  // Every point faces right.
  xmlLoader::macros::set("map", "maps/leftwards");
  const auto owner = lightOne(R"(<light normalmap="##map##" pos="500x667x50" radius="200" bright="1"
        lightcolor="FFFFFF" ambientlightcolor="000000"><t value="s1"/></light>)");

  EXPECT_EQ(at(kCentre + Vec2(50, 0)).red, 0);  // The light is behind these points.
  const float slant = 50 / std::hypot(50.0f, 50.0f);
  // Left of the light, the way to it runs 50 across and 50 up, so a normal along x meets it at
  // 0.71. With the falloff of 1 - 50 / 200 = 0.75 this gives about 135.
  EXPECT_NEAR(at(kCentre - Vec2(50, 0)).red, 255 * slant * 0.75f, 4);
  EXPECT_EQ(engine.warnings(), std::vector<std::string>());
}

TEST_F(Effects, ALightsCopiesFollowItsAnimation) {
  const auto owner = lightOne(R"(<light pos="500x667x50" radius="200" bright="1"
        lightcolor="FFFFFF" ambientlightcolor="000000" animation="MoveBy[1,100,0]"><t value="s1"/></light>)");

  EXPECT_NEAR(at(kCentre).red, 255, 4);
  // A little more than the second that the move takes, so the light rests 100 points to the right.
  engine.advance(1.1f);
  EXPECT_NEAR(at(kCentre + Vec2(100, 0)).red, 255, 4);
  // The old place is now 100 points from the light: 255 x 0.45 x 0.5, about 57. Had the sprite's
  // copy stayed behind, it would still be 255.
  EXPECT_NEAR(at(kCentre).red, lit(100), 4);
}

TEST_F(Effects, ARecreatedRendererRebuildsTheirPrograms) {
  const auto owner = load(R"(<simple shader="shaders/green.frag"><t value="s1"/></simple>)");
  EXPECT_EQ(at(kCentre), kGreen);
  // Drawing once before this makes sure that there is a built program to replace. The next frame
  // must come out green without a new load.
  platform::EventBus::get().raise(platform::kRendererRecreatedEvent);
  EXPECT_EQ(at(kCentre), kGreen);
}

TEST_F(Effects, ALightKeepsItsLimits) {
  const IntrusivePtr<LightEffect> light = LightEffect::create();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->cutoffRadius(), 500);
  EXPECT_EQ(light->halfRadius(), 0.5f);

  // Each value goes to both setters. The radius is held at 1 or more, the half radius between 0.01
  // and 0.99, so 0.5 becomes 1 for the one and stays 0.5 for the other. NaN ends at the lower
  // limit of the radius but at the upper limit of the half radius.
  const struct {
    float given;
    float cutoff;
    float half;
  } cases[] = {{0, 1, 0.01f},   {1, 1, 0.99f},  {2.5f, 2.5f, 0.99f},
               {0.5f, 1, 0.5f}, {-3, 1, 0.01f}, {std::nanf(""), 1, 0.99f}};
  for (const auto& [given, cutoff, half] : cases) {
    light->setLightCutoffRadius(given);
    light->setLightHalfRadius(given);
    EXPECT_EQ(light->cutoffRadius(), cutoff) << given;
    EXPECT_EQ(light->halfRadius(), half) << given;
  }
}

TEST_F(Effects, ALightOfAFileWithoutAttributesTakesTheSectionsDefaults) {
  const auto owner = load(R"(<light>stray text<t value="s1"/></light>)");
  std::vector<LightEffect*> lights;
  for (const auto& child : owner->getChildren()) {
    if (auto* const light = dynamic_cast<LightEffect*>(child.get())) lights.push_back(light);
  }
  ASSERT_EQ(lights.size(), 2U);  // The prototype, and the sprite's copy beside it.
  for (const LightEffect* light : lights) {
    // Loading sets the radius even when the attribute is absent, so it is 1 here and not the 500
    // of a light fresh from create().
    EXPECT_EQ(light->cutoffRadius(), 1);
    EXPECT_EQ(light->position(), Vec2(0, 0));
  }
  EXPECT_THAT(lights.front()->getTargetPaths(), testing::ElementsAre("s1"));  // Text names no target.
}

TEST_F(Effects, AutomaticAttachingCanBeTurnedOffAndDoneLater) {
  const auto owner = load(R"(<simple shader="shaders/red.frag"><t value="s1"/></simple>
                             <simple shader="shaders/green.frag" autoapply="false"><t value="s1"/></simple>
                             <simple shader="shaders/blue.frag"><t value="s1"/></simple>)");
  // The second element turns attaching off for itself and for those after it, so blue, which does
  // not ask for this, waits as well.
  EXPECT_EQ(at(kCentre), kRed);
  owner->applyAllLoadedEffects();
  EXPECT_EQ(at(kCentre), kBlue);  // Green at order 0, after red, then blue at order 1.
  owner->applyAllLoadedEffects();
  EXPECT_EQ(at(kCentre), kBlue);

  const auto other =
      load(R"(<nothing autoapply="false"/><simple shader="shaders/green.frag"><t value="s1"/></simple>)");
  // Both owners have a white sprite at the same centre. Hiding the first leaves only the second
  // one's in view.
  owner->setVisible(false);
  EXPECT_EQ(at(kCentre), kWhite);  // An element of another name creates nothing, but holds back the rest.
  other->applyAllLoadedEffects();
  EXPECT_EQ(at(kCentre), kGreen);
}

TEST_F(Effects, AnEffectSpriteComesFromAFileOrAFrameOrNothing) {
  EXPECT_EQ(EffectSprite::createWithFilename("missing.png"), nullptr);
  EXPECT_EQ(EffectSprite::createWithSpriteFrame(nullptr), nullptr);
  // The counterpart to the failures: a picture that exists among the engine's resources gives a
  // sprite.
  EXPECT_NE(EffectSprite::createWithFilename("scenes/loading/progressBar1.png"), nullptr);
}

}  // namespace
}  // namespace scarecrow
