#pragma once

#include <string>
#include <vector>

namespace platform {
class Node;
class Sprite;
}  // namespace platform

namespace scarecrow {

// Small operations that belong to no one class.
class MyHelper {
 public:
  MyHelper() = delete;

  // Cuts at every character of `delimiters`, and gives no empty pieces.
  static std::vector<std::string> splitStr(const std::string& text, const std::string& delimiters);

  // A sprite of that sprite frame, held by the release pool; null when there is no such frame.
  static platform::Sprite* createSpriteWithName(const std::string& name);

  // Upper case at the start and after each space, lower case elsewhere. Only ASCII letters change.
  static std::string capitalize(std::string text);
  // `character` must not be the first of its text.
  static void capitalizeAux(char& character);

  // Half a turn, and back.
  static void backwardsElement(platform::Node& node);
  static void unbackwardsElement(platform::Node& node);
};

}  // namespace scarecrow
