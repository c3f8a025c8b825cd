/*
 * Checks how an attribute of a scene file, a name and a text, becomes a change on a node. The name
 * is turned into a number, the value has its macros expanded, and the number selects the change; a
 * node extension can claim the number first and is offered names that have none. Several results
 * depend on state outside the node: the resolution suffix, the macro table, the loaded image sheet
 * and the object booked as directory for callbacks. Such state therefore has to be in place before
 * the property is set, since it is read at that moment.
 */
#include <gmock/gmock.h>

#include "framework/core/on_stage.h"
#include "framework/loader/extended_nodes.h"
#include "framework/loader/xml_loader.h"
#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "framework/ui/menu_item_image_with_text.h"
#include "framework/ui/scroll_menu.h"
#include "platform/graphics/program_cache.h"
#include "platform/scene/label.h"
#include "platform/scene/progress_timer.h"

namespace scarecrow {
namespace {

using platform::Label;
using platform::ProgressTimer;
using platform::Sprite;
using platform::Vec2;

constexpr const char* kSquare = "common-images::square.png";

// The sheet is loaded under the prefix common-images before each test body, which is what lets
// kSquare be found by its sheet::frame name.
class Properties : public OnStage {
 protected:
  Properties() { ImageManager::shared()->load_plist("sheets/common-images.plist", "common-images"); }

