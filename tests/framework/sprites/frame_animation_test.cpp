/*
 * Checks how animations are built from frame names, index ranges and bracketed descriptions, and
 * how one plays through the action language. The fixture writes one atlas and loads it as "anim",
 * so a test reaches a frame as "anim::" plus its key. Results hold frame pointers, which namesOf
 * turns back into atlas names by comparing them with atlasFrames, so expectations can be plain
 * lists of names. A description keeps its first result until the process state is forgotten, so
 * the order of calls within a test matters.
 */
#include "framework/sprites/frame_animation.h"

#include <gmock/gmock.h>

#include "framework/core/on_stage.h"
#include "framework/loader/xml_loader.h"
#include "framework/sprites/atlas_files.h"
#include "framework/sprites/image_manager.h"
#include "platform/core/process_state.h"
#include "platform/scene/sprite.h"

namespace scarecrow {
namespace {

using platform::Animation;
using platform::SpriteFrame;

constexpr const char* kFile = "scenes/loading/progressBar1.png";

class FrameAnimations : public OnStage {
 protected:
  FrameAnimations() {
    // "x" and "frames:a.png" look like parts of a description but are plain keys here, so that the
    // parser can be tested on them.
    std::vector<std::string> names{"x", "frames:a.png", "a.png", "b.png", "a.b01.png", "f0.png", "f-01.png"};
    for (int i = 1; i <= 10; ++i) names.push_back("f" + std::to_string(i) + ".png");
    // Padded names beside the unpadded ones show which width was chosen. Both loops give f10.png,
    // so that key is in the file twice.
    for (int i = 1; i <= 12; ++i) names.push_back((i < 10 ? "f0" : "f") + std::to_string(i) + ".png");
    names.emplace_back("f001.png");
    write("sheets/anim.plist", atlasFile("common-images.png", names));
    ImageManager::shared()->load_plist("sheets/anim.plist", "anim");
  }

  static SpriteFrame* frame(const std::string& name) {
    return ImageManager::shared()->spriteFrame("anim::" + name);
  }

  // The frames of a description, by their names in the atlas; "file" for one that came from an image file.
  static std::vector<std::string> namesOf(const Animation& animation) {
    // A frame is recognised by its pointer, so this works only while the atlas is loaded; without
    // it each frame would be called "file".
    std::vector<std::string> names;
    for (const auto& shown : animation.frames) {
      std::string name = "file";
      for (const auto& [key, known] : atlasFrames()) {
        if (known == shown.get()) name = key;
      }
      names.push_back(name);
    }
    return names;
  }

