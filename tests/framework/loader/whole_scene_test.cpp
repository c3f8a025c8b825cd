/*
 * Loads one large scene file with its template into a live engine and checks the outcome from four
 * sides: the node tree, the events over time, the drawn pixels and the answer to a tap. The
 * fixture does the loading, so a test body starts with the onInit event already run and its
 * actions waiting for the clock. Time moves on only when a test advances the engine, which is why
 * positions can be worked out from the durations in the file. Coordinates, colours and names in
 * the tests mirror the scene text, and both have to be changed together.
 */
#include <gmock/gmock.h>

#include "framework/effects/light_effect.h"
#include "framework/loader/extended_nodes.h"
#include "framework/loader/xml_loader.h"
#include "framework/sprites/image_manager.h"
#include "framework/ui/menu_item_image_with_text.h"
#include "framework/ui/scroll_menu.h"
#include "platform/scene/label.h"
#include "platform/scene/menu.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/progress_timer.h"
#include "platform/scene/scene.h"
#include "support/sound_recording.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using platform::Vec2;
using testing_support::Pixel;

// Every section, every type of node and every kind of event that a scene file can hold.
constexpr const char* kScene = R"(<screen name="screen" template="whole/base.xml">
  <paramcollection><speed value="2"/></paramcollection>
  <extra/>
  <actions>
    <action name="slide" value="MoveBy[1,100,0]"/>
    <action name="pulse" value="RepeatForever[Sequence[FadeTo[0.5,100],FadeTo[0.5,255]]]"/>
  </actions>
  <children>
    <node type="node" name="plain">
      <children>
        <node type="sprite" name="red" image="common-images::square.png" scale="25x25" center="0x0" pos="200x100"
              color="FF0000"/>
      </children>
    </node>
    <node type="effectsprite" name="lit" image="common-images::square.png" scale="20x20" pos="600x200"/>
    <node type="bmlabel" name="title" font="fonts/bebas" text="SCORE" pos="500x1150" scale="3x3"/>
    <node type="label" name="caption" font="fonts/bebas" text="##greeting## #House#" pos="500x1000"/>
    <node type="menu" name="menu">
      <children>
        <node type="menuitem" name="button" imageN="common-images::square.png" scale="10x10" pos="300x500"
              callback="cb_tap"/>
      </children>
    </node>
    <node type="scrollmenu" name="list" pos="250x600" size="200x100" scissorrect="0x0,200x100" scissorenabled="yes"
          gridsize="200x-50" cols="1" alignstartpos="0x100">
      <items>
        <item name="first" imageN="common-images::square.png"/>
        <item name="second" imageN="common-images::square.png"/>
        <item name="third" imageN="common-images::square.png"/>
      </items>
      <children_nonscissor><node type="sprite" name="outside" image="common-images::square.png"/></children_nonscissor>
    </node>
    <node type="layer" name="layer"/>
    <node type="layerext" name="panel">
      <actions><action name="spin" value="RotateBy[1,90]"/></actions>
    </node>
    <node type="nodeext" name="holder"/>
    <node type="progresstimer" name="bar" image="common-images::square.png" progresstype="bar" percent="50"
          midpoint="0x0" barchangerate="1x0" scale="25x25" center="0x0" pos="500x700" color="FFFF00"/>
  </children>
  <mystery/>
  <events>
    <event name="onInit">
      <runaction action="slide" target="plain/red"/>
      <runaction action="pulse" target="panel"/>
      <setproperty target="title" property="color" value="00FF00"/>
      <runsequenceaction action="slide" target="holder" interval="0.5"/>
      <playsound sound="hit2"/>
      <runparticle particle="particles/confetti.plist" target="plain" pos="500x500" delay="0.5"/>
      <createnode target="plain" posinfo_offset="10x20" additionalzorder="1000">
        <node type="sprite" name="made" image="common-images::square.png"/>
      </createnode>
    </event>
    <event name="onStop">
      <stopaction action="pulse" target="panel"/>
      <action action="slide" state="run" target="layer"/>
      <stopallaction target="plain"/>
    </event>
  </events>
  <effects>
    <simple shader="whole/blue.frag"><target value="lit"/></simple>
    <light normalmap="whole/none" pos="0x0x100" radius="300" bright="1"/>
  </effects>
</screen>)";

// The tag appears in this file alone, so finding 7 on the screen proves that the template was
// applied. The backdrop lies at z -10, behind the other nodes, and its 0x20 per channel is the 32
// of kBackdrop: a pixel of that colour means that nothing else is drawn there.
constexpr const char* kBase = R"(<base tag="7">
  <children>
    <node type="sprite" name="backdrop" image="common-images::square.png" scale="200x200" center="0x0" z="-10" color="202020"/>
  </children>
