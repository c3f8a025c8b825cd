/*
 * Runs node events end to end: a test loads a small XML tree, fires its "go" list with runEvent
 * and then looks at the nodes that result. The shared stage supplies load for the tree, at for
 * finding a node by name, and engine for the clock. Particle events are observed through the
 * ParticleSystem children of their target, the others through the state of the changed or created
 * node. Delays pass as engine.advance moves the clock, so a delayed effect needs an advance before
 * it is checked.
 */
#include "event_fixture.h"
#include "framework/events/event_create_node.h"
#include "framework/events/event_particle.h"
#include "framework/events/event_set_property.h"
#include "platform/scene/particle_system.h"

namespace scarecrow {
namespace {

using platform::ParticleSystem;

class NodeEvents : public testing_events::Stage {
 protected:
  // Looks at direct children and skips those of another type. The pointers are borrowed from the
  // node, so they last no longer than its children do.
  static std::vector<ParticleSystem*> particlesOn(const Node& node) {
    std::vector<ParticleSystem*> systems;
    for (const auto& child : node.getChildren()) {
      if (auto* const system = dynamic_cast<ParticleSystem*>(child.get())) systems.push_back(system);
    }
    return systems;
  }

  // The attributes are spliced into the runparticle element as written, so pass whole name="value"
  // pairs, or "" for none.
  IntrusivePtr<NodeExt_> withParticles(const std::string& attributes) {
    return load(R"(<node name="owner"><children><node type="node" name="spot"/></children>
                     <events><on name="go"><runparticle particle="particles/confetti.plist" target="spot" )" +
                attributes + "/></on></events></node>");
  }
};

TEST_F(NodeEvents, AParticleSystemIsAddedAtOnceOrAfterItsDelay) {
  const struct {
    const char* delay;
    float seconds;
  } cases[] = {{"0.5", 0.5f}, {"0", 0}, {"-1", 0}};
  for (const auto& [delay, seconds] : cases) {
    SCOPED_TRACE(delay);
    const auto owner = withParticles(std::string(R"(delay=")") + delay + R"(" pos="10x20" scale="2")");
    Node& spot = at(*owner, "spot");
    owner->runEvent("go");
    if (seconds > 0) {
      // For the delay of 0.5 the checks fall at 0.45 s and 0.55 s, on either side of the due time,
      // so rounding of the steps cannot decide the result.
      engine.advance(seconds - 0.05f);
      EXPECT_TRUE(particlesOn(spot).empty());
      engine.advance(0.1f);
    }
    // Delays of "0" and "-1" get here without any advance, so a negative delay counts as none.
    ASSERT_EQ(particlesOn(spot).size(), 1U);
    const ParticleSystem& system = *particlesOn(spot).front();
    EXPECT_EQ(system.position(), Vec2(10, 20));
    EXPECT_EQ(system.scale(), Vec2(2, 2));
  }
}

TEST_F(NodeEvents, AParticleSystemKeepsTheFilesDurationAndLifeUnlessGivenOthers) {
  // Plain auto copies the recipe, which matters because the system it comes from is a temporary.
  const auto file = ParticleSystem::create("particles/confetti.plist")->recipe();
  const struct {
    const char* attributes;
    float duration;
    float life;
  } cases[] = {
      {"", file.duration, file.life.mean},
      {R"(duration="-1" life="-1")", file.duration, -1},
      {R"(duration="3" life="0.5")", 3, 0.5f},
  };
  // The two attributes treat -1 differently: as a duration it leaves the file's value in place, as
  // a life it is taken literally.
  for (const auto& [attributes, duration, life] : cases) {
    const auto owner = withParticles(attributes);
    owner->runEvent("go");
    ASSERT_EQ(particlesOn(at(*owner, "spot")).size(), 1U) << attributes;
    const auto& recipe = particlesOn(at(*owner, "spot")).front()->recipe();
    EXPECT_EQ(recipe.duration, duration) << attributes;
    EXPECT_EQ(recipe.life.mean, life) << attributes;
  }
}

TEST_F(NodeEvents, AParticleEventWithoutFileOrTargetDoesNothing) {
  const auto owner = load(R"(<node name="owner"><events><on name="go">
                               <runparticle particle="particles/missing.plist"/>
                               <runparticle particle="particles/confetti.plist" target="nowhere"/>
                             </on></events></node>)");
  owner->runEvent("go");
  EXPECT_TRUE(owner->getChildren().empty());
  // A fresh event reports an unset parameter as empty text.
  EXPECT_EQ(EventBase::create("runparticle")->getParam("particle"), "");
}

TEST_F(NodeEvents, ADelayedParticleSystemGoesWithATargetThatLeavesFirst) {
  const auto owner = withParticles(R"(delay="0.5")");
  ParticleSystem::create("particles/confetti.plist");  // Its texture stays cached.
  engine.advance(0.1f);
  const int liveBefore = platform::RefCounted::liveObjects();
  owner->runEvent("go");
  EXPECT_GT(platform::RefCounted::liveObjects(), liveBefore);
  at(*owner, "spot").removeFromParent();
  engine.advance(1);
  // One fewer than before the run is spot itself. Anything more would mean that the pending event
  // still held the system it had made.
  EXPECT_EQ(platform::RefCounted::liveObjects(), liveBefore - 1);
}

TEST_F(NodeEvents, SettingAPropertyActsAsTheAttributeWould) {
  const auto owner = load(R"(<node name="owner"><children><node type="sprite" name="s"/></children>
      <events><on name="go">
        <setproperty property="opacity" value="128" target="s"/>
        <setproperty property="pos" value="3x4" target="s"/>
        <setproperty property="opacity" value="1" target="nowhere"/>
      </on></events></node>)");
  const auto reference =
      load(R"(<node><children><node type="sprite" name="s" opacity="128"/></children></node>)");
  owner->runEvent("go");
  // Comparing with a loaded node ties the event to the attribute's own reading, and the literal
  // 128 below rules out that both ignored the value.
  EXPECT_EQ(at(*owner, "s").opacity(), at(*reference, "s").opacity());
  EXPECT_EQ(at(*owner, "s").opacity(), 128);
  EXPECT_EQ(at(*owner, "s").position(), Vec2(3, 4));
}

TEST_F(NodeEvents, ACreatedNodeIsPlacedFromItsOwnerAndAddedWhileAttachedNowhere) {
  const auto owner =
      load(R"(<node name="owner" pos="100x200"><children><node type="node" name="layer"/></children>
      <events><on name="go">
        <createnode target="layer" posinfo_offset="10x20" posinfo_method="whatever" additionalzorder="1000">
          <node type="node" name="made"/>
        </createnode>
      </on></events></node>)");
  Node& layer = at(*owner, "layer");
  owner->runEvent("go");
  Node* const made = layer.getChildByName("made");
  ASSERT_NE(made, nullptr);
  // The owner's 100x200 plus the offset 10x20; the unknown method name does not prevent this.
  EXPECT_EQ(made->position(), Vec2(110, 220));
  // Depth is additionalzorder minus the node's y: 1000 - 220 = 780.
  EXPECT_EQ(made->localZOrder(), 780);

  // Moved away so that a second placing would show: a run while the node is still attached neither
  // moves it nor adds another.
  made->setPosition({0, 0});
  owner->runEvent("go");
  EXPECT_EQ(layer.getChildrenCount(), 1U);
  EXPECT_EQ(made->position(), Vec2(0, 0));

  // The same node comes back after removal, and adding it again also places it again.
  made->removeFromParent();
  owner->runEvent("go");
  EXPECT_EQ(layer.getChildByName("made"), made);
  EXPECT_EQ(made->position(), Vec2(110, 220));
}

TEST_F(NodeEvents, ACreatedNodesDepthIsCutTowardZero) {
  const auto owner = load(R"(<node name="owner" pos="0x250.7"><events><on name="go">
        <createnode additionalzorder="100"><node type="node" name="made"/></createnode>
        <createnode><node/></createnode><createnode/>
      </on></events></node>)");
  owner->runEvent("go");
  ASSERT_NE(owner->getChildByName("made"), nullptr);
  // 100 - 250.7 is -150.7, which becomes -150; rounding down would give -151.
  EXPECT_EQ(owner->getChildByName("made")->localZOrder(), -150);
  // The createnode with a bare node and the empty one add nothing.
  EXPECT_EQ(owner->getChildrenCount(), 1U);
}

}  // namespace
}  // namespace scarecrow
