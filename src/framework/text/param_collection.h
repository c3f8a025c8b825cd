#pragma once

#include <map>
#include <string>

namespace scarecrow {

// Texts by name.
class ParamCollection : public std::map<std::string, std::string> {
 public:
  explicit ParamCollection(const std::string& text = {}) { parse(text); }

  // Adds the pairs of a text such as "a:1,b:2". In a value, the byte 0x01 stands for a comma.
  void parse(const std::string& text);
};

}  // namespace scarecrow
