#include "framework/ui/scroll_menu.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "framework/loader/extended_nodes.h"
#include "framework/sprites/image_manager.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using platform::Input;
using platform::MenuItem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kItemHeight = 112;  // Of the picture "category.png".
constexpr float kCell = 120;
constexpr Vec2 kMenuCorner{200, 200};

// Hears the touches that the menu over it leaves.
class Floor : public Node {
 public:
  bool onTouchBegan(const platform::Touch&) override {
    ++touches;
    return true;
  }
  int touches = 0;
};

// Ten buttons 120 points apart, going down from the top of a window of 600 x 800 whose corner is at
// (200, 200). Each button tells when it is clicked.
class Scrolling : public testing::Test {
 protected:
  Scrolling() {
    engine.show(scene);
    ImageManager::shared()->load_plist("sheets/common-images.plist", "common-images");
    scene->addChild(floor);
    scene->addChild(owner);
  }

  ScrollMenu& load(const std::string& attributes = R"(scrollenabled="yes" allowscrollbyx="no")",
                   const std::string& grid = R"(gridsize="600x-120" cols="1" alignstartpos="0x800")") {
    std::string items;
    for (int i = 0; i < 10; ++i) items += R"(<item name="b)" + std::to_string(i) + R"("/>)";
    pugi::xml_document document;
    document.load_string((R"(<node><children><node type="scrollmenu" name="menu" pos="200x200"
            scissorrect="0x0,600x800" scissorenabled="yes" )" +
                          grid + " " + attributes + R"(>
          <items>)" + items +
                          R"(</items></node></children></node>)")
                             .c_str());
    for (pugi::xml_node item : document.first_child().first_child().first_child().child("items")) {
      item.append_attribute("imageN") = "common-images::category.png";
      item.append_attribute("imageS") = "common-images::category-selected.png";
    }
    owner->load(document.first_child());
    auto& menu = dynamic_cast<ScrollMenu&>(*owner->getChildByName("menu"));
    for (std::size_t i = 0; i < menu.getItemsCount(); ++i) {
      auto& button = dynamic_cast<MenuItemImageWithText&>(*menu.getItem(i));
      button.setCallback([this](Node& sender) { clicks.push_back(sender.name()); });
    }
    return menu;
  }

  // Where a button is drawn now.
  Vec2 centreOf(const ScrollMenu& menu, const std::string& name) {
    return testing_support::TestEngine::centreOf(*menu.getItemByName(name));
  }

  // A finger put down, moved in even steps and lifted.
  void swipe(Vec2 from, Vec2 to, int steps = 10) { engine.drag(from, to, steps); }

  testing_support::TestEngine engine;
  IntrusivePtr<platform::Scene> scene = make<platform::Scene>();
  IntrusivePtr<Floor> floor = make<Floor>();
  IntrusivePtr<LayerExt> owner = LayerExt::create();
  std::vector<std::string> clicks;
};

TEST_F(Scrolling, ItemsLieOnTheGridDownFromTheTop) {
  const ScrollMenu& menu = load();
  ASSERT_EQ(menu.getItemsCount(), 10U);
  EXPECT_EQ(centreOf(menu, "b0"), kMenuCorner + Vec2(300, 740));
  EXPECT_EQ(centreOf(menu, "b9"), kMenuCorner + Vec2(300, 740 - 9 * kCell));
  constexpr Size kContent{300 + 136, 9 * kCell + kItemHeight};
  EXPECT_EQ(menu.contentSize(), kContent);
}

TEST_F(Scrolling, ATapActivatesTheItemUnderTheFinger) {
  const ScrollMenu& menu = load();
  engine.tapAt(centreOf(menu, "b2"));
  engine.tapAt(centreOf(menu, "b0") + Vec2(130, 50));
  EXPECT_THAT(clicks, ElementsAre("b2", "b0"));
  EXPECT_EQ(floor->touches, 0);
}

TEST_F(Scrolling, AFingerThatMovesFivePointsStillTapsAndOneThatMovesFurtherScrolls) {
  const ScrollMenu& menu = load();
  const Vec2 start = centreOf(menu, "b1");
  swipe(start, start + Vec2(3, 4));
  EXPECT_THAT(clicks, ElementsAre("b1"));

  Input::get().touchBegan(start);
  EXPECT_TRUE(menu.getItemByName("b1")->isSelected());
  Input::get().touchMoved(start + Vec2(0, 5.01f));
  EXPECT_FALSE(menu.getItemByName("b1")->isSelected());
  Input::get().touchMoved(start);
  EXPECT_FALSE(menu.getItemByName("b1")->isSelected());
  Input::get().touchEnded(start);
  engine.advance(0.3f);
  EXPECT_THAT(clicks, ElementsAre("b1"));
  EXPECT_EQ(centreOf(menu, "b1"), start);
}

