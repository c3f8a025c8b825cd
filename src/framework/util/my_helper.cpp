/*
 * Stateless text and node helpers. The only two that depend on each other are capitalize and
 * capitalizeAux: the first settles the leading character, so that the second can look one place
 * back.
 */
#include "framework/util/my_helper.h"

#include "framework/sprites/image_manager.h"
#include "platform/core/release_pool.h"

namespace scarecrow {
namespace {

char toUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char toLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::vector<std::string> MyHelper::splitStr(const std::string& text, const std::string& delimiters) {
  std::vector<std::string> pieces;
  for (std::size_t start = text.find_first_not_of(delimiters); start != std::string::npos;) {
    const std::size_t end = text.find_first_of(delimiters, start);
    // At the last piece `end` is npos, and substr cuts the oversized length to what is left; the
    // next search from npos then ends the loop. "a,,b" cut at "," gives "a" and "b".
    pieces.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(delimiters, end);
  }
  return pieces;
}

platform::Sprite* MyHelper::createSpriteWithName(const std::string& name) {
  platform::SpriteFrame* const frame = ImageManager::shared()->spriteFrame(name);
  return frame ? platform::ReleasePool::get().add(make<platform::Sprite>(frame)) : nullptr;
}

std::string MyHelper::capitalize(std::string text) {
  // An empty text has no front, and begin() + 1 would lie past its end.
  if (text.empty()) return text;
  text.front() = toUpper(text.front());
  std::for_each(text.begin() + 1, text.end(), capitalizeAux);
  return text;
}

void MyHelper::capitalizeAux(char& character) {
  const bool startsWord = *(&character - 1) == ' ';
  character = startsWord ? toUpper(character) : toLower(character);
}

// Sets the angles outright, so a second call changes nothing, and the way back drops any rotation
// the node had before.
void MyHelper::backwardsElement(Node& node) { node.setRotationSkew({180, 180}); }

void MyHelper::unbackwardsElement(Node& node) { node.setRotationSkew({0, 0}); }

}  // namespace scarecrow
