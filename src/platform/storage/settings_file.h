#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Empty for a key that is absent or that holds neither an integer nor a text.
using SettingValue = std::variant<std::monostate, std::int64_t, std::string>;

// The SQLite database behind the settings. Every operation throws an Error when it fails.
class SettingsFile {
 public:
  struct Error : std::runtime_error {
    Error(const std::string& reason, int answer, bool isDamage)
        : std::runtime_error(reason), result(answer), damaged(isDamage) {}

    // Another program's lock, which passes in time.
    bool lockedOut() const;

    int result;  // SQLite's, or SQLITE_CORRUPT for damage that only the checks here find.
    // Only for what the file holds: never for a statement this SQLite cannot run, a lock, a full disk, a
    // refused permission, a failing device or a path that is no file, none of which is the file's fault.
    bool damaged;
  };

  // How long the checks of an open wait for another program's lock. Saves wait as usual either way.
  enum class LockWait { kUsual, kNone };

  // Why the SQLite that the process runs on cannot keep the saves, when it cannot.
  static std::optional<std::string> unfitLibrary();

  // Checks the whole file, and creates it when it is absent. A file that cannot be written is opened to be
  // read. What stands at the path and is no regular file, links followed, is refused unopened.
  explicit SettingsFile(const std::filesystem::path& path, LockWait wait = LockWait::kUsual);
  // Opens the file only to be read, and checks nothing else, for a file that could not be opened otherwise.
  // Its errors are never damage.
  static std::unique_ptr<SettingsFile> toRead(const std::filesystem::path& path);

  // True when the file could only be opened to be read; every write then fails.
  bool readOnly() const;

  SettingValue read(std::string_view key);
  void write(std::string_view key, const SettingValue& value);
  // Keeps the higher of the stored integer and the floor, in one step, and gives it.
  std::int64_t raise(std::string_view key, std::int64_t floor);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  struct Column {
    std::string name;  // Lowered, as is the type: SQLite reads neither by its case.
    std::string type;
    std::int64_t keyPosition;  // In the primary key, from 1; 0 for a column outside it.
  };

  struct ToRead {};
  SettingsFile(const std::filesystem::path& path, ToRead);

  void open(const char* name, int flags);
  void waitForLocks(int milliseconds);
  void openAsItStands(const std::filesystem::path& file);
  void setUp();
  // Runs the steps in one transaction, tried once more when the disk is full.
  void change(const std::function<void()>& steps);
  void changeWithRoom(const std::function<void()>& steps);
  void changeOnce(const std::function<void()>& steps);
  // Copies the log into the file and cuts it to nothing, where no other copy of the game is reading it.
  void foldLogBack();
  void verify();
  bool hasKnownWriteVersion();
  std::vector<Column> tableColumns();
  static bool holdsWhatIsRead(const std::vector<Column>& columns);
  void requireInPlace();
  void requireWritable() const;
  Statement prepare(const char* sql);
  SettingValue evaluate(const char* sql);
  SettingValue fetch(sqlite3_stmt* statement);
  void runToEnd(sqlite3_stmt* statement);
  void bindText(sqlite3_stmt* statement, int index, std::string_view text);
  void bindValue(sqlite3_stmt* statement, int index, const SettingValue& value);
  void check(int result) const;
  [[noreturn]] void fail(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  bool onlyRead_ = false;  // Opened by toRead: nothing that it answers is damage.
  Statement select_{nullptr, nullptr};
  Statement update_{nullptr, nullptr};
  Statement add_{nullptr, nullptr};
  Statement raise_{nullptr, nullptr};
  Statement begin_{nullptr, nullptr};
  Statement commit_{nullptr, nullptr};
  Statement rollback_{nullptr, nullptr};
};

}  // namespace platform
