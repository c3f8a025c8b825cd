#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/files/property_list.h"

namespace platform {

// The game's read-only files, named by their path under an asset folder. Reading is safe on any thread.
class Assets : public Service<Assets> {
 public:
  // A file in an earlier folder hides the file of the same path in a later one.
  explicit Assets(std::vector<std::filesystem::path> folders);

  // Where the file is, or else where it would be in the last folder.
  std::filesystem::path fullPath(std::string_view path) const;

  bool exists(std::string_view path) const;

  // The whole file; nothing when it is missing or unreadable.
  std::optional<std::string> read(std::string_view path) const;

  // Empty when the file is missing or damaged.
  PropertyList readPropertyList(std::string_view path) const;

  // The asset path of `name` in the folder that holds the asset `neighbour`.
  static std::string beside(std::string_view neighbour, std::string_view name);

 private:
  std::vector<std::filesystem::path> folders_;
};

}  // namespace platform