</base>)";

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};
constexpr Pixel kBackdrop{32, 32, 32, 255};

struct Screen : LayerExt {
  Callback get_callback_by_description(const std::string& name) override {
    // Only cb_tap gets a handler. It captures the screen by plain pointer, and the button that
    // keeps it is a descendant of that screen.
    return name == "cb_tap" ? [this](Node&) { ++taps; } : Callback();
  }
  bool loadXmlEntity(const std::string& tag, pugi::xml_node element) override {
    // Returning true marks a section as read. The rest goes on to the base class, which reads the
    // standard sections; were they not passed on, no children, actions or events would be loaded.
    if (tag != "extra") return LayerExt::loadXmlEntity(tag, element);
    ++extras;
    return true;
  }
  int taps = 0;
  int extras = 0;
};

class WholeScene : public ::testing::Test {
 protected:
  // Files, sheet and macro have to be ready before the load, which resolves images, templates and
  // texts as it meets them. The screen joins the scene only afterwards, so the actions that onInit
  // starts must survive being started on nodes outside the running scene.
  WholeScene() {
    engine.folder().write("whole/scene.xml", kScene);
    engine.folder().write("whole/base.xml", kBase);
    engine.folder().write("whole/blue.frag", "void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }");
    engine.show(scene);
    ImageManager::shared()->load_plist("sheets/common-images.plist", "common-images");
    xmlLoader::macros::set("greeting", "hello");
    screen->load("whole/scene.xml");
    scene->addChild(screen);
  }

  template <class T = Node>
  T* at(const std::string& path) const {
    // Gives null when the path leads nowhere and also when the node is of another type, so a test
    // that expects a result checks both.
    return dynamic_cast<T*>(screen->getChildByPath(path));
  }

  // Whether any pixel of the area has the colour.
  bool shows(platform::Rect area, const std::function<bool(Pixel)>& matches) const {
    const int left = static_cast<int>(area.origin.x);
    const int bottom = static_cast<int>(area.origin.y);
    const int right = left + static_cast<int>(area.size.width);
    const int top = bottom + static_cast<int>(area.size.height);
    // Looks at every second pixel both ways and stops at the first match; the right and top edges
    // are excluded. A detail one pixel wide can slip between the samples.
    for (int x = left; x < right; x += 2) {
      for (int y = bottom; y < top; y += 2) {
        if (matches(engine.pixelAt({static_cast<float>(x), static_cast<float>(y)}))) return true;
      }
    }
    return false;
  }

  testing_support::SoundRecording recording;  // Before the engine, whose mixer plays into it.
  testing_support::TestEngine engine;
  // Declared after the engine, so the scene and the screen are made once it exists and released
  // before it goes.
  IntrusivePtr<platform::Scene> scene = make<platform::Scene>();
  IntrusivePtr<Screen> screen = make<Screen>();
};

TEST_F(WholeScene, LoadsEveryNodeAndSectionIntoTheTree) {
  EXPECT_EQ(screen->tag(), 7);
  // The template's child comes first because children are ordered by z and it has -10.
  EXPECT_EQ(screen->getChildren().front()->name(), "backdrop");
  EXPECT_EQ(screen->getParamCollection().at("speed"), "2");
  EXPECT_EQ(screen->extras, 1);
  EXPECT_TRUE(screen->getAction("pulse"));

  EXPECT_TRUE(at<platform::Sprite>("plain/red"));
  EXPECT_TRUE(at<platform::Sprite>("lit"));
  EXPECT_EQ(at<platform::Label>("title")->text(), "SCORE");
  EXPECT_EQ(at<platform::Label>("caption")->text(), "hello Home");
  EXPECT_TRUE(at<platform::Menu>("menu"));
  EXPECT_TRUE(at<MenuItemImageWithText>("menu/button"));
  auto* const list = at<ScrollMenu>("list");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->getItemsCount(), 3u);
  // Cells are 200 wide and 50 high and run down from (0, 100), with an item in the middle of its
  // cell. The first is at (100, 75), the second at (100, 25) and the third at (100, -25), below
  // the window of 200 by 100.
  EXPECT_EQ(list->getItemByName("second")->position(), Vec2(100, 25));
  EXPECT_TRUE(at("list/outside"));
  EXPECT_TRUE(at<platform::Layer>("layer"));
  ASSERT_TRUE(at<LayerExt>("panel"));
  EXPECT_TRUE(at<LayerExt>("panel")->getAction("spin"));
  EXPECT_TRUE(at<NodeExt_>("holder"));
  EXPECT_TRUE(at<platform::ProgressTimer>("bar"));

  // The effect has no name in the file, so it is looked for by type among the screen's children.
  EXPECT_TRUE(std::ranges::any_of(screen->getChildren(), [](const auto& child) {
    return dynamic_cast<LightEffect*>(child.get()) != nullptr;
  }));

  // The match is exact: the mystery element is the only section left unread, and a further warning
  // of whatever kind fails the test.
  EXPECT_THAT(engine.warnings(), ::testing::ElementsAre("xml node will not reading. path=[/screen/mystery]"));
}

