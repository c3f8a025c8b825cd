#include "platform/input/input.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/app/stage.h"
#include "platform/input/event_bus.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestEngine;

constexpr Vec2 kMiddle{500, 667};

// Writes down all that it hears, claims touches when asked to, and may do something when it hears.
class Ear : public Node {
 public:
  Ear(std::string name, std::vector<std::string>& log, bool claims = false) : log_(log), claims_(claims) {
    setName(std::move(name));
  }

  std::function<void(Ear&)> onHearing;

  bool onTouchBegan(const Touch& touch) override {
    hear("began", touch);
    return claims_;
  }
  void onTouchMoved(const Touch& touch) override { hear("moved", touch); }
  void onTouchEnded(const Touch& touch) override { hear("ended", touch); }
  void onTouchCancelled(const Touch& touch) override { hear("cancelled", touch); }
  void onKeyReleased(Key key) override { hear(key == Key::kBack ? "back" : "key", {}); }

  Touch lastTouch;

 private:
  void hear(const std::string& what, const Touch& touch) {
    const IntrusivePtr<Ear> self(this);
    log_.push_back(name() + " " + what);
    lastTouch = touch;
    if (const auto hook = onHearing) hook(*this);
  }

  std::vector<std::string>& log_;
  bool claims_;
};

struct Listeners : testing::Test {
  Listeners() { engine.show(scene); }

  // Held by nothing but its parent.
  Ear& add(Node& parent, const std::string& name, bool claims = false, int zOrder = 0) {
    const auto ear = make<Ear>(name, log, claims);
    parent.addChild(ear, zOrder);
    return *ear;
  }

  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
  Input& input = Input::get();
};

TEST_F(Listeners, TouchesGoFromTheNodeDrawnLastDownToTheOneThatClaimsThem) {
  Ear& bottom = add(*scene, "bottom", true);
  add(bottom, "under bottom", true, -1);
  add(*scene, "claimant", true, 1);
  add(*scene, "top", false, 2);
  Ear& raised = add(bottom, "raised");
  raised.setGlobalZOrder(5);

  input.touchBegan({300, 400});
  input.touchMoved({310, 420});
  input.touchEnded({320, 450});
  EXPECT_THAT(takeLog(),
              ElementsAre("raised began", "top began", "claimant began", "claimant moved", "claimant ended"));

  const Touch& last = dynamic_cast<Ear&>(*scene->getChildByName("claimant")).lastTouch;
  EXPECT_EQ(last.start, Vec2(300, 400));
  EXPECT_EQ(last.previous, Vec2(310, 420));
  EXPECT_EQ(last.location, Vec2(320, 450));
  EXPECT_EQ(last.delta(), Vec2(10, 30));
}

TEST_F(Listeners, EveryKeyReachesEveryListenerFromTheTop) {
  Ear& bottom = add(*scene, "bottom");
  add(bottom, "child");
  add(*scene, "top", false, 1);
  input.keyReleased(Key::kBack);
  input.keyReleased(Key::kOther);
  EXPECT_THAT(takeLog(),
              ElementsAre("top back", "child back", "bottom back", "top key", "child key", "bottom key"));
}

TEST_F(Listeners, AListenerMayRemoveItselfOrOthersWhileItHears) {
  const struct {
    const char* what;
    std::function<void(Node& self)> change;
    std::vector<std::string> heard;
  } cases[] = {
      {"removes itself",
       [](Node& self) { self.removeFromParent(); },
       {"top key", "middle key", "bottom key"}},
      {"removes the next",
       [](Node& self) { self.parent()->getChildByName("middle")->removeFromParent(); },
       {"top key", "bottom key"}},
      {"empties its parent",
       [](Node& self) {
         for (const auto& child : Node::Children(self.parent()->getChildren())) child->removeFromParent();
       },
       {"top key"}},
      {"adds another",
       [this](Node& self) { add(*self.parent(), "new", false, 9); },
       {"top key", "middle key", "bottom key"}},
  };
  for (const auto& [what, change, heard] : cases) {
    SCOPED_TRACE(what);
    const auto layer = make<Node>();
    scene->addChild(layer);
    add(*layer, "bottom");
    add(*layer, "middle");
    add(*layer, "top").onHearing = change;
    input.keyReleased(Key::kOther);
    EXPECT_EQ(takeLog(), heard);
    layer->removeFromParent();
  }
}

TEST_F(Listeners, AClaimantThatLeavesTheStageHearsItsTouchCancelled) {
  Ear& claimant = add(*scene, "claimant", true);
  claimant.onHearing = [](Ear& self) {
    if (self.lastTouch.location == Vec2(1, 1)) self.removeFromParent();
  };
  input.touchBegan(kMiddle);
  input.touchMoved({1, 1});
  input.touchMoved({2, 2});
  input.touchEnded({3, 3});
  EXPECT_THAT(takeLog(), ElementsAre("claimant began", "claimant moved", "claimant cancelled"));

  Ear& next = add(*scene, "next", true);
  input.touchBegan(kMiddle);
  next.removeFromParent();
  input.touchMoved({2, 2});
  EXPECT_THAT(takeLog(), ElementsAre("next began", "next cancelled"));
}

TEST_F(Listeners, HearNothingInTheBackground) {
  add(*scene, "ear", true);
  input.touchBegan(kMiddle);
  engine.goToBackground();
  input.touchEnded(kMiddle);
  input.touchBegan(kMiddle);
  input.keyReleased(Key::kBack);
  EXPECT_THAT(takeLog(), ElementsAre("ear began", "ear cancelled"));
  engine.comeToForeground();
  input.keyReleased(Key::kBack);
  EXPECT_THAT(takeLog(), ElementsAre("ear back"));
}

TEST(EventBus, CallsItsListenersByPriorityForAsLongAsTheyAreKept) {
  EventBus bus;
  std::vector<std::string> heard;
  EventBus::Listener late;
  EventBus::Listener early = bus.listen("event", -1, [&] {
    heard.emplace_back("early");
    late.reset();
  });
  late = bus.listen("event", 5, [&] { heard.emplace_back("late"); });
  EventBus::Listener middle = bus.listen("event", 0, [&] {
    heard.emplace_back("middle");
    middle.reset();
  });
  const EventBus::Listener other = bus.listen("other", 0, [&] { heard.emplace_back("other"); });

  bus.raise("event");
  bus.raise("event");
  EXPECT_THAT(heard, ElementsAre("early", "middle", "early"));
}

}  // namespace
}  // namespace platform
