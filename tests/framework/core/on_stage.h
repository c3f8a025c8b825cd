#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "platform/scene/scene.h"
#include "support/test_engine.h"

namespace scarecrow {

// A real engine showing an empty scene on the design area of 1000 x 1334, with files of the test's own.
class OnStage : public ::testing::Test {
 protected:
  OnStage() { engine.show(scene); }

  void write(const std::string& name, const std::string& contents) const {
    engine.folder().write(name, contents);
  }

  // How many warnings hold `text`.
  long warningsWith(const std::string& text) const {
    return std::ranges::count_if(
        engine.warnings(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  testing_support::TestEngine engine;
  platform::IntrusivePtr<platform::Scene> scene = platform::make<platform::Scene>();
};

}  // namespace scarecrow
