/*
 * Checks how XML files become trees of nodes: the factory that maps type names to classes, the
 * order in which templates, attributes and sections are applied, and the screens that answer for
 * callbacks. A file builds a new root through load_node or is loaded into an existing node, and
 * children found by name or path are reused rather than built again. Much of the behaviour shows
 * only in the warnings, so the tests count log lines as well as nodes. Files that include
 * themselves or grow out of bounds must end with a short log, not a hang.
 */
#include "framework/loader/xml_loader.h"

#include <gmock/gmock.h>

#include "framework/core/on_stage.h"
#include "framework/events/event_base.h"
#include "framework/loader/extended_nodes.h"
#include "framework/loader/factory.h"
#include "framework/ui/menu_item_image_with_text.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"

namespace scarecrow {
namespace {

using platform::Vec2;
using ::testing::ElementsAre;

using Factories = OnStage;

TEST_F(Factories, BuildNodesAndEventsByTheirKeys) {
  for (const char* key : {"node", "sprite", "effectsprite", "bmlabel", "label", "menu", "scrollmenu",
                          "menuitem", "layer", "layerext", "nodeext", "progresstimer"}) {
    // Nodes and events are asked for under each other's keys too. A key of the wrong kind gives
    // null without a line, as the empty log below shows, while a key that is not booked at all is
    // logged.
    EXPECT_TRUE(Factory::shared()->build<Node>(key)) << key;
    EXPECT_FALSE(EventBase::create(key)) << key;
  }
  for (const char* key : {"action", "runaction", "stopaction", "stopallaction", "runparticle",
                          "runsequenceaction", "setproperty", "playsound", "createnode"}) {
    EXPECT_TRUE(EventBase::create(key)) << key;
    EXPECT_FALSE(Factory::shared()->build<Node>(key)) << key;
  }
  EXPECT_THAT(engine.warnings(), ::testing::IsEmpty());

  const auto label = Factory::shared()->build<platform::Label>("label");
  const auto bitmapLabel = Factory::shared()->build<platform::Label>("bmlabel");
  ASSERT_TRUE(label && bitmapLabel);
  EXPECT_NE(label, bitmapLabel);
  // A build makes a new object each time; nothing is shared between two requests for the same key.
  EXPECT_NE(Factory::shared()->build("node"), Factory::shared()->build("node"));
  EXPECT_TRUE(Factory::shared()->build<MenuItemImageWithText>("menuitem"));
  EXPECT_TRUE(Factory::shared()->build<LayerExt>("layerext"));
  EXPECT_TRUE(Factory::shared()->build<NodeExt_>("nodeext"));
}

TEST_F(Factories, LogEveryKeyThatIsNotBookedAndCanRebookOne) {
  EXPECT_FALSE(Factory::shared()->build("Sprite"));
  // Asked twice on purpose: this line is logged at each request, unlike the warnings for
  // properties and sections, which appear once. Keys are matched by case, so "Sprite" is not
  // "sprite".
  EXPECT_FALSE(Factory::shared()->build("Sprite"));
  EXPECT_FALSE(Factory::shared()->build(""));
  EXPECT_THAT(engine.warnings(),
              ElementsAre("Class with key [Sprite] not registred", "Class with key [Sprite] not registred",
                          "Class with key [] not registred"));

  // Booking a key again replaces its class, so "node" now gives a sprite.
  Factory::shared()->book<platform::Sprite>("node");
  EXPECT_TRUE(Factory::shared()->build<platform::Sprite>("node"));
}

class SceneFiles : public OnStage {
 protected:
  IntrusivePtr<Node> loaded(const char* text) {
    // The text goes to the same scene.xml each time, so a second call replaces the first scene,
    // and a test can load the file again by that name.
    write("scene.xml", text);
    return xmlLoader::load_node("scene.xml");
  }
};

TEST_F(SceneFiles, BuildTheRootByItsTypeWithItsAttributesThenItsSections) {
  const auto root = loaded(R"(<scene type="sprite" pos="1x2">
      <children>
        <node type="label" name="title" text="hi" z="2"/>
        <node type="node" name="bottom" z="-1">
          <children><node name="leaf" type="node" pos="right:0x0"/></children>
        </node>
        <sprite name="ignored"/>
      </children>
    </scene>)");
  ASSERT_TRUE(dynamic_cast<platform::Sprite*>(root.get()));
  EXPECT_EQ(root->position(), Vec2(1, 2));
  // Two children, not three: within the children section only elements called node are built, and
  // the sprite element is passed over without a warning.
  ASSERT_EQ(root->getChildrenCount(), 2u);
  EXPECT_EQ(root->getChildren()[0]->name(), "bottom");  // Added by its own z-order.
  EXPECT_EQ(dynamic_cast<platform::Label*>(root->getChildByName("title"))->text(), "hi");
  // The prefix "right" measures from the right edge of the frame, which is 1000 wide.
  EXPECT_EQ(root->getChildren()[0]->getChildByName("leaf")->position(), Vec2(1000, 0));
  EXPECT_THAT(engine.warnings(), ::testing::IsEmpty());
}

TEST_F(SceneFiles, ThatAreMissingLogAndBuildNothing) {
  // Two lines follow from one missing file: the root's type is then empty, and the factory is
  // asked for that empty key. Loading into a node that exists needs no type, so below only the
  // first line remains.
  EXPECT_FALSE(xmlLoader::load_node("missing.xml"));
  EXPECT_THAT(engine.warnings(),
              ElementsAre("cannot load xmlfile by path [missing.xml]", "Class with key [] not registred"));

  engine.clearWarnings();
  const auto node = make<Node>();
  xmlLoader::load(*node, "missing.xml");
  EXPECT_THAT(engine.warnings(), ElementsAre("cannot load xmlfile by path [missing.xml]"));
  EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(SceneFiles, ApplyTheirTemplateFirstAndTheirOwnAttributesOverIt) {
  write("base.xml", R"(<base type="sprite" pos="5x5" tag="3"/>)");
  const auto root = loaded(R"(<scene template="base.xml" type="label" pos="7x7"/>)");
  ASSERT_TRUE(dynamic_cast<platform::Sprite*>(root.get()));  // "type" gives way to the template.
  // The scene's own pos replaces the template's 5x5, while the tag, which the scene does not
  // mention, stays at the template's 3.
  EXPECT_EQ(root->position(), Vec2(7, 7));
  EXPECT_EQ(root->tag(), 3);
  EXPECT_THAT(engine.warnings(), ::testing::IsEmpty());

  // An existing node keeps its class, and neither type attribute matters; the order of template
  // first and own attributes second is the same.
  const auto node = make<Node>();
  xmlLoader::load(*node, "scene.xml");
  EXPECT_EQ(node->position(), Vec2(7, 7));
  EXPECT_EQ(node->tag(), 3);
}

TEST_F(SceneFiles, ApplyAChildsTemplateTwice) {
  write("t/card.xml", R"(<card type="node" opacity="##o##">
      <children>
        <node name="icon" type="sprite"/>
        <node type="node"/>
      </children>
    </card>)");
  xmlLoader::macros::set("dir", "t");
  xmlLoader::macros::set("o", "100");
  const auto root = loaded(R"(<scene type="node">
      <children>
        <node name="plain" template="t/card.xml"/>
        <node name="macro" template="##dir##/card.xml" opacity="50"/>
      </children>
    </scene>)");
  ASSERT_TRUE(root);
  const Node* plain = root->getChildByName("plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->opacity(), 100);
  // The first pass builds the icon and a nameless node. The second finds the icon by name, and
  // logs it because its type is given again, but cannot recognise the nameless node and adds
  // another: 2 + 1 = 3.
  EXPECT_EQ(plain->getChildrenCount(), 3u);  // The named child found again, the nameless one built again.
  EXPECT_EQ(warningsWith("Warning! type redefined name[icon] type[sprite]"), 1);

  const Node* macro = root->getChildByName("macro");
  ASSERT_TRUE(macro);
  EXPECT_EQ(macro->opacity(), 50);
  // One of the two passes takes the path with its macro unexpanded and finds no file, so the
  // template is applied once and leaves two children.
  EXPECT_EQ(macro->getChildrenCount(), 2u);
  EXPECT_EQ(warningsWith("cannot load xmlfile by path [##dir##/card.xml]"), 1);
}

TEST_F(SceneFiles, ReuseChildrenFoundByNameOrPath) {
  write("more.xml", R"(<more>
      <children>
        <node name="a" pos="1x1"/>
        <node name="b" type="sprite" pos="2x2"/>
        <node path="a/deep" pos="3x3"/>
        <node path="../elsewhere" name="a" pos="4x4"/>
      </children>
    </more>)");
  const auto root = make<Node>();
  const auto a = make<Node>();
  a->setName("a");
  a->addChild(make<Node>(), 0, "deep");
  const auto b = make<platform::Sprite>();
  b->setName("b");
  root->addChild(a);
  root->addChild(b);

  xmlLoader::load(*root, "more.xml");
  // Still two children: each of the four entries found a node that was there. The last has both a
  // path and a name and lands on the named node, which is why a ends at 4x4 and not at 1x1.
  EXPECT_EQ(root->getChildrenCount(), 2u);
  EXPECT_EQ(a->position(), Vec2(4, 4));
  EXPECT_EQ(b->position(), Vec2(2, 2));
  EXPECT_EQ(a->getChildByName("deep")->position(), Vec2(3, 3));
  EXPECT_EQ(warningsWith("Warning! type redefined name[b] type[sprite]"), 1);
  // The path serves to find the node but is also handed on as an ordinary property, number 53,
  // which a plain node does not take.
  EXPECT_EQ(warningsWith("property with name[53] not dispathed node by name[deep]"), 1);
}

TEST_F(SceneFiles, LogOnceEachSectionThatNobodyReads) {
  write("odd.xml", R"(<odd type="sprite">
      <unknown/>
      <actions><a name="x" value="Show[]"/></actions>
      stray text
    </odd>)");
  for (int i = 0; i < 2; ++i) xmlLoader::load_node("odd.xml");
  EXPECT_EQ(warningsWith("xml node will not reading. path=[/odd/unknown]"), 1);
  // Loose text has no element name, so its path ends at the slash.
  EXPECT_EQ(warningsWith("xml node will not reading. path=[/odd/]"), 1);
  // The actions section adds no line although a sprite has no use for it, and the second load
  // repeats none.
  EXPECT_EQ(engine.warnings().size(), 2u);
}

TEST_F(SceneFiles, ThatIncludeThemselvesAreCutShortWithOneLine) {
  write("self.xml", R"(<self type="node" template="self.xml" tag="1">
      <children><node template="self.xml" type="node" name="inner"/></children>
    </self>)");
  write("ring-a.xml", R"(<a template="ring-b.xml" type="node"/>)");
  write("ring-b.xml", R"(<b template="ring-a.xml" type="node"/>)");

  const auto self = xmlLoader::load_node("self.xml");
  // The type has to come from the template, and the template is the file itself, so no type is
  // ever reached and nothing is built.
  EXPECT_FALSE(self);
  const auto node = make<NodeExt_>();
  node->load("self.xml");
  EXPECT_EQ(node->tag(), 1);
  // A node that exists needs no type: it takes the tag and the one child, and the inclusion stops
  // there.
  EXPECT_EQ(node->getChildrenCount(), 1u);
  EXPECT_FALSE(xmlLoader::load_node("ring-a.xml"));
  // Two lines for three loads: the files that name themselves or each other are not reported
  // afresh at each attempt.
  EXPECT_EQ(warningsWith("which includes itself"), 2);
}

// The node inside that many nodes of one child.
std::string nested(int levels, const std::string& node) {
  std::string text;
  // The node elements use single quotes, so the text can be put together from C++ strings without
  // escapes.
  for (int i = 0; i < levels; ++i) text += "<node type='node'><children>";
  text += node;
  for (int i = 0; i < levels; ++i) text += "</children></node>";
  return text;
}

TEST_F(SceneFiles, ThatNestAbsurdlyAreCutShortWithOneLine) {
  // The root is still returned: a file of 3,000 levels is cut, not rejected.
  EXPECT_TRUE(loaded(nested(3000, "<node type='node' name='last'/>").c_str()));
  EXPECT_EQ(warningsWith("nest too deeply"), 1);

  const IntrusivePtr<Node> root = loaded(nested(40, "<node type='node' name='last'/>").c_str());
  Node* node = root.get();
  // The root is the outermost of the 40 wrappers, so 40 steps down lead to the node inside them
  // all. A depth of this order must load whole.
  for (int i = 0; i < 40; ++i) node = node->getChildren().front().get();
  EXPECT_EQ(node->name(), "last");
}

TEST_F(SceneFiles, ThatMultiplyAtEveryLevelAreCutShortWithOneLine) {
  // A chain of 31 files is short; the doubling is what makes it huge. The file t1 is asked for
  // twice, t2 four times, and t30 would be asked for 2^30 = 1,073,741,824 times. The load has to
  // give up on the amount of work, and it reports that with the same line as too deep a nesting.
  constexpr int kLevels = 30;  // Each file names the next twice: a thousand million nodes.
  for (int level = 0; level < kLevels; ++level) {
    const std::string next = "<node template='t" + std::to_string(level + 1) + ".xml'/>";
    // NOLINTNEXTLINE(performance-inefficient-string-concatenation): the file reads best written out
    const std::string file = "<t type='node'><children>" + next + next + "</children></t>";
    write("t" + std::to_string(level) + ".xml", file);
  }
  // Ends the chain with a plain node, so the files hold no cycle and the check for inclusion
  // cannot be what stops the load.
  write("t" + std::to_string(kLevels) + ".xml", "<t type='node'/>");
  EXPECT_TRUE(xmlLoader::load_node("t0.xml"));
  EXPECT_EQ(warningsWith("nest too deeply"), 1);
}

TEST_F(SceneFiles, BookTheirScreenForTheCallbacksOfEveryButton) {
  struct Screen : LayerExt {
    Callback get_callback_by_description(const std::string& name) override {
      asked.push_back(name);
      // While a file is loading, the directory is the screen that loads it, also for buttons deep
      // inside and for those from templates.
      EXPECT_EQ(xmlLoader::getDirectory(), this);
      return {};
    }
    std::vector<std::string> asked;
  };
  write("button.xml", R"(<b type="menuitem" callback="cb_template"/>)");
  write("screen.xml", R"(<screen>
      <children>
        <node type="menuitem" callback="cb_back"/>
        <node type="node"><children><node template="button.xml" callback="cb_play"/></children></node>
      </children>
    </screen>)");
  const auto screen = make<Screen>();
  screen->load("screen.xml");
  EXPECT_EQ(xmlLoader::getDirectory(), nullptr);
  // The booking's reference is given back at the end of the load; otherwise the screen would keep
  // itself alive.
  EXPECT_EQ(screen->referenceCount(), 1);
  // The templated button asks three times: twice for cb_template, as a child's template is applied
  // twice, and last for its own cb_play, which has the final word.
  EXPECT_THAT(screen->asked, ElementsAre("cb_back", "cb_template", "cb_template", "cb_play"));
}

TEST_F(SceneFiles, BookOneScreenAtATime) {
  struct Screen : LayerExt {
    Callback get_callback_by_description(const std::string& name) override {
      asked.push_back(name);
      // Starts a second load while the outer one is still running. The layer itself is dropped at
      // the end of the statement, so all that remains is its effect on the directory.
      if (name == "cb_open") make<LayerExt>()->load("other.xml");
      return {};
    }
    std::vector<std::string> asked;
  };
  write("other.xml", R"(<other pos="1x1"/>)");
  write("screen.xml", R"(<screen>
      <children>
        <node type="menuitem" callback="cb_open"/>
        <node type="menuitem" callback="cb_back"/>
      </children>
    </screen>)");
  const auto screen = make<Screen>();
  screen->load("screen.xml");
  // The inner load took the slot over and left it empty, so the second button was never asked for.
  EXPECT_THAT(screen->asked, ElementsAre("cb_open"));
  EXPECT_EQ(xmlLoader::getDirectory(), nullptr);
}

TEST_F(SceneFiles, LoadIntoANodeExtensionAndAddToWhatItHas) {
  write("scenes/play/popup.xml", R"(<popup pos="1x1">
      <children><node name="a" type="node"/><node name="b" type="node"/></children>
      <actions>
        <action name="show" value="Show[]"/>
        <action name="fade" value="FadeOut[1]"/>
        <action name="fade" value="FadeOut[2]"/>
        <action name="none" value="Nothing[]"/>
      </actions>
      <paramcollection>
        <speed value="">ignored</speed>
        <label>some text</label>
        <empty/>
      </paramcollection>
      <events>
        <event name="onInit">
          <setproperty target="a" property="tag" value="1"/>
          <setproperty target="b" property="tag" value="2"/>
        </event>
      </events>
    </popup>)");
  write("more.xml", R"(<more>
      <children><node name="c" type="node"/></children>
      <events><event name="onInit"><setproperty target="c" property="tag" value="3"/></event></events>
    </more>)");

  const auto popup = make<NodeExt_>();
  // Empty names are accepted as nothing to load, without a warning about a missing file.
  popup->load("", "");
  EXPECT_THAT(engine.warnings(), ::testing::IsEmpty());
  popup->load("scenes/play", "popup.xml");
  // The folder may end with a slash or not; both calls reach the same file. The second finds a and
  // b again, hence two children and the two warnings checked below.
  popup->load("scenes/play/", "popup.xml");
  EXPECT_EQ(popup->getChildrenCount(), 2u);
  EXPECT_EQ(popup->position(), Vec2(1, 1));
  ASSERT_TRUE(popup->getAction("fade"));
  // Of two actions with one name the later stays, so the duration is 2 and not 1. An action whose
  // text cannot be read, like "none", is left out, and asking for it gives null.
  EXPECT_FLOAT_EQ(popup->getAction("fade")->duration(), 2);
  EXPECT_TRUE(popup->getAction("show"));
  EXPECT_FALSE(popup->getAction("none"));
  EXPECT_FALSE(popup->getAction("never"));
  // An attribute called value wins even when it is empty, so speed does not fall back to its text
  // "ignored"; label has no such attribute and takes its text.
  EXPECT_EQ(popup->getParamCollection(), (ParamCollection("speed:,label:some text,empty:")));

  // The first loads have already set these tags to 1 and 2. Clearing them makes it visible whether
  // the next load runs the earlier steps again.
  for (Node* child : {popup->getChildByPath("a"), popup->getChildByPath("b")}) child->setTag(0);
  // Its onInit joins the one already held instead of replacing it, so a later load repeats earlier
  // steps, which therefore have to bear being run more than once.
  popup->load("more.xml");
  EXPECT_EQ(popup->getChildByPath("a")->tag(), 1);  // The first file's "onInit" runs again.
  EXPECT_EQ(popup->getChildByPath("b")->tag(), 2);
  EXPECT_EQ(popup->getChildByPath("c")->tag(), 3);
  EXPECT_EQ(popup->getChildByPath(std::list<int>{3}), popup->getChildByPath("c"));
  // From the second load of the first file, which found its children again.
  EXPECT_THAT(engine.warnings(), ElementsAre("Warning! type redefined name[a] type[node]",
                                             "Warning! type redefined name[b] type[node]"));

  // Running an event that no file has defined must be harmless.
  popup->runEvent("never");

  // Derives from NodeExt alone, not from NodeExt_ or LayerExt as the other screens do. Lookups
  // give null, and a load whose file has children and events has to get through all the same.
  struct Bare : NodeExt {};
  Bare bare;
  EXPECT_EQ(bare.getChildByPath("a"), nullptr);
  EXPECT_EQ(bare.getChildByPath(std::list<int>{1}), nullptr);
  bare.load("more.xml");
}

}  // namespace
}  // namespace scarecrow
