#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A new, empty folder that is removed with all that it holds.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();

  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Makes the folders on the way, and gives the file's full path.
  std::filesystem::path write(const std::filesystem::path& name, std::string_view contents) const;

  // Empty when there is no such file.
  std::string read(const std::filesystem::path& name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
