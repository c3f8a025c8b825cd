#pragma once

#include <filesystem>

namespace scarecrow {

// Beside the program in a build, and where the install folders put them once installed. Throws
// std::runtime_error when it is in neither place.
std::filesystem::path assetFolder();

// Where the XDG rules put this program's data. It need not exist yet.
std::filesystem::path dataFolder();

}  // namespace scarecrow
