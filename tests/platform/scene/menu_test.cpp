/*
 * Sends touches through the input system at a menu and checks which items run, what they show and
 * what falls through to the node behind. The fixture puts a touch-claiming pad below the menu, so
 * a touch the menu declines sets padTouched. Items from addItem() record a name in activated when
 * they run, and the looping tests clear the records they check before each case.
 */
#include "platform/scene/menu.h"

#include <gmock/gmock.h>

#include "platform/input/input.h"
#include "platform/scene/image_menu_item.h"
#include "platform/scene/label.h"
#include "platform/scene/scene.h"
#include "platform/scene/text_menu_item.h"
#include "support/test_engine.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestEngine;

// Items are 200 by 200 and centred here, so they span 300 to 500 across and 500 to 700 up. The
// other point lies 200 beyond their right edge.
constexpr Vec2 kOnTheItem{400, 600};
constexpr Vec2 kBesideIt{700, 600};

IntrusivePtr<Node> image(const std::string& name) {
  auto made = make<Node>();
  made->setName(name);
  made->setContentSize({200, 200});
  return made;
}

// Claims every touch that reaches it.
class Pad : public Node {
 public:
  explicit Pad(bool& touched) : touched_(touched) {}
  bool onTouchBegan(const Touch&) override { return touched_ = true; }

 private:
  // Belongs to the fixture, which declares it before the engine and the scene so that it outlives
  // them.
  bool& touched_;
};

struct Menus : testing::Test {
  Menus() {
    scene->addChild(make<Pad>(padTouched), -1);
    scene->addChild(menu);
    engine.show(scene);
  }

  // The returned reference is good for as long as the menu holds the item, since the local pointer
  // goes at the end. All items take the same spot, so a later one lies over an earlier one.
  ImageMenuItem& addItem(const std::string& name) {
    const auto item = make<ImageMenuItem>(image(name), [this, name](Node&) { activated.push_back(name); });
    item->setPosition(kOnTheItem);
    menu->addChild(item);
    return *item;
  }

  // The first point lands the finger, the last lifts it and those between are moves; the path must
  // not be empty. The last point is sent without a move before it, so a two-point slide off an
  // item shows that the place of the lift itself counts.
  void drag(const std::vector<Vec2>& path) {
    input.touchBegan(path.front());
    for (std::size_t i = 1; i + 1 < path.size(); ++i) input.touchMoved(path[i]);
    input.touchEnded(path.back());
  }

  std::vector<std::string> activated;
  bool padTouched = false;
  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
  IntrusivePtr<Menu> menu = make<Menu>();
  Input& input = Input::get();
};

TEST_F(Menus, ActivateAnItemWhenTheFingerBothLandsAndLiftsOnIt) {
  addItem("item");
  const struct {
    const char* gesture;
    std::vector<Vec2> path;
    // Landing decides whether the item is pressed and lifting whether it runs, so leaving and
    // coming back still counts. The edge at x = 300 is already outside.
    bool activates;
  } cases[] = {
      {"a tap", {kOnTheItem, kOnTheItem}, true},
      {"a slide within it", {{310, 510}, {490, 690}}, true},
      {"a slide off it", {kOnTheItem, kBesideIt}, false},
      {"a slide off and back", {kOnTheItem, kBesideIt, kOnTheItem}, true},
      {"a slide onto it", {kBesideIt, kOnTheItem}, false},
      {"a tap on its border", {{300, 600}, {300, 600}}, false},
  };
  for (const auto& [gesture, path, activates] : cases) {
    SCOPED_TRACE(gesture);
    activated.clear();
    drag(path);
    EXPECT_EQ(activated.size(), activates ? 1U : 0U);
  }
}

