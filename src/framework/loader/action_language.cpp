/*
 * Turns a text such as "Sequence[DelayTime[1],Hide[]]" into an action. The loader cleans the text,
 * finds the keyword before the first bracket in a table, splits what the brackets hold and
 * converts each piece by the keyword's kinds. Pieces that are actions go back through the same
 * loader, so the recursion follows the nesting of the text. A null result means that nothing could
 * be built, and it passes up through keywords that need an inner action, while Sequence and Spawn
 * leave such a piece out.
 */
#include <variant>

#include "framework/loader/action_arguments.h"
#include "framework/loader/nesting.h"
#include "framework/loader/xml_loader.h"
#include "framework/sprites/frame_animation.h"
#include "framework/text/converters.h"
#include "platform/actions/easing.h"
#include "platform/actions/groups.h"
#include "platform/actions/instants.h"
#include "platform/actions/repeats.h"
#include "platform/actions/tweens.h"

namespace scarecrow {
namespace {

using namespace platform::actions;
using enum Easing;

// The arguments of one keyword, read from left to right so that random ranges draw in the order written.
class Arguments {
 public:
  // `kinds` has a letter for each argument that is needed: f float, i int, a action, t text.
  // Reading stops at an action that yields nothing, which leaves the rest unread and undrawn.
  Arguments(const std::vector<std::string>& texts, std::string_view kinds) : texts_(texts) {
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      values_.push_back(read(kinds[i], i));
      // The null stays as the last value and complete_ stays false, so the loader never calls
      // build with it.
      if (kinds[i] == 'a' && !std::get<ActionPtr>(values_.back())) return;
    }
    complete_ = true;
  }

  bool complete() const { return complete_; }

  // For arguments of kind t, whose text is not converted. It also works for the others, as the
  // texts are kept.
  const std::string& text(std::size_t i) const { return texts_[i]; }
  // The getters must fit the kinds: std::get throws when the value at that index has another type.
  float number(std::size_t i) const { return std::get<float>(values_[i]); }
  float seconds() const { return number(0); }
  // Takes two neighbouring numbers, so pair(1) of an "fff" keyword reads arguments 1 and 2, after
  // the seconds.
  Vec2 pair(std::size_t i) const { return {number(i), number(i + 1)}; }
  int whole(std::size_t i) const { return std::get<int>(values_[i]); }
  // Keeps the low eight bits, so 255 stays 255 and 256 becomes 0.
  std::uint8_t byte(std::size_t i) const { return static_cast<std::uint8_t>(whole(i)); }
  // Signed, unlike byte, so that a tint can also lower a channel.
  std::int16_t change(std::size_t i) const { return static_cast<std::int16_t>(whole(i)); }
  // Only for keywords whose kinds begin with a.
  const ActionPtr& inner() const { return std::get<ActionPtr>(values_[0]); }

  // Every argument that describes an action.
  std::vector<ActionPtr> actions() const {
    // Used by keywords with empty kinds, which take any number of arguments. "Sequence[]" has one
    // empty text, which yields no action, so the list is empty.
    std::vector<ActionPtr> actions;
    for (const std::string& text : texts_) {
      if (ActionPtr action = xmlLoader::load_action(text)) actions.push_back(std::move(action));
    }
    return actions;
  }

 private:
  using Value = std::variant<std::monostate, float, int, ActionPtr>;

  // A text argument falls through to the empty value, which keeps the indexes of values_ in step
  // with those of texts_.
  Value read(char kind, std::size_t i) const {
    if (kind == 'f') return parseActionFloat(texts_, i);
    if (kind == 'i') return parseActionInt(texts_, i);
    if (kind == 'a') return xmlLoader::load_action(texts_[i]);
    return {};
  }