TEST_F(Scrolling, MovingOffTheTouchedItemUnpressesItAndLiftingElsewhereActivatesNothing) {
  const ScrollMenu& menu = load(R"(scrollenabled="no")");
  MenuItem& first = *menu.getItemByName("b0");
  Input::get().touchBegan(centreOf(menu, "b0"));
  EXPECT_TRUE(first.isSelected());
  Input::get().touchMoved(centreOf(menu, "b1"));
  EXPECT_FALSE(first.isSelected());
  EXPECT_FALSE(menu.getItemByName("b1")->isSelected());  // Only the touched item is ever pressed.
  Input::get().touchMoved(centreOf(menu, "b0"));
  EXPECT_TRUE(first.isSelected());
  Input::get().touchMoved(centreOf(menu, "b1"));
  Input::get().touchEnded(centreOf(menu, "b1"));
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_FALSE(first.isSelected());
}

TEST_F(Scrolling, ADisabledItemIsPressedButNotActivated) {
  const ScrollMenu& menu = load();
  MenuItem& item = *menu.getItemByName("b3");
  item.setEnabled(false);
  Input::get().touchBegan(centreOf(menu, "b3"));
  EXPECT_TRUE(item.isSelected());
  Input::get().touchEnded(centreOf(menu, "b3"));
  EXPECT_FALSE(item.isSelected());
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Scrolling, WithScrollingOnTheMenuClaimsTouchesInItsWindowOnly) {
  const ScrollMenu& menu = load();
  const Vec2 below = centreOf(menu, "b7");  // Drawn outside the window.
  engine.tapAt(below);
  engine.tapAt({700, 900});  // Inside, but on no item.
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(floor->touches, 1);
  engine.tapAt({100, 500});
  EXPECT_EQ(floor->touches, 2);
}

TEST_F(Scrolling, WithScrollingOffTheMenuClaimsTouchesOnItemsOnly) {
  const ScrollMenu& menu = load(R"(scrollenabled="no")");
  engine.tapAt({700, 900});
  EXPECT_EQ(floor->touches, 1);
  engine.tapAt(centreOf(menu, "b7"));  // Outside the window, but on an item.
  EXPECT_THAT(clicks, ElementsAre("b7"));
  EXPECT_EQ(floor->touches, 1);
}

TEST_F(Scrolling, ADragMovesTheContentWithTheFingerAndItGlidesToTheGridWhenLifted) {
  const ScrollMenu& menu = load();
  const Vec2 top = centreOf(menu, "b0");
  Input::get().touchBegan({500, 500});
  Input::get().touchMoved({500, 510});  // Starts the drag without moving anything.
  EXPECT_EQ(centreOf(menu, "b0"), top);
  Input::get().touchMoved({530, 560});  // Only upwards, as sideways is not allowed.
  EXPECT_EQ(centreOf(menu, "b0"), top + Vec2(0, 50));
  Input::get().touchMoved({530, 600});
  EXPECT_EQ(centreOf(menu, "b0"), top + Vec2(0, 90));

  Input::get().touchEnded({530, 600});
  engine.advance(0.1f);
  EXPECT_NE(centreOf(menu, "b0"), top + Vec2(0, 90));
  engine.advance(0.15f);
  EXPECT_EQ(centreOf(menu, "b0"), top + Vec2(0, kCell));  // 90 is nearer a cell than none.
  engine.advance(1);
  EXPECT_EQ(centreOf(menu, "b0"), top + Vec2(0, kCell));  // There is no inertia.
  EXPECT_THAT(clicks, IsEmpty());

  swipe({500, 500}, {500, 550});
  engine.advance(0.3f);
  EXPECT_EQ(centreOf(menu, "b0"), top + Vec2(0, kCell));  // 170 is nearer one cell than two.
}

TEST_F(Scrolling, TheContentStaysOverTheWindow) {
  const ScrollMenu& menu = load();
  const Vec2 top = centreOf(menu, "b0");
  swipe({500, 500}, {500, 300});  // The top cannot come down.
  engine.advance(0.3f);
  EXPECT_EQ(centreOf(menu, "b0"), top);

  // A fling far up stops where the last item shows: content height less window height.
  const float farLimit = 9 * kCell + kItemHeight - 800;
  swipe({500, 210}, {500, 990}, 3);
  engine.advance(0.3f);
  EXPECT_EQ(centreOf(menu, "b0"), top + Vec2(0, farLimit));  // Kept, though it is no whole cell.
  engine.tapAt(centreOf(menu, "b9"));
  EXPECT_THAT(clicks, ElementsAre("b9"));
}

