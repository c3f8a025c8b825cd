/*
 * Builds animations from lists of frame names, from numbered ranges or from a bracketed
 * description. The prefix forms reduce to a plain list of names, which the first createAnimation
 * turns into frames through ImageManager. A description is parsed by namesIn into such a list, and
 * the finished animation is kept in animationCache under the text. Atlases have to be loaded
 * before a description is first used, since a cached result is not built again.
 */
#include "framework/sprites/frame_animation.h"

#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "framework/util/logging.h"
#include "platform/core/process_state.h"

namespace scarecrow {
namespace {

using platform::Animation;
using platform::ProcessState;
using Names = std::vector<std::string>;

constexpr std::size_t kMostFrames = 10'000;
constexpr std::size_t kWidestIndex = 7;

// By description, each with the duration of its first use.
std::map<std::string, Animation> animationCache;
const ProcessState animationCacheForgotten{[] { animationCache.clear(); }};

// Both bounds are included. A range that would make the list too long is left out, and gives false.
bool appendRange(std::vector<int>& indexes, int first, int last) {
  // Subtracting in 64 bits keeps the distance between far apart bounds from overflowing. The list
  // may reach kMostFrames exactly: into an empty list 1:10000 has a span of 9999 and passes, while
  // 0:10000 is refused.
  const auto span = static_cast<std::size_t>(std::abs(std::int64_t{last} - first));
  if (indexes.size() + span >= kMostFrames) {
    log_once("too many frames in the range [%d:%d]", first, last);
    return false;
  }
  // Stopping before the last index and adding it afterwards handles equal bounds, and never steps
  // past the largest or smallest int.
  for (int index = first; index != last; index += first < last ? 1 : -1) indexes.push_back(index);
  indexes.push_back(last);
  return true;
}

// The position lets zeros go behind a minus sign: "-5" at width 3 and position 1 gives "-05". Text
// that is wide enough is unchanged.
std::string zeroPadded(std::string text, std::size_t width, std::size_t at) {
  return text.insert(at, width - std::min(width, text.size()), '0');
}

// A word counts only at the very start, or after the opening bracket.
bool takeWord(std::string_view& text, std::string_view word) {
  const std::size_t at = text.find(word);
  if (at > 1) return false;
  text.remove_prefix(at + word.size());
  return true;
}

Names itemsAfter(std::string_view word, std::string_view text) {
  takeWord(text, word);
  if (text.ends_with(']')) text.remove_suffix(1);
  Names items;
  split(items, text, ',');
  return items;
}

// The first item is a file name, and the others are indexes and ranges to put before its extension.
std::optional<Names> indexedNames(const Names& items) {
  const std::size_t dot = items.empty() ? std::string::npos : items.front().rfind('.');
  if (dot == std::string::npos) return std::nullopt;

  std::vector<int> indexes;
  std::size_t width = 0;
  // The dot found above proves that there is a first item to skip. For "walk.png,1:12,15" the
  // width is 2, so the names run from walk01.png to walk12.png and end with walk15.png. Zeros in
  // the text count too: 001:12 gives three digits.
  for (const std::string& item : std::span(items).subspan(1)) {
    const std::size_t colon = item.find(':');
    const std::string first = item.substr(0, colon);
    const std::string last = colon == std::string::npos ? first : item.substr(colon + 1);
    if (appendRange(indexes, strToInt(first), strToInt(last)))
      width = std::max({width, first.size(), last.size()});
  }
  if (width > kWidestIndex && !indexes.empty()) return std::nullopt;

  Names names;
  for (const int index : indexes) {
    names.push_back(
        std::string(items.front()).insert(dot, zeroPadded(intToStr(index), width, index < 0 ? 1 : 0)));
  }
  return names;
}

Names withAffixes(const std::string& prefix, Names names, const std::string& suffix) {
  for (std::string& name : names) name.insert(0, prefix).append(suffix);
  return names;
}

// Malformed text gives no value, which the caller does not cache. Text with neither word gives an
// empty list, which it does.
std::optional<Names> namesIn(std::string_view description) {
  std::string folder;
  if (takeWord(description, "folder:")) {
    const std::size_t comma = description.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    folder = description.substr(0, comma);
    description.remove_prefix(comma + 1);
  }

  const auto mentions = [&](std::string_view word) {
    return description.find(word) != std::string_view::npos;
  };
  if (mentions("frames:")) return withAffixes(folder, itemsAfter("frames:", description), "");
  if (!mentions("indexes:")) return Names();

  const auto indexed = indexedNames(itemsAfter("indexes:", description));
  if (!indexed) return std::nullopt;
  Names names = withAffixes(folder, *indexed, "");
  // Gaps in a range are dropped here by loaded frame key, so indexes never fall back to image
  // files as names after "frames:" can.
  std::erase_if(names, [](const std::string& name) { return !ImageManager::shared()->spriteFrame(name); });
  return names;
}

}  // namespace

Animation createAnimation(const Names& names, float duration) {
  Animation animation;
  for (const std::string& name : names) {
    if (auto frame = ImageManager::frameOrImage(name)) animation.frames.push_back(std::move(frame));
  }
  // Only found frames share the duration: 1.2 seconds over four names, one of them missing, gives
  // 0.4 each. With none found there is nothing to divide by.
  if (!animation.frames.empty())
    animation.secondsPerFrame = duration / static_cast<float>(animation.frames.size());
  return animation;
}

Animation createAnimation(const std::string& prefix, const Names& names, const std::string& suffix,
                          float duration) {
  return createAnimation(withAffixes(prefix, names, suffix), duration);
}

Animation createAnimation(const std::string& prefix, int first, int last, const std::string& suffix,
                          float duration) {
  std::vector<int> indexes;
  // A refused range leaves the list empty, which gives an animation without frames.
  appendRange(indexes, first, last);
  Names names;
  for (const int index : indexes) names.push_back(formatFrameIndex(first, last, index));
  return createAnimation(prefix, names, suffix, duration);
}

std::string formatFrameIndex(int first, int last, int index) {
  return zeroPadded(intToStr(index), std::max(intToStr(first).size(), intToStr(last).size()), 0);
}

std::optional<Animation> animationFromDescription(const std::string& description, float duration) {
  if (const auto cached = animationCache.find(description); cached != animationCache.end())
    return cached->second;

  const auto names = namesIn(description);
  if (!names) return std::nullopt;
  return animationCache[description] = createAnimation(*names, duration);
}

}  // namespace scarecrow
