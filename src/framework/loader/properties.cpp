/*
 * Turns the attributes of a scene file into calls on a node. A table joins each id and name to a
 * setter, which casts the node to the class it serves, converts the text and calls a member.
 * Setting by name goes through a map from names to ids; the value then has its macros and language
 * strings resolved, and is offered to the node's own hook before the table is tried. The map is
 * filled from the table on first use and can be extended with further names.
 */
#include "framework/language/language.h"
#include "framework/loader/xml_loader.h"
#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "framework/ui/scroll_menu.h"
#include "framework/util/logging.h"
#include "platform/core/process_state.h"
#include "platform/files/assets.h"
#include "platform/graphics/program_cache.h"
#include "platform/scene/progress_timer.h"

namespace scarecrow {
namespace {

using platform::Label;
using platform::ProcessState;
using platform::ProgressTimer;
using platform::Sprite;
using Button = MenuItemImageWithText;
using Text = const std::string&;
using Setter = std::function<void(Node&, Text)>;

struct Property {
  int id;
  std::string_view name;
  Setter set;  // Empty for the attributes that only the loader reads.
};

// Acts on the nodes of one class, and leaves all others alone.
template <class Target, class Function>
Setter on(Function function) {
  // A node of another class is no error: the setter does nothing, and `setProperty` still counts
  // the property as taken, so the hook by name is not tried.
  return [function](Node& node, Text value) {
    if (auto* const target = dynamic_cast<Target*>(&node)) function(*target, value);
  };
}

// Calls a member with the value, as `read` reads it.
template <class Target, class Result, class Argument, class Reader = std::identity>
Setter call(Result (Target::*member)(Argument), Reader read = {}) {
  // The text is converted at each call, not when the table is built. Without a reader it goes to
  // the member unchanged, which suits members that take a string.
  return on<Target>([member, read](Target& target, Text value) { (target.*member)(read(value)); });
}

Setter both(Setter first, Setter second) {
  // Each setter makes its own cast, so one name can serve two classes: "image" goes to `setImage`
  // for a sprite and to `setTimerImage` for a progress timer.
  return [first = std::move(first), second = std::move(second)](Node& node, Text value) {
    first(node, value);
    second(node, value);
  };
}

Setter onTier(std::string_view suffix, Setter set) {
  // The closure keeps only a view of the suffix, so the suffix must outlive the table, as a string
  // literal does. The tier is compared at each call. Attributes are applied in file order, so
  // "midres-pos" has to stand after "pos" to override it.
  return [suffix, set = std::move(set)](Node& node, Text value) {
    if (getResolutionSuffix() == suffix) set(node, value);
  };
}

// Only the low eight bits are kept: "255" stays 255, but "256" becomes 0.
std::uint8_t toLowByte(Text value) { return static_cast<std::uint8_t>(strToInt(value)); }
float toWholeFloat(Text value) { return static_cast<float>(strToInt(value)); }
// On the tier "-lowres", "main" becomes "main-lowres.fnt", so scene files give the name without
// tier or extension.
std::string toFontFile(Text value) { return value + getResolutionSuffix() + ".fnt"; }
ActionPtr toAction(Text value) { return xmlLoader::load_action(value); }

Label::Alignment toAlignment(Text value) {
  // Any word other than "center" and "right", an empty one included, aligns to the left.
  if (value == "center") return Label::Alignment::kCentre;
  return value == "right" ? Label::Alignment::kRight : Label::Alignment::kLeft;
}

ProgressTimer::Type toProgressType(Text value) {
  return value == "radial" ? ProgressTimer::Type::kRadial : ProgressTimer::Type::kBar;
}

void setScale(Node& node, Text value) { node.setScale(strToPoint(value)); }

// The ways of fitting a node to a size: the scale from the factors that would fit it exactly, and the scale
// that it has.
struct StretchMode {
  std::string_view name;
  Vec2 (*scale)(Vec2 factors, Vec2 scale);
};

// With factors (2, 0.5) and a present scale of (1, 1), "x" gives (2, 1), "y" gives (1, 0.5) and
// "xy" gives (2, 0.5). "max" gives 2 on both axes, which covers the size, and "min" gives 0.5 on
// both, which stays within it.
constexpr StretchMode kStretchModes[] = {
    {"x", [](Vec2 factors, Vec2 scale) { return Vec2(factors.x, scale.y); }},
    {"y", [](Vec2 factors, Vec2 scale) { return Vec2(scale.x, factors.y); }},
    {"xy", [](Vec2 factors, Vec2) { return factors; }},
    {"max", [](Vec2 factors, Vec2) { return Vec2(std::max(factors.x, factors.y)); }},
    {"min", [](Vec2 factors, Vec2) { return Vec2(std::min(factors.x, factors.y)); }},
};

// "frame:1x1:max" is a size to fit, and then the way of fitting it. Any other way changes nothing.
void stretch(Node& node, Text value) {
  // The last colon is the cut, because the size can hold colons itself: "frame:1x1:max" splits
  // into "frame:1x1" and "max".
  const std::size_t cut = value.rfind(':');
  // The factors are divided by the content size, so a node that has none yet is left alone. An
  // "image" or "size" attribute therefore has to come before this one.
  if (node.contentSize() == Size{} || cut == std::string::npos) return;

  const auto* const mode = std::ranges::find(kStretchModes, value.substr(cut + 1), &StretchMode::name);
  if (mode == std::end(kStretchModes)) return;
  // The content size does not include the scale: a node of 200 by 50 that is to fill 400 by 100
  // gets the factors (2, 2), whatever its scale was.
  const Vec2 factors = strToPoint(value.substr(0, cut)) / node.contentSize().extent();
  node.setScale(mode->scale(factors, node.scale()));
}

// A missing image leaves the sprite as it was.
void setImage(Sprite& sprite, Text name) {
  if (const auto frame = ImageManager::frameOrImage(name)) return sprite.setFrame(frame);
  log_once("cannot load the image [%s]", name.c_str());
}

void setTimerImage(ProgressTimer& timer, Text name) {
  if (auto sprite = ImageManager::sprite(name)) timer.setSprite(sprite);
}

void setCallback(Button& button, Text name) {
  // Names are resolved against the object whose file is being loaded; with none booked, the button
  // keeps the callback it has. A name the object does not know yields an empty callback from the
  // default hook, and that is set too.
  if (NodeExt* const screen = xmlLoader::getDirectory())
    button.setCallback(screen->get_callback_by_description(name));
}

platform::ProgramState* toShader(Text name) {
  auto& programs = platform::ProgramCache::get();
  const std::string key = "@" + name;
  // The lookup and `add` share one key, so a shader that is already in the cache is not read from
  // its files again.
  if (auto* const cached = programs.stateOf(key)) return cached;

  const auto source = [&](const char* extension) {
    // A missing file is passed on as empty source, so it is left to `add` to decide whether a
    // program comes of it.
    return platform::Assets::get().read("app assets/shaders/" + name + extension).value_or("");
  };
  auto* const built = programs.add(key, source(".vert"), source(".frag"));
  if (!built) log_once("cannot build the shader [%s]", name.c_str());
  return built;
}

// A shader that cannot be built leaves the program as it was.
void setShader(Sprite& sprite, Text name) {
  if (auto* const shader = toShader(name)) sprite.setProgramState(shader);
}

void setButtonShader(Button& button, Text name) {
  // Only the image of the normal state gets the shader, and only if it is a sprite.
  if (auto* const image = dynamic_cast<Sprite*>(button.image(Button::kNormal))) setShader(*image, name);
}

const std::vector<Property>& properties() {
  // Ids and names must be unique: a search by id stops at the first match, and the name map keeps
  // the first id. Id 0 has to stay free, since it stands for an unknown name.
  static const std::vector<Property> table = {
      {20, "type", [](Node&, Text) {}},
      {21, "pos", call(&Node::setPosition, strToPoint)},
      {22, "scale", setScale},
      {23, "rotation", call(&Node::setRotation, strToFloat)},
      {24, "strech", stretch},
      {25, "size", call(&Node::setContentSize, strToSize)},
      {26, "visible", call(&Node::setVisible, strToBool)},
      {27, "z", call(&Node::setLocalZOrder, strToInt)},
      {28, "globalzorder", call(&Node::setGlobalZOrder, toWholeFloat)},
      {29, "center", call(&Node::setAnchor, strToPoint)},
      {30, "tag", call(&Node::setTag, strToInt)},
      {31, "cascadecolor", call(&Node::setCascadesColor, strToBool)},
      {32, "cascadeopacity", call(&Node::setCascadesOpacity, strToBool)},
      {33, "name", call(&Node::setName)},
      {34, "image", both(on<Sprite>(setImage), on<ProgressTimer>(setTimerImage))},
      {35, "blending", call(&Sprite::setBlend, strToBlendFunc)},
      {36, "opacity", call(&Node::setOpacity, toLowByte)},
      {37, "color", call(&Node::setColor, strToColor3B)},
      {38, "animation", call(&Node::runAction, toAction)},
      {39, "enabled", call(&Button::setEnabled, strToBool)},
      {40, "imageN", call(&Button::setImageNormal)},
      {41, "imageS", call(&Button::setImageSelected)},
      {42, "imageD", call(&Button::setImageDisabled)},
      {43, "effectimageN", call(&Button::setEffectImageNormal)},
      {44, "effectimageS", call(&Button::setEffectImageSelected)},
      {45, "effectimageD", call(&Button::setEffectImageDisabled)},
      {46, "text", both(call(&Label::setText), call(&Button::setText))},
      {47, "font", both(call(&Label::setFont, toFontFile), call(&Button::setFont, toFontFile))},
      {48, "textwidth", call(&Label::setWrapWidth, strToFloat)},
      {49, "textalign", call(&Label::setAlignment, toAlignment)},
      {50, "callback", on<Button>(setCallback)},
      {51, "scale_effect", call(&Button::setScaleEffect, strToBool)},
      {52, "sound", call(&Button::setSound)},
      {53, "path", {}},
      {54, "template", {}},
      {55, "cols", call(&ScrollMenu::setAlignedColums, strToInt)},
      {56, "alignstartpos", call(&ScrollMenu::setAlignedStartPosition, strToPoint)},
      {57, "gridsize", call(&ScrollMenu::setGrisSize, strToSize)},
      {58, "scissorrect", call(&ScrollMenu::setScissorRect, strToRect)},
      {59, "scissorenabled", call(&ScrollMenu::setScissorEnabled, strToBool)},
      {60, "scrollenabled", call(&ScrollMenu::setScrollEnabled, strToBool)},
      {61, "allowscrollbyx", call(&ScrollMenu::setAllowScrollByX, strToBool)},
      {62, "allowscrollbyy", call(&ScrollMenu::setAllowScrollByY, strToBool)},
      {63, "shader", both(on<Sprite>(setShader), on<Button>(setButtonShader))},
      {65, "progresstype", call(&ProgressTimer::setType, toProgressType)},
      {66, "percent", call(&ProgressTimer::setPercentage, strToFloat)},
      {67, "midpoint", call(&ProgressTimer::setMidpoint, strToPoint)},
      {68, "barchangerate", call(&ProgressTimer::setBarChangeRate, strToPoint)},
      {69, "reverse", call(&ProgressTimer::setReversed, strToBool)},
      {71, "midres-pos", onTier("-midres", call(&Node::setPosition, strToPoint))},
      {72, "midres-scale", onTier("-midres", setScale)},
      {74, "lowres-pos", onTier("-lowres", call(&Node::setPosition, strToPoint))},
      {75, "lowres-scale", onTier("-lowres", setScale)},
      {77, "textscale", call(&Button::setTextScale, strToPoint)},
      {78, "textcolor", call(&Button::setTextColor, strToColor3B)},
      {79, "textpos", call(&Button::setTextPos, strToPoint)},
  };
  return table;
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the table is static.

// The names of the table, and those that `boolProperty` adds.
std::map<std::string, int>& propertyIds() {
  static std::map<std::string, int> ids;
  static bool filled = false;
  // The flag is set before the filling starts, because `fill` comes back here through
  // `boolProperty`; set afterwards, it would let the two call each other without end.
  if (!std::exchange(filled, true)) xmlLoader::_autogillproperties::fill();
  return ids;
}
const ProcessState propertyIdsForgotten{[] {
  // The flag stays set after the clearing, so the map would remain empty without the explicit
  // `fill`. Names added from elsewhere are dropped and have to be added again.
  propertyIds().clear();
  xmlLoader::_autogillproperties::fill();
}};

// A value without "#" holds no macro either, since a macro is written between two "##".
std::string prepared(Text value) {
  if (value.find('#') == std::string::npos) return value;
  // Macros are expanded first, so a macro can stand for the key of a language string.
  return Language::shared()->string(xmlLoader::macros::parse(value));
}

}  // namespace

bool xmlLoader::setProperty(Node& node, int id, const std::string& value) {
  const std::string text = prepared(value);
  auto* const extension = dynamic_cast<NodeExt*>(&node);
  // The hook sees the prepared text and comes before the table, so a class can replace a standard
  // property by returning true for its id.
  if (extension && extension->setProperty(id, text)) return true;

  const auto property = std::ranges::find(properties(), id, &Property::id);
  // An id that is not in the table and one without a setter end alike: the false result lets the
  // caller by name offer the property once more.
  if (property == properties().end() || !property->set) {
    log_once("property with name[%d] not dispathed node by name[%s]", id, node.name().c_str());
    return false;
  }
  property->set(node, text);
  return true;
}

void xmlLoader::setProperty(Node& node, const std::string& name, const std::string& value) {
  // "template" is passed over because `load` applies it before the attributes. An unknown name
  // goes on as id 0, which the table does not hold, and so reaches the hook by name, with the
  // value as it was written.
  if (name == "template" || setProperty(node, strToPropertyType(name), value)) return;
  if (auto* const extension = dynamic_cast<NodeExt*>(&node)) extension->setProperty(name, value);
}

int xmlLoader::strToPropertyType(const std::string& name) {
  const auto found = propertyIds().find(name);
  return found == propertyIds().end() ? 0 : found->second;
}

// `emplace` keeps an existing entry, and the table's names go in first: adding "pos" with another
// id leaves it at 21. This also makes a repeated `fill` harmless.
void xmlLoader::boolProperty(const std::string& name, int id) { propertyIds().emplace(name, id); }

void xmlLoader::_autogillproperties::fill() {
  for (const Property& property : properties()) boolProperty(std::string(property.name), property.id);
}

}  // namespace scarecrow
