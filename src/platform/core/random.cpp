#include "platform/core/random.h"

#include "platform/core/process_state.h"

namespace platform {

std::mt19937& randomEngine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

namespace {

// A new process seeds its generator from the device.
const ProcessState randomEngineForgotten{[] { randomEngine().seed(std::random_device{}()); }};

}  // namespace

}  // namespace platform
