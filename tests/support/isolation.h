#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// CTest runs each test in a process of its own, and a maintainer runs a whole program, in any order. So that
// both see the same, each test starts with the generators as a new process has them, and a test fails,
// naming what it left, when it ends with the environment, the locale, the current folder, the file mode mask,
// a resource limit, a signal's handler, a thread or an open descriptor other than it found them. Where CI is
// set, a test that skips fails, naming its reason.
// The threads of this process, by id, each with its name.
std::map<int, std::string> runningThreads();

class Isolation : public testing::EmptyTestEventListener {
 public:
  Isolation();

  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

  // What one test can leave to the next.
  struct Surroundings {
    std::map<std::string, std::string> environment;
    std::vector<std::pair<std::string, std::string>> locales;  // What each is of, and its name.
    std::string folder;
    std::string fileModeMask;
    std::vector<std::array<unsigned long long, 2>> limits;
    std::vector<void*> handlers;
    std::map<int, std::string> threads;      // By id, with the name.
    std::map<int, std::string> descriptors;  // By number, with what it is open on.

    static Surroundings now();
  };

 private:
  std::array<unsigned short, 3> freshSeed_{};
  Surroundings before_;
};

}  // namespace testing_support
