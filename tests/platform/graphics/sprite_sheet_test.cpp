#include "platform/graphics/sprite_sheet.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Pixel;
using testing_support::TestEngine;

// A picture of two columns and three rows, upright from (3, 0), and turned a quarter clockwise at (0, 0).
const Picture kTexture = {
    {kYellow, kBlue, kRed, kRed, kGreen},
    {kCyan, kOpaqueWhite, kGreen, kBlue, kOpaqueWhite},
    {kClear, kClear, kClear, kYellow, kCyan},
};
const Picture kUpright = {{kRed, kGreen}, {kBlue, kOpaqueWhite}, {kYellow, kCyan}};

std::string frameEntry(const std::string& name, const std::string& values) {
  return "<key>" + name + "</key><dict>" + values + "</dict>";
}

std::string integer(const std::string& key, int value) {
  return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
}

const std::string kSheet =
    R"(<?xml version="1.0"?><plist version="1.0"><dict>
    <key>texture</key><string>pictures.png</string><key>frames</key><dict>)" +
    frameEntry("upright.png", integer("x", 3) + integer("width", 2) + integer("height", 3)) +
    frameEntry("turned.png", integer("width", 2) + integer("height", 3) + "<key>rotated</key><true/>") +
    frameEntry("trimmed.png", integer("x", 3) + integer("width", 2) + integer("height", 3) +
                                  integer("sourceWidth", 4) + integer("sourceHeight", 5) +
                                  integer("trimLeft", 1) + integer("trimTop", 1)) +
    frameEntry("turnedTrimmed.png", integer("width", 2) + integer("height", 3) + "<key>rotated</key><true/>" +
                                        integer("sourceWidth", 4) + integer("sourceHeight", 3) +
                                        integer("trimLeft", 2)) +
    "</dict></dict></plist>";

constexpr float kScale = 50;
constexpr Vec2 kCorner{300, 300};

struct SpriteSheets : testing::Test {
  SpriteSheets() {
    engine.folder().write("sheets/pictures.png", pngOf(kTexture));
    engine.folder().write("sheets/pictures.plist", kSheet);
    engine.show(scene);
  }

  IntrusivePtr<Sprite> show(const IntrusivePtr<SpriteFrame>& frame) {
    auto sprite = make<Sprite>(frame);
    sprite->setAnchor({0, 0});
    sprite->setPosition(kCorner);
    sprite->setScale(kScale);
    scene->addChild(sprite);
    engine.draw();
    return sprite;
  }

  // Of the cell of a sprite drawn by `show`, in its own points.
  Pixel cellAt(Vec2 cell) const { return engine.pixelAt(kCorner + (cell + 0.5f) * kScale); }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
};

TEST_F(SpriteSheets, FramesComeUprightWhetherTurnedOrTrimmedInTheTexture) {
  const SpriteSheet sheet = loadSpriteSheet("sheets/pictures.plist");
  const struct {
    const char* name;
    Size untrimmedSize;
    Vec2 trimOrigin;
  } cases[] = {
      {"upright.png", {2, 3}, {0, 0}},
      {"turned.png", {2, 3}, {0, 0}},
      {"trimmed.png", {4, 5}, {1, 1}},
      {"turnedTrimmed.png", {4, 3}, {2, 0}},
  };
  for (const auto& [name, untrimmedSize, trimOrigin] : cases) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(sheet.contains(name));
    const auto sprite = show(sheet.at(name));
    EXPECT_EQ(sprite->contentSize(), untrimmedSize);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
        const Vec2 cell = trimOrigin + Vec2(column, 2 - row);
        EXPECT_PRED3(near, cellAt(cell), kUpright[row][column], 6);
      }
    }
    if (trimOrigin != Vec2(0, 0)) {
      EXPECT_EQ(cellAt({0, 0}), kOpaqueBlack);
    }
    sprite->removeFromParent();
  }
}

TEST_F(SpriteSheets, ATextureRectShowsThatPartOfTheTexture) {
  const auto sprite = show(loadSpriteSheet("sheets/pictures.plist").at("upright.png"));
  sprite->setTextureRect({{4, 1}, {1, 2}});
  EXPECT_EQ(sprite->contentSize(), (Size{1, 2}));
  engine.draw();
  EXPECT_PRED3(near, cellAt({0, 1}), kOpaqueWhite, 6);
  EXPECT_PRED3(near, cellAt({0, 0}), kCyan, 6);
  EXPECT_EQ(cellAt({1, 0}), kOpaqueBlack);
}

TEST_F(SpriteSheets, AreEmptyAndReportedWhenTheListOrItsTextureIsMissingOrDamaged) {
  engine.folder().write("sheets/noTexture.plist", R"(<plist><dict><key>texture</key><string>gone.png</string>
      <key>frames</key><dict><key>a.png</key><dict/></dict></dict></plist>)");
  engine.folder().write("sheets/damaged.plist", kSheet.substr(0, kSheet.size() / 2));
  engine.folder().write("sheets/badTexture.png", pngOf(kTexture).substr(0, 60));
  engine.folder().write("sheets/badTexture.plist",
                        R"(<plist><dict><key>texture</key><string>badTexture.png</string></dict></plist>)");
  for (const char* path : {"sheets/missing.plist", "sheets/noTexture.plist", "sheets/damaged.plist",
                           "sheets/badTexture.plist"}) {
    SCOPED_TRACE(path);
    engine.clearWarnings();
    EXPECT_THAT(loadSpriteSheet(path), testing::IsEmpty());
    EXPECT_THAT(engine.warnings(), ElementsAre(HasSubstr(path)));
  }
}

}  // namespace
}  // namespace platform
