#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

// Stops the bake, always naming the file at fault.
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": error: " + reason) {}
};

}  // namespace baker