TEST_F(Scrolling, InThePositiveDirectionOffsetsRunFromTheWindowLessTheContentUpToNothing) {
  // Left to right in one row of cells 120 wide, over a window 600 wide.
  const ScrollMenu& menu =
      load(R"(scrollenabled="yes" allowscrollbyy="no")", R"(gridsize="120x120" alignstartpos="0x0")");
  const Vec2 first = centreOf(menu, "b0");
  EXPECT_EQ(centreOf(menu, "b9"), first + Vec2(9 * kCell, 0));
  const float width = 9 * kCell + 2 * 136;  // The items are wider than their cells.
  EXPECT_EQ(menu.contentSize().width, width);

  swipe({700, 500}, {650, 500});  // The first step only starts the drag.
  engine.advance(0.3f);
  EXPECT_EQ(centreOf(menu, "b0"), first);  // 40 is nearer no cell than one.

  // Of three steps, the first only starts the drag: each swipe moves the content by two thirds.
  const struct {
    float moved;
    float offset;
  } swipes[] = {{-387, -240}, {-387, -480}, {-387, -720}, {-387, 600 - width}, {387, -480}, {2000, 0}};
  for (const auto& [moved, offset] : swipes) {
    swipe({500, 500}, {500 + moved, 300}, 3);  // Upwards too, which is not allowed.
    engine.advance(0.3f);
    EXPECT_EQ(centreOf(menu, "b0"), first + Vec2(offset, 0)) << moved;
  }
}

TEST_F(Scrolling, ACancelledDragGlidesToTheGridAndUnpresses) {
  const ScrollMenu& menu = load();
  const Vec2 top = centreOf(menu, "b0");
  const Vec2 start = centreOf(menu, "b1");
  Input::get().touchBegan(start);
  Input::get().touchMoved(start + Vec2(0, 200));
  Input::get().touchMoved(start + Vec2(0, 450));
  Input::get().cancelTouch();
  engine.advance(0.3f);
  EXPECT_EQ(centreOf(menu, "b0"), top + Vec2(0, 2 * kCell));
  EXPECT_FALSE(menu.getItemByName("b1")->isSelected());
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Scrolling, ASwitchedOffMenuHearsNothing) {
  ScrollMenu& menu = load();
  menu.setEnabled(false);
  EXPECT_FALSE(menu.isTouchEnabled());
  engine.tapAt(centreOf(menu, "b0"));
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(floor->touches, 1);
  menu.setTouchEnabled(true);
  engine.tapAt(centreOf(menu, "b0"));
  EXPECT_THAT(clicks, ElementsAre("b0"));
}

TEST_F(Scrolling, ItemsAreAddedFoundAndRemoved) {
  ScrollMenu& menu = load(R"(scrollenabled="no")", R"(gridsize="0x0")");
  EXPECT_EQ(centreOf(menu, "b0"), centreOf(menu, "b1"));  // No grid: they stay where they were put.
  EXPECT_EQ(menu.getAlignedColums(), 99999);
  menu.align(3);
  EXPECT_EQ(menu.getAlignedColums(), 99999);

  menu.setGrisSize({100, 50});
  menu.align(0);  // As one column.
  EXPECT_EQ(menu.getAlignedColums(), 1);
  EXPECT_EQ(menu.getItemByName("b1")->position(), Vec2(50, 75));
  menu.align(4);
  EXPECT_EQ(menu.getItemByName("b5")->position(), Vec2(150, 75));

  EXPECT_EQ(menu.getChildByName("b3"), menu.getItemByName("b3"));
  EXPECT_EQ(menu.getItemByName("nothing"), nullptr);
  EXPECT_EQ(menu.getChildByName("nothing"), nullptr);

  const auto removed = IntrusivePtr<MenuItem>(menu.getItem(0));
  menu.removeAllItems();
  EXPECT_EQ(menu.getItemsCount(), 0U);
  EXPECT_EQ(removed->parent(), nullptr);
  EXPECT_TRUE(menu.getChildren().empty());
  menu.removeAllItems();
}

TEST_F(Scrolling, NodesOutsideTheClippingAreBuiltOrTakenFromWhereverTheyWereFound) {
  pugi::xml_document document;
  document.load_string(R"(<node><children><node type="scrollmenu" name="menu">
      <children><node type="node" name="clipped"><children><node type="node" name="deep"/></children></node></children>
      <children_nonscissor>
        <node type="node" name="title" z="3"/><node path="clipped/deep"/><node name="clipped"/><node name="title"/>
      </children_nonscissor>
    </node></children></node>)");
  owner->load(document.first_child());
  auto& menu = dynamic_cast<ScrollMenu&>(*owner->getChildByName("menu"));

  for (const char* name : {"title", "deep", "clipped"}) {
    const Node* const node = menu.getChildByName(name);
    ASSERT_NE(node, nullptr) << name;
    EXPECT_EQ(node->parent(), &menu) << name;
  }
  EXPECT_TRUE(menu.getChildren().empty());
  EXPECT_EQ(menu.getChildByName("title")->localZOrder(), 3);
  EXPECT_EQ(menu.Node::getChildren().size(), 3U);  // The second "title" is the first one, found again.
}

}  // namespace
}  // namespace scarecrow
