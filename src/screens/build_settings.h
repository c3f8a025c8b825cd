#pragma once

#include <string>

namespace scarecrow {

// Where the world outside the game is to be found. With every field empty, nothing leaves the machine.
struct BuildSettings {
  std::string gameApiRoot;   // Scheme, host and path, ending in a slash.
  std::string feedbackRoot;  // Scheme and host.
  std::string feedbackSalt;  // Shared with the feedback server. Never log it.
  std::string storeUrl;
};

}  // namespace scarecrow