TEST_F(Menus, PassOverHiddenAndDisabledItems) {
  const struct {
    const char* upperState;
    std::function<void(MenuItem& upper, MenuItem& lower)> change;
    std::vector<std::string> activated;
    // Whether the pad behind the menu gets the touch, as it does when no item can take it.
    bool fallsThrough;
  } cases[] = {
      {"enabled", [](MenuItem&, MenuItem&) {}, {"upper"}, false},
      {"hidden", [](MenuItem& upper, MenuItem&) { upper.setVisible(false); }, {"lower"}, false},
      {"disabled", [](MenuItem& upper, MenuItem&) { upper.setEnabled(false); }, {"lower"}, false},
      {"in a hidden menu", [this](MenuItem&, MenuItem&) { menu->setVisible(false); }, {}, true},
      {"disabled above a disabled one",
       [](MenuItem& upper, MenuItem& lower) {
         upper.setEnabled(false);
         lower.setEnabled(false);
       },
       {},
       true},
  };
  for (const auto& [upperState, change, expected, fallsThrough] : cases) {
    SCOPED_TRACE(upperState);
    activated.clear();
    padTouched = false;
    MenuItem& lower = addItem("lower");
    MenuItem& upper = addItem("upper");
    change(upper, lower);
    drag({kOnTheItem, kOnTheItem});
    EXPECT_EQ(activated, expected);
    EXPECT_EQ(padTouched, fallsThrough);
    // Walks a copy, because each removal changes the menu's own list.
    for (const auto& child : Node::Children(menu->getChildren())) child->removeFromParent();
    menu->setVisible(true);
  }
}

TEST_F(Menus, ShowTheImageOfTheItemsStateAndFallBackOnTheNormalOne) {
  ImageMenuItem& item = addItem("item");
  item.setImage(ImageMenuItem::kDisabled, image("disabled"));
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& child : item.getChildren()) {
      if (child->isVisible()) names.push_back(child->name());
    }
    return names;
  };
  EXPECT_THAT(shown(), ElementsAre("item"));
  input.touchBegan(kOnTheItem);
  EXPECT_TRUE(item.isSelected());
  // Pressed, but without a selected image as yet, so the normal one stays up.
  EXPECT_THAT(shown(), ElementsAre("item"));
  // Set while the finger is down, the image must take over at once and not wait for the next
  // press.
  item.setImage(ImageMenuItem::kSelected, image("selected"));
  EXPECT_THAT(shown(), ElementsAre("selected"));
  input.touchMoved(kBesideIt);
  EXPECT_FALSE(item.isSelected());
  EXPECT_THAT(shown(), ElementsAre("item"));
  input.touchEnded(kBesideIt);

  item.setEnabled(false);
  EXPECT_THAT(shown(), ElementsAre("disabled"));
  item.setImage(ImageMenuItem::kDisabled, nullptr);
  EXPECT_THAT(shown(), ElementsAre("item"));
  // The normal and selected images are left: setting null took the disabled one out of the tree
  // instead of hiding it.
  EXPECT_EQ(item.getChildrenCount(), 2U);
}

TEST_F(Menus, AnItemsCallbackMayRemoveTheWholeMenu) {
  ImageMenuItem& item = addItem("item");
  // Lets go of the scene's and the test's hold on the menu while its item is still running this
  // callback, so the touch handling has to keep the item alive until the call returns. The item
  // reference must not be used after the tap.
  item.setCallback([this](Node& sender) {
    activated.push_back(sender.name());
    menu->removeFromParent();
    menu.reset();
  });
  drag({kOnTheItem, kOnTheItem});
  // Empty because addItem() names the image and not the item that sends the call.
  EXPECT_THAT(activated, ElementsAre(""));
  drag({kOnTheItem, kOnTheItem});
  EXPECT_TRUE(padTouched);
}

TEST_F(Menus, ATextItemSwellsUnderTheFinger) {
  const auto label = Label::create("fonts/bebas.fnt", "PLAY");
  ASSERT_TRUE(label);
  const auto item = make<TextMenuItem>(label, [this](Node&) { activated.emplace_back("text"); });
  item->setPosition(kOnTheItem);
  menu->addChild(item);
  EXPECT_EQ(item->contentSize(), label->contentSize());

  input.touchBegan(kOnTheItem);
  // The label grows, not the item, and must return to exactly 1 or repeated presses would add up.
  EXPECT_GT(label->scale().x, 1);
  input.touchEnded(kOnTheItem);
  EXPECT_EQ(label->scale().x, 1);
  EXPECT_THAT(activated, ElementsAre("text"));

  // As when its font is missing.
  const auto empty = make<TextMenuItem>(nullptr, [this](Node&) { activated.emplace_back("empty"); });
  menu->addChild(empty);
  EXPECT_EQ(empty->contentSize(), Size{});
  // Called directly, as an item without size gives a finger nothing to land on. All three must
  // cope with the absent label, and the callback still runs.
  empty->selected();
  empty->unselected();
  empty->activate();
  EXPECT_THAT(activated, ElementsAre("text", "empty"));
}

}  // namespace
}  // namespace platform
