#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

// CTest runs each test in a process of its own, and a maintainer runs a whole program, in any order. So that
// both see the same, each test starts with the generators as a new process has them, and a test fails,
// naming what it left, when it ends with the environment, the current folder, the file mode mask, a resource
// limit or a signal's handler other than it found them.
class Isolation : public testing::EmptyTestEventListener {
 public:
  Isolation();

  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

  // What one test can leave to the next.
  struct Surroundings {
    std::map<std::string, std::string> environment;
    std::string folder;
    std::string fileModeMask;
    std::vector<std::array<unsigned long long, 2>> limits;
    std::vector<void*> handlers;

    static Surroundings now();
  };

 private:
  std::array<unsigned short, 3> freshSeed_{};
  Surroundings before_;
};

}  // namespace testing_support
