#include "platform/storage/settings_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <string>

namespace platform {
namespace {

// Another copy of the game holds the file for microseconds at a time.
constexpr int kBusyWaitMilliseconds = 2000;
// Each write adds about a page to the log. Folded back this often, it stays near a quarter of a megabyte
// instead of the four that SQLite would let it reach, and a checkpoint's flush comes every few dozen letters.
constexpr int kLogPagesBetweenCheckpoints = 64;
constexpr int kLargestLogBytes = kLogPagesBetweenCheckpoints * 4096;  // In SQLite's usual pages.

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";
// Updating in place writes one page, and none when the value is the same.
constexpr const char* kStoreValue =
    "INSERT INTO settings(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2";
// A value that is no integer reads as none, so any number beats it.
constexpr const char* kRaiseValue =
    "INSERT INTO settings(key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE "
    "SET value = CASE WHEN typeof(value) = 'integer' AND value > ?2 THEN value ELSE ?2 END RETURNING value";
constexpr const char* kDescribeTable =
    "SELECT group_concat(lower(name || ':' || type) || ':' || pk) FROM pragma_table_info('settings')";
constexpr const char* kTableDescription = "key:text:1,value::0";

void check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error can only come from what the file holds.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw SettingsFile::Error(sqlite3_errstr(result), damaged);
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  check(sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

void bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    bindText(statement, index, *text);
  } else {
    check(sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value)));
  }
}

SettingValue firstColumn(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 0)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(row, 0);
    case SQLITE_TEXT: {
      const unsigned char* text = sqlite3_column_text(row, 0);
      return std::string(text, text + sqlite3_column_bytes(row, 0));
    }
    default:
      return {};
  }
}

// Gives the statement's first value, and leaves it ready for the next run with no lock held.
SettingValue run(sqlite3_stmt* statement) {
  SettingValue value = sqlite3_step(statement) == SQLITE_ROW ? firstColumn(statement) : SettingValue();
  check(sqlite3_reset(statement));
  return value;
}

// Runs a statement to its end, keeping the integer in the first column of its first row, and gives SQLite's
// result. The statement stays bound, so that it may run again.
int runToEnd(sqlite3_stmt* statement, std::int64_t& first) {
  int result = sqlite3_step(statement);
  if (result == SQLITE_ROW) first = sqlite3_column_int64(statement, 0);
  while (result == SQLITE_ROW) result = sqlite3_step(statement);
  const int reset = sqlite3_reset(statement);
  return result == SQLITE_DONE ? reset : result;
}

// SQLite ends a URI's path at "?" or "#" and decodes "%" escapes, so those three are escaped. The path is
// made absolute with a single leading "/", since two would begin the name of a host.
std::string uriOf(const std::filesystem::path& path) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char character : std::filesystem::absolute(path).lexically_normal().string()) {
    if (std::string_view("?#%").find(character) == std::string_view::npos) {
      uri += character;
    } else {
      const auto code = static_cast<unsigned char>(character);
      uri += {'%', kDigits[code >> 4], kDigits[code & 0xF]};
    }
  }
  return uri;
}

// SQLite keeps its log in files of its own beside the database, which a folder closed to writing refuses.
bool refusesNewFilesBeside(const std::filesystem::path& file) {
  return access(std::filesystem::absolute(file).parent_path().c_str(), W_OK) != 0;
}

// One damaged byte of the header makes a file read-only for good, and SQLite's own check passes it.
bool hasKnownWriteVersion(sqlite3* database) {
  constexpr int kVersionOffset = 18;
  constexpr unsigned char kNewestVersion = 2;
  sqlite3_file* file = nullptr;
  check(sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &file));
  unsigned char version = 0;
  file->pMethods->xRead(file, &version, sizeof version, kVersionOffset);
  return version <= kNewestVersion;
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& path) : database_(nullptr, sqlite3_close) {
  open(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // A file that cannot be written, or beside which no log can be made, is read as it stands. Without a log
  // beside it SQLite would first make one, which such a folder refuses, so it is told that nothing will
  // change the file while it is open.
  if ((readOnly() || refusesNewFilesBeside(path)) &&
      !std::filesystem::exists(std::filesystem::path(path) += "-wal")) {
    open((uriOf(path) + "?immutable=1").c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  verify();

  // The log is written before a setter returns, which is all that a kill asks for; no flush is needed.
  evaluate("PRAGMA synchronous = NORMAL");
  // A file that refuses the switch, being read-only or in use, is still worth reading.
  sqlite3_exec(database_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  evaluate(("PRAGMA wal_autocheckpoint = " + std::to_string(kLogPagesBetweenCheckpoints)).c_str());
  evaluate(("PRAGMA journal_size_limit = " + std::to_string(kLargestLogBytes)).c_str());
  evaluate(kCreateTable);
  // Each run starts with an empty log and a file that has a page for every value, so that a checkpoint on a
  // full disk need not make the file grow.
  if (!readOnly()) foldLogBack();
  select_ = prepare("SELECT value FROM settings WHERE key = ?");
  store_ = prepare(kStoreValue);
  raise_ = prepare(kRaiseValue);
}

bool SettingsFile::readOnly() const { return sqlite3_db_readonly(database_.get(), "main") == 1; }

SettingValue SettingsFile::read(std::string_view key) {
  bindText(select_.get(), 1, key);
  return run(select_.get());
}

void SettingsFile::write(std::string_view key, const SettingValue& value) {
  requireInPlace();
  bindText(store_.get(), 1, key);
  bindValue(store_.get(), 2, value);
  change(store_.get(), 0);
}

std::int64_t SettingsFile::raise(std::string_view key, std::int64_t floor) {
  requireInPlace();
  bindText(raise_.get(), 1, key);
  check(sqlite3_bind_int64(raise_.get(), 2, floor));
  return change(raise_.get(), floor);
}

void SettingsFile::open(const char* name, int flags) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(name, &database, flags, nullptr);
  database_.reset(database);
  check(result);
  sqlite3_busy_timeout(database, kBusyWaitMilliseconds);
}

void SettingsFile::foldLogBack() {
  sqlite3_wal_checkpoint_v2(database_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// A disk may be full of the log alone: folded back into the file and cut to nothing, it leaves room for
// another try.
std::int64_t SettingsFile::change(sqlite3_stmt* statement, std::int64_t first) {
  int result = runToEnd(statement, first);
  if (result == SQLITE_FULL) {
    foldLogBack();
    result = runToEnd(statement, first);
  }
  // A file that stays locked costs one wait, not one for every key press.
  sqlite3_busy_timeout(database_.get(), result == SQLITE_BUSY ? 0 : kBusyWaitMilliseconds);
  check(result);
  return first;
}

void SettingsFile::verify() {
  if (evaluate("PRAGMA integrity_check(1)") != SettingValue("ok")) check(SQLITE_CORRUPT);
  if (!hasKnownWriteVersion(database_.get())) check(SQLITE_CORRUPT);
  const SettingValue table = evaluate(kDescribeTable);
  if (table != SettingValue() && table != SettingValue(kTableDescription)) {
    throw Error("its table has the wrong shape", true);
  }
}

// Another copy of the game may have found damage first, and set the file aside under our feet.
void SettingsFile::requireInPlace() {
  int moved = 0;
  sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (moved != 0) throw Error("the file was moved", true);
}

SettingsFile::Statement SettingsFile::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

SettingValue SettingsFile::evaluate(const char* sql) { return run(prepare(sql).get()); }

}  // namespace platform