  // Only the names listed here can be recognised. A test that expects another one, such as f7.png,
  // has to add it, or namesOf reports "file".
  static std::vector<std::pair<std::string, SpriteFrame*>> atlasFrames() {
    std::vector<std::pair<std::string, SpriteFrame*>> frames;
    for (const char* name :
         {"x", "frames:a.png", "a.png", "b.png", "a.b01.png", "f0.png", "f-01.png", "f1.png", "f2.png",
          "f3.png", "f4.png", "f5.png", "f01.png", "f02.png", "f03.png", "f10.png", "f12.png", "f001.png"}) {
      frames.emplace_back(name, frame(name));
    }
    return frames;
  }
};

TEST_F(FrameAnimations, TakeFramesFromTheAtlasesOrFromImageFiles) {
  // The missing file is left out before the time is shared: 1.5 seconds over the three frames
  // found is 0.5 each.
  const Animation animation = createAnimation({"anim::a.png", "nothere.png", kFile, "anim::b.png"}, 1.5f);
  EXPECT_EQ(namesOf(animation), (std::vector<std::string>{"a.png", "file", "b.png"}));
  EXPECT_FLOAT_EQ(animation.secondsPerFrame, 0.5f);
  EXPECT_EQ(&animation.frames[1]->texture(), ImageManager::texture(kFile));

  EXPECT_EQ(namesOf(createAnimation("anim::", {"a", "b"}, ".png", 2)),
            (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_TRUE(createAnimation({"nothere.png"}, 1).frames.empty());
}

TEST_F(FrameAnimations, CountIndexesUpOrDownWithZerosToTheWiderBound) {
  EXPECT_EQ(namesOf(createAnimation("anim::f", 5, 3, ".png", 3)),
            (std::vector<std::string>{"f5.png", "f4.png", "f3.png"}));
  // The bound 10 has two digits, so 1 becomes 01, although the atlas has f1.png too.
  EXPECT_EQ(namesOf(createAnimation("anim::f", 1, 10, ".png", 1)).front(), "f01.png");
  EXPECT_EQ(namesOf(createAnimation("anim::f", 2, 2, ".png", 1)), std::vector<std::string>{"f2.png"});

  // The sign counts towards the width: -10 is three characters wide, and the zeros go in front of
  // the sign of -1.
  EXPECT_EQ(formatFrameIndex(-10, 5, -1), "0-1");
  EXPECT_EQ(formatFrameIndex(1, 100, 7), "007");
  EXPECT_EQ(formatFrameIndex(9, 1, 3), "3");
}

TEST_F(FrameAnimations, ReadTheFramesAndIndexesOfADescription) {
  // An item "frames:" counts as a keyword only in its place at the front; after x it is part of a
  // name. An index goes before the last dot, text that is no number reads as 0, and 001 widens its
  // neighbours to three digits. Here -01 keeps its sign in front, unlike in formatFrameIndex.
  const struct {
    const char* description;
    std::vector<std::string> names;
  } cases[] = {
      {"[frames:anim::a.png,nothere.png,anim::b.png]", {"a.png", "b.png"}},
      {"frames:anim::a.png,anim::b.png", {"a.png", "b.png"}},
      {"[folder:anim::,frames:a.png,b.png]", {"a.png", "b.png"}},
      {"[folder:anim::,x,frames:a.png]", {"x", "frames:a.png"}},
      {"[folder:anim::,indexes:f.png,3:1]", {"f3.png", "f2.png", "f1.png"}},
      {"[folder:anim::,indexes:f.png,01:3]", {"f01.png", "f02.png", "f03.png"}},
      {"[folder:anim::,indexes:f.png,1,x,001]", {"f001.png", "f000.png", "f001.png"}},
      {"[folder:anim::,indexes:f.png,-1]", {"f-1.png"}},
      {"[folder:anim::,indexes:f.png,-01]", {"f-01.png"}},
      {"[folder:anim::,indexes:a.b.png,1:1,01]", {"a.b01.png", "a.b01.png"}},
      {"[folder:anim::,indexes:f.png,x:2]", {"f0.png", "f1.png", "f2.png"}},
      {"[folder:anim::,indexes:f.png,none:2]", {}},  // Four digits wide.
      {"[unknown]", {}},
  };
  for (const auto& [description, names] : cases) {
    std::vector<std::string> expected;
    for (const std::string& name : names) {
      // Names the atlas lacks, such as f000.png and f-1.png, are left out of the animation too, so
      // the row for -1 expects no frames.
      if (frame(name)) expected.push_back(name);
    }
    const auto animation = animationFromDescription(description, 1);
    ASSERT_TRUE(animation) << description;
    EXPECT_EQ(namesOf(*animation), expected) << description;
  }
  // The indexes form keeps only frames of the atlases, the frames form takes files too.
  EXPECT_EQ(animationFromDescription(std::string("[frames:") + kFile + "]", 1)->frames.size(), 1u);
  // The parts make up the same path as kFile, which the frames form has just accepted.
  EXPECT_EQ(animationFromDescription("[folder:scenes/loading/,indexes:progressBar.png,1]", 1)->frames.size(),
            0u);
  EXPECT_EQ(namesOf(*animationFromDescription("[folder:anim::,indexes:f.png,1:10]", 1)).back(), "f10.png");
}

TEST_F(FrameAnimations, KeepTheDurationOfTheirFirstUse) {
  EXPECT_FLOAT_EQ(animationFromDescription("[frames:anim::a.png,anim::b.png]", 1)->secondsPerFrame, 0.5f);
  // Read afresh, 3 seconds over two frames would give 1.5.
  EXPECT_FLOAT_EQ(animationFromDescription("[frames:anim::a.png,anim::b.png]", 3)->secondsPerFrame, 0.5f);

  // And their frames, after their atlas is gone.
  ImageManager::shared()->unload_plist("anim");
  // Only the count is checked, as namesOf could no longer find the names. The next description is
  // new to this test, so it is read now and finds nothing.
  EXPECT_EQ(animationFromDescription("[frames:anim::a.png,anim::b.png]", 3)->frames.size(), 2u);
  EXPECT_EQ(animationFromDescription("[frames:anim::a.png]", 3)->frames.size(), 0u);
}

TEST_F(FrameAnimations, AreReadAnewOnceTheProcessStateIsForgotten) {
  EXPECT_FLOAT_EQ(animationFromDescription("[frames:anim::a.png,anim::b.png]", 1)->secondsPerFrame, 0.5f);
  platform::ProcessState::forgetAll();
  EXPECT_EQ(ImageManager::shared()->spriteFrame("anim::a.png"), nullptr);
  // Forgetting the state dropped the atlas as well, so it must be loaded again before the
  // description is read.
  ImageManager::shared()->load_plist("sheets/anim.plist", "anim");
  EXPECT_FLOAT_EQ(animationFromDescription("[frames:anim::a.png,anim::b.png]", 3)->secondsPerFrame, 1.5f);
}

TEST_F(FrameAnimations, ThatAreMalformedGiveNoneAndNoAction) {
  // In turn: nothing after the folder, no file name, a name without a dot, and two indexes of
  // eight characters, the sign included. Seven characters are still accepted below.
  for (const char* description : {"[folder:anim::]", "[indexes:]", "[folder:anim::,indexes:f,1:3]",
                                  "[indexes:f.png,12345678]", "[indexes:f.png,-1234567]"}) {
    EXPECT_FALSE(animationFromDescription(description, 1)) << description;
    EXPECT_FALSE(xmlLoader::load_action(std::string("Animate[1,") + description + "]")) << description;
  }
  EXPECT_TRUE(animationFromDescription("[indexes:f.png,1234567]", 1));
  EXPECT_EQ(engine.warnings().size(), 0u);
}

TEST_F(FrameAnimations, OfMillionsOfFramesSkipTheRangeWithOneLine) {
  const auto animation = animationFromDescription("[folder:anim::,indexes:f.png,1:2,1:5000000,3]", 1);
  ASSERT_TRUE(animation);
  // The skipped range leaves its neighbours in place, and its seven digits do not widen their
  // names.
  EXPECT_EQ(namesOf(*animation), (std::vector<std::string>{"f1.png", "f2.png", "f3.png"}));
  EXPECT_TRUE(createAnimation("anim::f", 0, 2'000'000'000, ".png", 1).frames.empty());
  // The whole range of int, whose length does not fit an int itself.
  EXPECT_TRUE(createAnimation("anim::f", -2'147'483'647 - 1, 2'147'483'647, ".png", 1).frames.empty());
  // One line from the description and one from each direct call. The action below comes after the
  // count, so it does not add to it.
  EXPECT_EQ(warningsWith("too many frames"), 3);
  EXPECT_TRUE(xmlLoader::load_action("Animate[1,[folder:anim::,indexes:f.png,-2000000000:2000000000]]"));
}

TEST_F(FrameAnimations, PlayOnASpriteThroughTheActionLanguage) {
  const auto sprite = make<platform::Sprite>();
  // 1.2 seconds over three frames is 0.4 each, and the three steps below land in one frame after
  // the other.
  const ActionPtr action = xmlLoader::load_action("Animate[1.2,[folder:anim::,frames:a.png,b.png,x]]");
  ASSERT_TRUE(action);
  EXPECT_FLOAT_EQ(action->duration(), 1.2f);
  action->start(*sprite);
  action->step(0.1f);
  EXPECT_EQ(sprite->frame(), frame("a.png"));
  action->step(0.5f);
  EXPECT_EQ(sprite->frame(), frame("b.png"));
  action->step(0.6f);
  EXPECT_EQ(sprite->frame(), frame("x"));
}

}  // namespace
}  // namespace scarecrow
