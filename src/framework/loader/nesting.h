#pragma once

#include "framework/util/logging.h"

namespace scarecrow {

// One level of a recursive reader. It keeps a file that nests absurdly, or that multiplies itself at every
// level, from overflowing the stack or running for ever.
class Nesting {
 public:
  // Shared by all the levels of one reader.
  struct Limits {
    const char* what;
    int depth = 0;
    int levelsOpened = 0;  // Since the outermost.
  };

  explicit Nesting(Limits& limits) : limits_(limits) {
    if (limits_.depth++ == 0) limits_.levelsOpened = 0;
    ++limits_.levelsOpened;
    if (isExcessive()) log_once("skipping %s that nest too deeply", limits_.what);
  }
  ~Nesting() { --limits_.depth; }

  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

  bool isExcessive() const { return limits_.depth > kDeepest || limits_.levelsOpened > kMostLevels; }

  static constexpr int kDeepest = 100;
  static constexpr int kMostLevels = 50'000;

 private:
  Limits& limits_;
};

}  // namespace scarecrow
