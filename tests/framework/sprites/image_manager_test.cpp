/*
 * Checks how atlases are loaded under a name, looked up by "name::frame", unloaded and reserved
 * for a later unload, and how sprites are made from frames or image files. The tests work on the
 * one shared manager and compare texture pointers with those of the texture cache, to show which
 * atlas a frame came from. Loading is remembered by file and unloading goes by name, so the order
 * of the two decides what a later load does.
 */
#include "framework/sprites/image_manager.h"

#include <gmock/gmock.h>

#include "framework/core/on_stage.h"
#include "framework/sprites/atlas_files.h"
#include "platform/graphics/texture_cache.h"

namespace scarecrow {
namespace {

using platform::TextureCache;

class Atlases : public OnStage {
 protected:
  // Both files have a shared.png but name different textures, so its texture tells which atlas
  // supplied it.
  Atlases() {
    write("sheets/a.plist", atlasFile("common-images.png", {"one.png", "shared.png"}));
    write("sheets/b.plist", atlasFile("play-images.png", {"shared.png", "three.png"}));
  }

  static ImageManager& atlases() { return *ImageManager::shared(); }
  static bool has(const std::string& key) { return atlases().spriteFrame(key) != nullptr; }
};

TEST_F(Atlases, KeepTheFramesOfEachAtlasUnderItsName) {
  atlases().load_plist("sheets/a.plist", "images");
  atlases().load_plist("sheets/b.plist", "images2");
  EXPECT_TRUE(has("images::one.png"));
  EXPECT_TRUE(has("images2::shared.png"));
  EXPECT_FALSE(has("one.png"));
  EXPECT_FALSE(has("images::three.png"));
  EXPECT_EQ(&atlases().spriteFrame("images::one.png")->texture(),
            atlases().textureForPLIST("sheets/a.plist"));
  // The texture is named without a folder in the file and is found beside it, in sheets/.
  EXPECT_EQ(atlases().textureForPLIST("sheets/a.plist"),
            TextureCache::get().load("sheets/common-images.png"));

  atlases().unload_plist("images");
  EXPECT_FALSE(has("images::one.png"));
  EXPECT_TRUE(has("images2::shared.png"));  // The "::" is part of the name.
  EXPECT_EQ(atlases().textureForPLIST("sheets/a.plist"), nullptr);
  EXPECT_EQ(warningsWith("texture for plist[sheets/a.plist] not found"), 1);

  // Unloading also forgets that the file was loaded; otherwise this load would be skipped as a
  // repeat.
  atlases().load_plist("sheets/a.plist", "images");
  EXPECT_TRUE(has("images::one.png"));
  atlases().unload_plist("nothing");

  // Each frame dropped is reported on the console log.
  using platform::LogLevel;
  // The log may hold other lines, and the order of these two does not matter.
  EXPECT_THAT(engine.log(), testing::IsSupersetOf(
                                {std::pair(LogLevel::kInfo, std::string("unload: [images::one.png]")),
                                 std::pair(LogLevel::kInfo, std::string("unload: [images::shared.png]"))}));
}

TEST_F(Atlases, LoadEachFileOnceWhateverNameItIsGivenLater) {
  atlases().load_plist("sheets/a.plist", "A");
  atlases().load_plist("sheets/a.plist", "B");
  EXPECT_TRUE(has("A::one.png"));
  EXPECT_FALSE(has("B::one.png"));

  // With an empty name, the path of the file becomes the name.
  atlases().load_plist("sheets/b.plist", "");
  EXPECT_TRUE(has("sheets/b.plist::three.png"));
}

TEST_F(Atlases, KeepTheFirstOfTwoFramesUnderOneKey) {
  atlases().load_plist("sheets/a.plist", "images");
  atlases().load_plist("sheets/b.plist", "images");
  // The second atlas still adds the keys that are new, so three.png arrives while shared.png stays
  // that of the first.
  EXPECT_EQ(&atlases().spriteFrame("images::shared.png")->texture(),
            atlases().textureForPLIST("sheets/a.plist"));
  EXPECT_TRUE(has("images::three.png"));
}

TEST_F(Atlases, ThatCannotBeReadAreTriedAgain) {
  // A failed load is not remembered as done, so the same call works once the file exists.
  atlases().load_plist("sheets/late.plist", "late");
  EXPECT_FALSE(has("late::one.png"));
  write("sheets/late.plist", atlasFile("common-images.png", {"one.png"}));
  atlases().load_plist("sheets/late.plist", "late");
  EXPECT_TRUE(has("late::one.png"));
}

TEST_F(Atlases, ReservedAreDroppedByTheNextLoadingScreenWithTheUnusedTextures) {
  atlases().load_plist("sheets/a.plist", "images");
  atlases().load_plist("sheets/b.plist", "other");
  atlases().addUnloadPlist("images");
  // Reserving a name twice has the same effect as once.
  atlases().addUnloadPlist("images");

  platform::Texture* const loose = ImageManager::texture("scenes/loading/progressBar1.png");
  ASSERT_TRUE(loose);
  // Counted after the loose texture is loaded, so that its removal shows. The pointer must not be
  // used after the unload below.
  const std::size_t textures = TextureCache::get().size();
  atlases().unloadReservedPlists();
  EXPECT_FALSE(has("images::one.png"));
  EXPECT_TRUE(has("other::three.png"));
  EXPECT_EQ(TextureCache::get().size(), textures - 2);  // The loose texture, and the first atlas's.

  atlases().load_plist("sheets/a.plist", "images");
  EXPECT_TRUE(has("images::one.png"));
  // The first call used up the reservation, so the atlas loaded again under that name survives
  // this one.
  atlases().unloadReservedPlists();  // Reserved no longer.
  EXPECT_TRUE(has("images::one.png"));
}

TEST_F(Atlases, MakeSpritesFromFramesOrFiles) {
  atlases().load_plist("sheets/a.plist", "images");
  const auto framed = ImageManager::sprite("images::one.png");
  ASSERT_TRUE(framed);
  EXPECT_EQ(framed->frame(), atlases().spriteFrame("images::one.png"));
  const auto filed = ImageManager::sprite("scenes/loading/progressBar1.png");
  ASSERT_TRUE(filed);
  EXPECT_EQ(&filed->frame()->texture(), ImageManager::texture("scenes/loading/progressBar1.png"));

  EXPECT_FALSE(ImageManager::sprite("images::none.png"));
  EXPECT_EQ(warningsWith("Sprite with resource [images::none.png] not created."), 1);
  EXPECT_EQ(ImageManager::texture("none.png"), nullptr);

  // A copy does not take the loaded frames with it.
  const ImageManager copy = atlases();
  EXPECT_EQ(copy.spriteFrame("images::one.png"), nullptr);
}

}  // namespace
}  // namespace scarecrow
