#pragma once

namespace testing_support {

// The game keeps some state for the whole process. These return it to what a new process has, so that
// tests which run one after another in a process each start clean.

// What is made empty or from code alone: logged messages, macros, the resolution suffix, the sprite atlases,
// the class registry and the login. Call it while the engine that the atlases' textures belong to still
// runs.
void forgetProcessState();

// The services that read files and settings as they are made: the language packs and the word store. Call
// it where the game would first use them, at its launch, once the test has laid out its files and settings.
void renewLaunchServices();

}  // namespace testing_support
