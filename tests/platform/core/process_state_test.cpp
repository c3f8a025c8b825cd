#include "platform/core/process_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <stdexcept>
#include <utility>

#include "platform/core/intrusive_ptr.h"
#include "platform/core/random.h"
#include "platform/core/ref_counted.h"
#include "support/test_engine.h"

namespace platform {
namespace {

class Counted final : public RefCounted {};

// Registers a store of its own as it is forgotten, once asked to.
bool registersWhileForgetting = false;
const ProcessState registering{[] {
  if (std::exchange(registersWhileForgetting, false)) ProcessState::remember([] {});
}};

TEST(ProcessState, ReturnsTheEnginesGeneratorAndIdsToWhatANewProcessHas) {
  make<Counted>();
  ASSERT_GT(make<Counted>()->id(), 1);
  randomEngine().seed(7);
  const auto seeded = randomEngine()();
  randomEngine().seed(7);

  ProcessState::forgetAll();
  EXPECT_NE(randomEngine()(), seeded);  // Seeded from the device, as a new process is.
  EXPECT_EQ(make<Counted>()->id(), 1);
}

TEST(ProcessState, RefusesAStoreFirstMadeWhileItIsForgotten) {
  registersWhileForgetting = true;
  EXPECT_THROW(ProcessState::forgetAll(), std::logic_error);
  ProcessState::forgetAll();  // Forgetting is not left half done, and refuses nothing once it is over.
  ProcessState::remember([] {});
}

TEST(ProcessState, WhatATestEngineCannotForgetFailsItsTestAndEndsNothingElse) {
  EXPECT_NONFATAL_FAILURE(
      {
        const testing_support::TestEngine engine;
        registersWhileForgetting = true;
      },
      "would outlive it");
  ProcessState::forgetAll();
}

}  // namespace
}  // namespace platform
