/*
 * Checks that a particle system loaded from a file emits, ages and removes itself as the file
 * says, and that a bad file yields no system and one warning. Systems are stepped by hand in the
 * fixture's scene, so particle counts and places can be worked out exactly.
 */
#include "platform/scene/particle_system.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::TestEngine;

struct Particles : testing::Test {
  Particles() { engine.show(scene); }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
};

// At 100 a second for 0.1 seconds the burst emits 10 particles, just its maximum. The last is born
// by 0.1 and lives 0.2, so all is over by 0.3.
constexpr const char* kBurst = R"(<plist><dict>
    <key>maxParticles</key><integer>10</integer>
    <key>duration</key><real>0.1</real>
    <key>emissionRate</key><real>100</real>
    <key>life</key><real>0.2</real>
    <key>size</key><real>50</real>
    <key>colors</key><string>FF0000</string>
    <key>removeWhenDone</key><true/>
  </dict></plist>)";

TEST_F(Particles, AParticleFileGivesABurstThatRemovesItselfWhenDone) {
  engine.folder().write("particles/burst.plist", kBurst);
  const auto burst = ParticleSystem::create("particles/burst.plist");
  ASSERT_TRUE(burst);
  burst->setPosition({500, 600});
  scene->addChild(burst);
  engine.step(0.05f);
  // 0.05 seconds at 100 a second.
  EXPECT_EQ(burst->particleCount(), 5U);
  EXPECT_EQ(engine.pixelAt({500, 600}), kRed);
  engine.advance(0.5f);
  // The test's own pointer keeps the system alive for these checks after it has left the scene.
  EXPECT_EQ(burst->parent(), nullptr);
  EXPECT_EQ(burst->particleCount(), 0U);
}

TEST_F(Particles, StayWhereTheyWereBornWhenTheSystemMovesButFollowItsParent) {
  engine.folder().write("particles/burst.plist", kBurst);
  const auto parent = make<Node>();
  const auto burst = ParticleSystem::create("particles/burst.plist");
  parent->addChild(burst);
  scene->addChild(parent);
  // Set before the first step, as particles take their place from where the system stands at their
  // birth.
  burst->setPosition({500, 600});
  engine.step(0.05f);

  burst->setPosition({700, 600});
  engine.draw();
  EXPECT_EQ(engine.pixelAt({500, 600}), kRed);
  // No step follows the move, so nothing has been born here. Particles are 50 wide, so those at x
  // = 500 reach nowhere near 700.
  EXPECT_EQ(engine.pixelAt({700, 600}), kOpaqueBlack);
  parent->setPosition({0, 100});
  engine.draw();
  EXPECT_EQ(engine.pixelAt({500, 700}), kRed);
  EXPECT_EQ(engine.pixelAt({500, 600}), kOpaqueBlack);
}

TEST_F(Particles, AMissingOrDamagedParticleFileGivesNothing) {
  engine.folder().write("particles/empty.plist", "");
  engine.folder().write("particles/none.plist",
                        "<plist><dict><key>maxParticles</key><integer>0</integer></dict></plist>");
  // Replacing no characters inserts the texture before the size, so the absent picture is all that
  // sets this file apart from the working burst.
  engine.folder().write("particles/noPicture.plist",
                        std::string(kBurst).replace(std::string(kBurst).find("<key>size"), 0,
                                                    "<key>texture</key><string>gone.png</string>"));
  for (const char* path : {"particles/missing.plist", "particles/empty.plist", "particles/none.plist",
                           "particles/noPicture.plist"}) {
    SCOPED_TRACE(path);
    engine.clearWarnings();
    EXPECT_FALSE(ParticleSystem::create(path));
    // Exactly one warning, and it names the particle file even where the picture is what cannot be
    // found.
    EXPECT_THAT(engine.warnings(), ElementsAre(HasSubstr(path)));
  }
}

}  // namespace
}  // namespace platform