TEST_F(WholeScene, RunsItsEventsAtInitAndOnDemand) {
  EXPECT_EQ(at<platform::Label>("title")->color(), (platform::Color{0, 255, 0}));
  Node* const made = at("plain/made");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->position(), Vec2(10, 20));
  EXPECT_EQ(made->localZOrder(), 980);
  EXPECT_GT(recording.listen(0.3f).loudest(), 0.05f);

  // Long enough for the particles, which wait 0.5 s, and 0.6 of the one-second slide: red goes
  // from 200 to 200 + 0.6 * 100 = 260.
  engine.advance(0.6f);
  auto* const plain = at("plain");
  EXPECT_TRUE(std::ranges::any_of(plain->getChildren(), [](const auto& child) {
    return dynamic_cast<platform::ParticleSystem*>(child.get()) != nullptr;
  }));
  EXPECT_FALSE(at("panel")->actions().empty());
  const float redX = at("plain/red")->position().x;
  EXPECT_NEAR(redX, 260, 2);

  screen->runEvent("onStop");
  engine.advance(1.2f);
  // The event stops the actions of plain, while the slide runs on its child red; the stop has to
  // reach the children for red to stay put.
  EXPECT_FLOAT_EQ(at("plain/red")->position().x, redX);
  EXPECT_TRUE(at("panel")->actions().empty());
  // This slide was started by onStop and takes 1 s of the 1.2 s advanced, so it has arrived at
  // 100.
  EXPECT_FLOAT_EQ(at("layer")->position().x, 100);
  EXPECT_NEAR(at("holder")->position().x, 100, 1e-3);  // After its running delay of 0.5 s.
}

TEST_F(WholeScene, DrawsOnTheRealRenderer) {
  engine.draw();
  EXPECT_EQ(engine.pixelAt({250, 200}), kRed);
  EXPECT_EQ(engine.pixelAt({450, 200}), kBackdrop);
  EXPECT_EQ(engine.pixelAt({600, 200}), kBlue);  // Its effect draws over it.
  EXPECT_EQ(engine.pixelAt({550, 800}), kYellow);
  EXPECT_EQ(engine.pixelAt({650, 800}), kBackdrop);  // Half of the bar.
  EXPECT_EQ(engine.pixelAt({300, 500}), kWhite);
  // The list stands at (250, 600), so its items are centred at (350, 675) and (350, 625), with a
  // gap between them at 650.
  EXPECT_EQ(engine.pixelAt({350, 675}), kWhite);  // The items of the list, in its window.
  EXPECT_EQ(engine.pixelAt({350, 625}), kWhite);
  EXPECT_EQ(engine.pixelAt({350, 650}), kBackdrop);
  EXPECT_EQ(engine.pixelAt({350, 575}), kBackdrop);  // The third, below the window.
  EXPECT_EQ(engine.pixelAt({250, 600}), kWhite);     // Outside the clipping.
  // The title is searched over an area, with limits instead of an exact colour, since no single
  // pixel is sure to fall inside a letter. The green comes from onInit; the file gives the title
  // no colour of its own.
  EXPECT_TRUE(shows({{350, 1100}, {300, 100}}, [](Pixel p) { return p.green > 200 && p.red < 50; }));

  // The slide is over after 1 s and red's left edge has moved from 200 to 300: x = 250 is
  // uncovered and x = 450 is covered.
  engine.advance(1.1f);
  EXPECT_EQ(engine.pixelAt({250, 200}), kBackdrop);
  EXPECT_EQ(engine.pixelAt({450, 200}), kRed);
}

TEST_F(WholeScene, AnswersATapWithTheScreensHandler) {
  engine.tap(*at("menu/button"));
  EXPECT_EQ(screen->taps, 1);
}

}  // namespace
}  // namespace scarecrow
