#pragma once

namespace platform {

// What the process keeps for its whole life: the engine's shared generator and id counter, and the game's
// services, caches and stores. Each registers, where it is defined, how it goes back to what a new process
// has, so that a host that runs the game more than once in one process, as the tests do, can start each run
// clean with one call. The game itself never forgets, and a registration is made once, as its store is made.
class ProcessState {
 public:
  using Forget = void (*)();

  // Registers `forget` as it is made: a store defined at namespace scope keeps one beside itself.
  explicit ProcessState(Forget forget) { remember(forget); }

  // Throws std::logic_error while `forgetAll` runs (see `refuseWhileForgetting`).
  static void remember(Forget forget);

  // Runs every registered function, the last registered first, as a process's end would destroy them. Call it
  // while the engine that the game's textures and settings belong to still runs, once nothing that the run
  // made is left to go but the engine itself; each service is made anew where it is next used.
  static void forgetAll();

  // A store made while forgetting runs would be made from what is being forgotten and outlive the forgetting,
  // so a store that is about to be made, first or anew, calls this, which throws std::logic_error then.
  static void refuseWhileForgetting();
};

}  // namespace platform