  // Takes and returns the owning pointer, so that a node can be made, changed and examined in one
  // expression without being released in between.
  template <class T>
  static IntrusivePtr<T> apply(IntrusivePtr<T> node, const char* name, const char* value) {
    xmlLoader::setProperty(*node, name, value);
    return node;
  }
};

TEST_F(Properties, EveryNameHasItsNumber) {
  // These numbers are a contract: node extensions receive them in setProperty, and the warnings
  // print them instead of the name. The run from 20 to 79 has gaps at 64, 70, 73 and 76, so an id
  // cannot be worked out from a position in this list. Unknown names give 0, and case matters, as
  // "Pos" shows.
  const std::pair<const char*, int> ids[] = {
      {"type", 20},
      {"pos", 21},
      {"scale", 22},
      {"rotation", 23},
      {"strech", 24},
      {"size", 25},
      {"visible", 26},
      {"z", 27},
      {"globalzorder", 28},
      {"center", 29},
      {"tag", 30},
      {"cascadecolor", 31},
      {"cascadeopacity", 32},
      {"name", 33},
      {"image", 34},
      {"blending", 35},
      {"opacity", 36},
      {"color", 37},
      {"animation", 38},
      {"enabled", 39},
      {"imageN", 40},
      {"imageS", 41},
      {"imageD", 42},
      {"effectimageN", 43},
      {"effectimageS", 44},
      {"effectimageD", 45},
      {"text", 46},
      {"font", 47},
      {"textwidth", 48},
      {"textalign", 49},
      {"callback", 50},
      {"scale_effect", 51},
      {"sound", 52},
      {"path", 53},
      {"template", 54},
      {"cols", 55},
      {"alignstartpos", 56},
      {"gridsize", 57},
      {"scissorrect", 58},
      {"scissorenabled", 59},
      {"scrollenabled", 60},
      {"allowscrollbyx", 61},
      {"allowscrollbyy", 62},
      {"shader", 63},
      {"progresstype", 65},
      {"percent", 66},
      {"midpoint", 67},
      {"barchangerate", 68},
      {"reverse", 69},
      {"midres-pos", 71},
      {"midres-scale", 72},
      {"lowres-pos", 74},
      {"lowres-scale", 75},
      {"textscale", 77},
      {"textcolor", 78},
      {"textpos", 79},
  };
  for (const auto& [name, id] : ids) EXPECT_EQ(xmlLoader::strToPropertyType(name), id) << name;
  EXPECT_EQ(xmlLoader::strToPropertyType("Pos"), 0);
  EXPECT_EQ(xmlLoader::strToPropertyType("foo"), 0);

  xmlLoader::boolProperty("position", 21);
  // A name that is already taken keeps its number: pos stays 21 although 22 is asked for here. The
  // call above adds "position" as a second name for 21, which then moves a node just as pos does.
  xmlLoader::boolProperty("pos", 22);
  EXPECT_EQ(xmlLoader::strToPropertyType("position"), 21);
  EXPECT_EQ(xmlLoader::strToPropertyType("pos"), 21);
  const auto node = apply(make<Node>(), "position", "3x4");
  EXPECT_EQ(node->position(), Vec2(3, 4));
}

TEST_F(Properties, ChangeAnyNode) {
  using Check = std::function<bool(const Node&)>;
  // The values pin down the parsing. The frame is 1000 by 1334, so frame:0.5x0.5 is (500, 667). A
  // pair without its x, such as a scale of "2", reads as (0, 0). Only words switch a flag on, so
  // "1" hides the node. An opacity wraps into a byte: 300 - 256 = 44, and -1 becomes 255. The
  // global z-order is read as a whole number, so 1.5 becomes 1. An empty colour is white.
  const struct {
    const char* name;
    const char* value;
    Check check;
  } cases[] = {
      {"pos", "frame:0.5x0.5", [](const Node& n) { return n.position() == Vec2(500, 667); }},
      {"scale", "2x3", [](const Node& n) { return n.scale() == Vec2(2, 3); }},
      {"scale", "2", [](const Node& n) { return n.scale() == Vec2(0, 0); }},
      {"rotation", "45.5", [](const Node& n) { return n.rotation() == 45.5f; }},
      {"size", "600x-120",
       [](const Node& n) {
         return n.contentSize() == platform::Size{600, -120};
       }},
      {"visible", "no", [](const Node& n) { return !n.isVisible(); }},
      {"visible", "1", [](const Node& n) { return !n.isVisible(); }},
      {"visible", "True", [](const Node& n) { return n.isVisible(); }},
      {"z", "-3", [](const Node& n) { return n.localZOrder() == -3; }},
      {"globalzorder", "1.5", [](const Node& n) { return n.globalZOrder() == 1.0f; }},
      {"center", "0.5x1", [](const Node& n) { return n.anchor() == Vec2(0.5f, 1); }},
      {"tag", "12", [](const Node& n) { return n.tag() == 12; }},
      {"cascadeopacity", "yes", [](const Node& n) { return n.cascadesOpacity(); }},
      {"name", "bg", [](const Node& n) { return n.name() == "bg"; }},
      {"opacity", "300", [](const Node& n) { return n.opacity() == 44; }},
      {"opacity", "-1", [](const Node& n) { return n.opacity() == 255; }},
      {"color", "FF8000",
       [](const Node& n) {
         return n.color() == platform::Color{255, 128, 0};
       }},
      {"color", "", [](const Node& n) { return n.color() == platform::kWhite; }},
      {"animation", "MoveBy[1,10,0]", [](const Node& n) { return n.actions().size() == 1; }},
      {"animation", "Foo[1]", [](const Node& n) { return n.actions().empty(); }},
      {"type", "sprite", [](const Node& n) { return n.position() == Vec2(1, 1); }},
      {"template", "missing.xml", [](const Node& n) { return n.position() == Vec2(1, 1); }},
      {"textwidth", "100", [](const Node& n) { return n.position() == Vec2(1, 1); }},
      {"cols", "3", [](const Node& n) { return n.position() == Vec2(1, 1); }},
      {"midres-pos", "5x5", [](const Node& n) { return n.position() == Vec2(1, 1); }},
      {"lowres-scale", "5x5", [](const Node& n) { return n.scale() == Vec2(1, 1); }},
  };
  for (const auto& [name, value, check] : cases) {
    const auto node = make<Node>();
    // Starting away from the origin tells a property that leaves the node alone from one that
    // resets its position to zero.
    node->setPosition({1, 1});
    xmlLoader::setProperty(*node, name, value);
    EXPECT_TRUE(check(*node)) << name << "=" << value;
  }
  // Properties that have no effect on a plain node, such as textwidth or cols, still count as
  // handled and must not log.
  EXPECT_EQ(warningsWith("not dispathed"), 0);
}

TEST_F(Properties, CascadeTheColourToChildren) {
  // The cascade is switched on before the colour is set, and the test looks at the colour the
  // child displays: 0x80 is 128 in each channel.
  const auto parent = apply(make<Node>(), "cascadecolor", "yes");
  parent->addChild(make<Node>());
  xmlLoader::setProperty(*parent, "color", "808080");
  EXPECT_EQ(parent->getChildren().front()->displayedColor(), (platform::Color{128, 128, 128}));
}

TEST_F(Properties, StretchToATargetSizeByMode) {
  // The target is divided by the content size of 500 by 500. For frame:1x1 that gives 1000 / 500 =
  // 2 across and 1334 / 500 = 2.668 up. The mode max uses the larger for both axes, min the
  // smaller, and xy gives each axis its own; x and y change one axis only. With no mode, or an
  // unknown one, the scale is left as it was.
  const struct {
    const char* value;
    Vec2 scale;
  } cases[] = {
      {"frame:1x1:max", {2.668f, 2.668f}},
      {"frame:1x1:min", {2, 2}},
      {"frame:1x1:xy", {2, 2.668f}},
      {"1000x250:x", {2, 3}},
      {"250x1000:y", {3, 2}},
      {"frame:1x1", {3, 3}},
      {"frame:1x1:fit", {3, 3}},
      {"1000x1000", {3, 3}},
  };
  for (const auto& [value, scale] : cases) {
    const auto node = make<Node>();
    node->setContentSize({500, 500});
    // No case computes a ratio of 3, so a 3 in the result marks an axis that was not touched.
    node->setScale(3);
    xmlLoader::setProperty(*node, "strech", value);
    EXPECT_NEAR(node->scale().x, scale.x, 1e-4) << value;
    EXPECT_NEAR(node->scale().y, scale.y, 1e-4) << value;
  }
  // This node was given no content size, so there is nothing to divide by and its scale has to
  // stay at 1.
  const auto empty = make<Node>();
  xmlLoader::setProperty(*empty, "strech", "frame:1x1:max");
  EXPECT_EQ(empty->scale(), Vec2(1, 1));
}

TEST_F(Properties, ActOnTheirTierOnly) {
  for (const char* suffix : {"", "-midres", "-lowres"}) {
    setResolutionSuffix(suffix);
    const auto node = make<Node>();
    xmlLoader::setProperty(*node, "pos", "1x1");
    xmlLoader::setProperty(*node, "midres-pos", "2x2");
    xmlLoader::setProperty(*node, "lowres-pos", "3x3");
    xmlLoader::setProperty(*node, "midres-scale", "2x2");
    xmlLoader::setProperty(*node, "lowres-scale", "3x3");
    // One number serves for position and scale. On the plain tier pos gives 1 and the scale keeps
    // its default of 1, as both variants are skipped; on the others the matching variant gives 2
    // or 3, and its position replaces the one that pos set before.
    const float expected = std::string_view(suffix) == "" ? 1 : std::string_view(suffix) == "-midres" ? 2 : 3;
    EXPECT_EQ(node->position(), Vec2(expected)) << suffix;
    EXPECT_EQ(node->scale(), Vec2(expected)) << suffix;
  }

  // The later of two attributes wins, so one that comes after the variant overrides it.
  setResolutionSuffix("-midres");
  const auto node = make<Node>();
  xmlLoader::setProperty(*node, "midres-pos", "2x2");
  xmlLoader::setProperty(*node, "pos", "1x1");
  EXPECT_EQ(node->position(), Vec2(1, 1));
}

TEST_F(Properties, ShowImagesOnSpritesAndProgressTimers) {
  const auto sprite = apply(make<Sprite>(), "image", kSquare);
  EXPECT_EQ(sprite->frame(), ImageManager::shared()->spriteFrame(kSquare));

  // A name without a sheet prefix is taken as the path of an image file, and the frame then refers
  // to that file's texture.
  apply(sprite, "image", "scenes/loading/progressBar1.png");
  ASSERT_TRUE(sprite->frame());
  EXPECT_EQ(&sprite->frame()->texture(), ImageManager::texture("scenes/loading/progressBar1.png"));

  // An image that cannot be found leaves the current frame in place instead of blanking the
  // sprite.
  platform::SpriteFrame* const shown = sprite->frame();
  apply(sprite, "image", "nothing-here.png");
  EXPECT_EQ(sprite->frame(), shown);

  // The timer starts without a sprite. A missing image must not create one, the first valid image
  // does, and a later missing image must not take it away again.
  const auto timer = apply(make<ProgressTimer>(nullptr), "image", "nothing-here.png");
  EXPECT_EQ(timer->sprite(), nullptr);
  apply(timer, "image", kSquare);
  ASSERT_TRUE(timer->sprite());
  EXPECT_EQ(timer->sprite()->frame(), ImageManager::shared()->spriteFrame(kSquare));
  apply(timer, "image", "nothing-here.png");
  EXPECT_TRUE(timer->sprite());

  const auto node = apply(make<Node>(), "image", kSquare);
  EXPECT_EQ(node->getChildrenCount(), 0u);

  apply(sprite, "blending", "additive");
  EXPECT_EQ(sprite->blend(), platform::kAdditiveBlend);
  // An unknown blending name is not ignored as an unknown image is: it puts the sprite back to
  // kNoBlend, even after additive.
  apply(sprite, "blending", "glow");
  EXPECT_EQ(sprite->blend(), platform::kNoBlend);
}

TEST_F(Properties, SetTheProgressOfATimer) {
  const auto timer = make<ProgressTimer>(nullptr);
  for (const auto& [name, value] :
       std::initializer_list<std::pair<const char*, const char*>>{{"progresstype", "bar"},
                                                                  {"percent", "40"},
                                                                  {"midpoint", "0x0.5"},
                                                                  {"barchangerate", "1x0"},
                                                                  {"reverse", "yes"}}) {
    xmlLoader::setProperty(*timer, name, value);
  }
  EXPECT_EQ(timer->type(), ProgressTimer::Type::kBar);
  EXPECT_FLOAT_EQ(timer->percentage(), 40);
  EXPECT_EQ(timer->midpoint(), Vec2(0, 0.5f));
  EXPECT_EQ(timer->barChangeRate(), Vec2(1, 0));
  EXPECT_TRUE(timer->isReversed());

  // Type names are matched by case, and one that is not recognised keeps the current type. The
  // timer is already a bar here, so a wrongly accepted RADIAL would show.
  xmlLoader::setProperty(*timer, "progresstype", "RADIAL");
  EXPECT_EQ(timer->type(), ProgressTimer::Type::kBar);
  xmlLoader::setProperty(*timer, "progresstype", "radial");
  EXPECT_EQ(timer->type(), ProgressTimer::Type::kRadial);
}

TEST_F(Properties, WriteLabelsInTheFontOfTheirTier) {
  const auto label = apply(make<Label>(), "text", "SCORE");
  EXPECT_EQ(label->text(), "SCORE");

  apply(label, "font", "fonts/bebas");
  ASSERT_TRUE(label->font());
  // The suffix is read when the font property is applied: the same path gives another font on this
  // tier, while the first label keeps the one it has. A tier without such a font leaves the label
  // with none.
  setResolutionSuffix("-midres");
  const auto midres = apply(make<Label>(), "font", "fonts/bebas");
  ASSERT_TRUE(midres->font());
  EXPECT_NE(midres->font(), label->font());
  setResolutionSuffix("-tiny");
  EXPECT_FALSE(apply(make<Label>(), "font", "fonts/bebas")->font());

  apply(label, "textwidth", "300");
  EXPECT_FLOAT_EQ(label->wrapWidth(), 300);
  // The order matters: "Center" follows "right", so the result shows that an unrecognised value
  // sets left rather than keeping the previous alignment.
  const std::pair<const char*, Label::Alignment> alignments[] = {
      {"center", Label::Alignment::kCentre},
      {"right", Label::Alignment::kRight},
      {"Center", Label::Alignment::kLeft},
      {"left", Label::Alignment::kLeft},
  };
  for (const auto& [value, alignment] : alignments)
    EXPECT_EQ(apply(label, "textalign", value)->alignment(), alignment);
}

TEST_F(Properties, PassTokensThroughTheLanguageAndCallbacksThroughTheDirectory) {
  xmlLoader::macros::set("greeting", "hello");
  EXPECT_EQ(apply(make<Label>(), "text", "##greeting## there")->text(), "hello there");
  // Single marks are looked up in the language: #House# gives Home, while an unknown key keeps its
  // marks, unlike an unset macro. Macros are expanded first, so ##category## becomes #Food# and
  // then Food.
  EXPECT_EQ(apply(make<Label>(), "text", "#House# sweet")->text(), "Home sweet");
  EXPECT_EQ(apply(make<Label>(), "text", "#nokey#")->text(), "#nokey#");
  xmlLoader::macros::set("category", "#Food#");
  EXPECT_EQ(apply(make<Label>(), "text", "##category##")->text(), "Food");
  EXPECT_EQ(apply(make<Label>(), "text", "plain")->text(), "plain");

  struct Screen : NodeExt_ {
    Callback get_callback_by_description(const std::string& name) override {
      asked.push_back(name);
      // The callback captures the screen by plain pointer, so the screen has to outlive the button
      // that holds it.
      return name == "cb_play" ? [this](Node&) { ++plays; } : Callback();
    }
    std::vector<std::string> asked;
    int plays = 0;
  };
  const auto screen = make<Screen>();
  const auto button = MenuItemImageWithText::create();
  xmlLoader::setProperty(*button, "callback", "cb_play");  // Nobody is booked.
  EXPECT_TRUE(screen->asked.empty());

  xmlLoader::bookDirectory(screen.get());
  // Booking holds a reference, so the count goes from 1 to 2 and falls back once the directory is
  // unbooked. Forgetting to unbook would keep the screen alive.
  EXPECT_EQ(screen->referenceCount(), 2);
  xmlLoader::macros::set("handler", "cb_play");
  xmlLoader::setProperty(*button, "callback", "##handler##");
  xmlLoader::unbookDirectory();
  EXPECT_EQ(screen->referenceCount(), 1);
  EXPECT_EQ(screen->asked, std::vector<std::string>{"cb_play"});
  // The directory is needed only while the property is set. The button keeps the callback it was
  // given and still works after the unbooking.
  button->activate();
  EXPECT_EQ(screen->plays, 1);
}

TEST_F(Properties, BuildEachShaderOnceAndShareIt) {
  // A shader is named without folder or extension; the vertex and fragment sources are the two
  // files of that name. The program is then cached under the name with an @ in front, which is how
  // both sprites come to share one state.
  write("app assets/shaders/glow.vert", std::string(platform::Program::kBuiltInVertexShader));
  write("app assets/shaders/glow.frag", "void main() { gl_FragColor = vec4(1.0); }");
  const auto first = apply(make<Sprite>(), "shader", "glow");
  const auto second = apply(make<Sprite>(), "shader", "glow");
  ASSERT_TRUE(first->programState());
  EXPECT_EQ(first->programState(), second->programState());
  EXPECT_EQ(first->programState(), platform::ProgramCache::get().stateOf("@glow"));

  apply(make<Node>(), "shader", "other");
  EXPECT_FALSE(platform::ProgramCache::get().stateOf("@other"));

  // One that cannot be built leaves the sprite as it was.
  apply(first, "shader", "missing");
  EXPECT_EQ(first->programState(), second->programState());
}

TEST_F(Properties, UnknownNamesAreLoggedOnceAndOfferedToTheNode) {
  struct Claiming : NodeExt_ {
    bool setProperty(int id, const std::string& value) override {
      // The comma stores the value and yields true, but only for 21, the number of pos. Claiming
      // it keeps the loader from moving the node, so the position stays at (0, 0).
      return id == 21 && (claimed = value, true);
    }
    bool setProperty(const std::string& name, const std::string& value) override {
      offered.push_back(name + "=" + value);
      return true;
    }
    std::string claimed;
    std::vector<std::string> offered;
  };
  const auto node = make<Claiming>();
  node->setName("bg");
  xmlLoader::macros::set("x", "7");
  xmlLoader::setProperty(*node, "pos", "##x##x1");
  xmlLoader::setProperty(*node, "foo", "##x##");
  xmlLoader::setProperty(*node, "foo", "2");
  xmlLoader::setProperty(*node, "template", "t.xml");
  EXPECT_EQ(node->claimed, "7x1");
  EXPECT_EQ(node->position(), Vec2(0, 0));
  // A claimed number comes with its value expanded, 7x1, whereas a name without a number is
  // offered with the text as written, ##x##.
  EXPECT_EQ(node->offered, (std::vector<std::string>{"foo=##x##", "foo=2"}));
  // The line appears even though the node accepted foo by name, and two different values of foo
  // share it. The 0 is the number of an unknown name.
  EXPECT_EQ(warningsWith("property with name[0] not dispathed node by name[bg]"), 1);

  // By number, type is accepted without any effect, whereas path, template and the unnamed 64 are
  // refused. By name, template is passed over quietly, so its one line comes from the call with
  // 54.
  EXPECT_TRUE(xmlLoader::setProperty(*node, 20, "sprite"));
  EXPECT_FALSE(xmlLoader::setProperty(*node, 53, "a/b"));
  EXPECT_FALSE(xmlLoader::setProperty(*node, 54, "t.xml"));
  EXPECT_FALSE(xmlLoader::setProperty(*node, 64, "1"));
  EXPECT_EQ(warningsWith("property with name[53] not dispathed node by name[bg]"), 1);
  EXPECT_EQ(warningsWith("property with name[54] not dispathed node by name[bg]"), 1);
  // A name is never taken for a format.
  const auto odd = make<Node>();
  odd->setName("%s%n");
  xmlLoader::setProperty(*odd, "foo", "x");
  EXPECT_EQ(warningsWith("property with name[0] not dispathed node by name[%s%n]"), 1);
}

}  // namespace
}  // namespace scarecrow
