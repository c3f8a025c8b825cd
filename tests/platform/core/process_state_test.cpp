#include "platform/core/process_state.h"

#include <gmock/gmock.h>

#include "platform/core/intrusive_ptr.h"
#include "platform/core/random.h"
#include "platform/core/ref_counted.h"

namespace platform {
namespace {

class Counted final : public RefCounted {};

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

}  // namespace
}  // namespace platform
