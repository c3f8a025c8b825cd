#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Empty for a key that is absent or that holds neither an integer nor a text.
using SettingValue = std::variant<std::monostate, std::int64_t, std::string>;

// The SQLite database behind the settings. Every operation throws an Error when it fails.
class SettingsFile {
 public:
  struct Error : std::runtime_error {
    Error(const char* reason, bool isDamage) : std::runtime_error(reason), damaged(isDamage) {}

    // False when the file is merely busy or cannot be written.
    bool damaged;
  };

  // Checks the whole file, and creates it when it is absent. A file that cannot be written is opened to be
  // read.
  explicit SettingsFile(const std::filesystem::path& path);

  // True when the file could only be opened to be read; every write then fails.
  bool readOnly() const;

  SettingValue read(std::string_view key);
  void write(std::string_view key, const SettingValue& value);
  // Keeps the higher of the stored integer and the floor, in one step, and gives it.
  std::int64_t raise(std::string_view key, std::int64_t floor);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void open(const char* name, int flags);
  // Runs a statement that writes, and gives the integer of its first row, or `first` when it gives none.
  std::int64_t change(sqlite3_stmt* statement, std::int64_t first);
  // Copies the log into the file and cuts it to nothing, where no other copy of the game is reading it.
  void foldLogBack();
  void verify();
  void requireInPlace();
  Statement prepare(const char* sql);
  SettingValue evaluate(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  Statement select_{nullptr, nullptr};
  Statement store_{nullptr, nullptr};
  Statement raise_{nullptr, nullptr};
};

}  // namespace platform
