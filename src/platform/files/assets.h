#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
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

  // No asset comes near this; a larger file belongs to a damaged install.
  static constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

  // The whole file; nothing when it is missing, unreadable or too large. Both calls name a file too large in
  // the log once, from the main loop only: a worker's caller first asks `isTooLarge` there.
  std::optional<std::string> read(std::string_view path) const;
  // Also the check for a file that is opened in some other way, as music is streamed.
  bool isTooLarge(std::string_view path) const;

  // Empty when the file is missing or damaged.
  PropertyList readPropertyList(std::string_view path) const;

  // The asset path of `name` in the folder that holds the asset `neighbour`.
  static std::string beside(std::string_view neighbour, std::string_view name);

 private:
  // The one size check that every file of the game passes; it names the file that fails it.
  bool isTooLarge(const std::filesystem::path& file, std::uintmax_t size) const;

  std::vector<std::filesystem::path> folders_;
  std::thread::id mainLoop_ = std::this_thread::get_id();
  mutable std::set<std::filesystem::path> named_;  // Files too large, once logged. Main loop only.
};

}  // namespace platform
