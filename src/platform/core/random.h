#pragma once

#include <random>

namespace platform {

// The one generator that the engine and the game share. Seed it to repeat a run.
std::mt19937& randomEngine();

}  // namespace platform