  // Refers to the caller's vector, which must outlive this object.
  const std::vector<std::string>& texts_;
  std::vector<Value> values_;
  bool complete_ = false;
};

using Args = const Arguments&;

// One row of the table below. The letters of kinds set both how many arguments are required and
// which getters build may call on them.
struct Keyword {
  std::string_view name;
  std::string_view kinds;
  ActionPtr (*build)(Args);
};

ActionPtr buildAnimate(Args a) {
  // A description that yields no animation makes the whole action null.
  auto animation = animationFromDescription(a.text(1), a.seconds());
  return animation ? animate(std::move(*animation)) : nullptr;
}

// clang-format off
constexpr Keyword kKeywords[] = {
    {"Sequence",      "",      [](Args a) { return sequence(a.actions()); }},
    {"Spawn",         "",      [](Args a) { return spawn(a.actions()); }},
    {"DelayTime",     "f",     [](Args a) { return delay(a.seconds()); }},
    {"ScaleTo",       "fff",   [](Args a) { return scaleTo(a.seconds(), a.pair(1)); }},
    {"ScaleBy",       "fff",   [](Args a) { return scaleBy(a.seconds(), a.pair(1)); }},
    {"SkewTo",        "fff",   [](Args a) { return skewTo(a.seconds(), a.pair(1)); }},
    {"SkewBy",        "fff",   [](Args a) { return skewBy(a.seconds(), a.pair(1)); }},
    {"MoveTo",        "fff",   [](Args a) { return moveTo(a.seconds(), a.pair(1)); }},
    {"MoveToFrame",   "ft",    [](Args a) { return moveTo(a.seconds(), strToPoint(a.text(1))); }},
    {"MoveBy",        "fff",   [](Args a) { return moveBy(a.seconds(), a.pair(1)); }},
    {"RotateTo",      "ff",    [](Args a) { return rotateTo(a.seconds(), a.number(1)); }},
    {"RotateBy",      "ff",    [](Args a) { return rotateBy(a.seconds(), a.number(1)); }},
    {"JumpTo",        "ffffi", [](Args a) { return jumpTo(a.seconds(), a.pair(1), a.number(3), a.whole(4)); }},
    {"JumpBy",        "ffffi", [](Args a) { return jumpBy(a.seconds(), a.pair(1), a.number(3), a.whole(4)); }},
    {"Blink",         "fi",    [](Args a) { return blink(a.seconds(), a.whole(1)); }},
    {"FadeTo",        "fi",    [](Args a) { return fadeTo(a.seconds(), a.byte(1)); }},
    {"FadeIn",        "f",     [](Args a) { return fadeTo(a.seconds(), platform::kOpaque); }},
    {"FadeOut",       "f",     [](Args a) { return fadeTo(a.seconds(), 0); }},
    {"TintTo",        "fiii",  [](Args a) { return tintTo(a.seconds(), {a.byte(1), a.byte(2), a.byte(3)}); }},
    {"TintBy",        "fiii",  [](Args a) { return tintBy(a.seconds(), {a.change(1), a.change(2), a.change(3)}); }},
    {"RepeatForever", "a",     [](Args a) { return repeatForever(a.inner()); }},
    {"Repeat",        "ai",    [](Args a) { return repeat(a.inner(), static_cast<unsigned>(a.whole(1))); }},
    {"EaseIn",        "af",    [](Args a) { return ease(a.inner(), kIn, powerCurve(a.number(1))); }},
    {"EaseOut",       "af",    [](Args a) { return ease(a.inner(), kOut, powerCurve(a.number(1))); }},
    {"EaseInOut",     "af",    [](Args a) { return ease(a.inner(), kInOut, powerCurve(a.number(1))); }},
    {"BounceIn",      "a",     [](Args a) { return ease(a.inner(), kIn, bounceCurve); }},
    {"BounceOut",     "a",     [](Args a) { return ease(a.inner(), kOut, bounceCurve); }},
    {"BounceInOut",   "a",     [](Args a) { return ease(a.inner(), kInOut, bounceCurve); }},
    {"BackIn",        "a",     [](Args a) { return ease(a.inner(), kIn, backCurve); }},
    {"BackOut",       "a",     [](Args a) { return ease(a.inner(), kOut, backCurve); }},
    {"BackInOut",     "a",     [](Args a) { return ease(a.inner(), kInOut, backCurve); }},
    {"SineIn",        "a",     [](Args a) { return ease(a.inner(), kIn, sineCurve); }},
    {"SineOut",       "a",     [](Args a) { return ease(a.inner(), kOut, sineCurve); }},
    {"SineInOut",     "a",     [](Args a) { return ease(a.inner(), kInOut, sineCurve); }},
    {"Animate",       "ft",    buildAnimate},
    {"RemoveSelf",    "",      [](Args) { return removeSelf(); }},
    {"Show",          "",      [](Args) { return show(); }},
    {"Hide",          "",      [](Args) { return hide(); }},
};
// clang-format on

Nesting::Limits actionNesting{"actions"};

// A text that nests too deeply is refused whole, before any of its levels is parsed.
bool nestsTooDeeply(const std::string& text) {
  int depth = 0;
  int deepest = 0;
  for (const char c : text) {
    depth += (c == '[') - (c == ']');
    // "Repeat[Show[],2]" reaches 2. Only the deepest point counts, so a long row of actions side
    // by side is not refused.
    deepest = std::max(deepest, depth);
  }
  return deepest > Nesting::kDeepest;
}

std::string withoutWhitespace(std::string text) {
  // Spaces inside text arguments go as well, not just those between arguments.
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
  return text;
}

// From after the bracket at `open` to the one that balances it, or else to before the last character.
std::string bracketed(const std::string& text, std::size_t open) {
  std::size_t close = open + 1;
  // The last character is never examined. In "Blink[1,3]" the loop stops with close at 9, on the
  // final bracket, and "1,3" is returned; in "Show[]" it stops at once and the result is empty.
  for (int depth = 1; close + 1 < text.size(); ++close) {
    depth += (text[close] == '[') - (text[close] == ']');
    if (depth == 0) break;
  }
  return text.substr(open + 1, close - open - 1);
}

}  // namespace

// For "Repeat[MoveBy[1,0,5],3]" the keyword is "Repeat" and the pieces are "MoveBy[1,0,5]" and
// "3". The kinds "ai" send the first back here and read the second as an int.
ActionPtr xmlLoader::load_action(const std::string& text) {
  // Lives until the return, and so spans the nested calls made while the arguments are read and
  // the action is built.
  const Nesting nesting(actionNesting);
  if (nesting.isExcessive()) return nullptr;

  const std::string source = macros::parse(withoutWhitespace(text));
  // Checked after the macros are parsed, so that the brackets they bring in count too.
  if (nestsTooDeeply(source)) {
    log_once("skipping actions that nest too deeply");
    return nullptr;
  }
  const std::size_t open = source.find('[');
  if (open == std::string::npos) return nullptr;

  // The name must match exactly, including its case.
  const auto* const keyword = std::ranges::find(kKeywords, source.substr(0, open), &Keyword::name);
  if (keyword == std::end(kKeywords)) return nullptr;

  const std::vector<std::string> texts = splitActionArguments(bracketed(source, open));
  // Too few arguments refuse the action, while extra ones are ignored by keywords with fixed
  // kinds. This check also keeps the reads by index within the vector.
  if (texts.size() < keyword->kinds.size()) return nullptr;
  const Arguments arguments(texts, keyword->kinds);
  return arguments.complete() ? keyword->build(arguments) : nullptr;
}

// An element without the attribute gives an empty text, and so null.
ActionPtr xmlLoader::load_action(pugi::xml_node element) {
  return load_action(element.attribute("value").value());
}

}  // namespace scarecrow
