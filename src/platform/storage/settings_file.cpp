#include "platform/storage/settings_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Another copy of the game holds the file for microseconds at a time.
constexpr int kBusyWaitMilliseconds = 2000;
// Each write adds about a page to the log. Folded back this often, it stays near a quarter of a megabyte
// instead of the four that SQLite would let it reach, and a checkpoint's flush comes every few dozen letters.
constexpr int kLogPagesBetweenCheckpoints = 64;
constexpr int kLargestLogBytes = kLogPagesBetweenCheckpoints * 4096;  // In SQLite's usual pages.

// Only what every SQLite with a log beside the file can run, back to the oldest that the build accepts.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)";
constexpr const char* kSelectValue = "SELECT value FROM settings WHERE key = ?1";
// Updating in place writes one page, and none when the value is the same.
constexpr const char* kUpdateValue = "UPDATE settings SET value = ?2 WHERE key = ?1";
constexpr const char* kAddValue = "INSERT OR IGNORE INTO settings(key, value) VALUES (?1, ?2)";
// A value that is no integer reads as none, so any number beats it.
constexpr const char* kRaiseValue =
    "UPDATE settings SET value = ?2 WHERE key = ?1 AND (typeof(value) <> 'integer' OR value < ?2)";
// Takes the write lock at once, so that what a change reads cannot go stale before it writes.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kDescribeTable = "PRAGMA table_info(settings)";

// What this game reads of the table: a text key that is the whole primary key, and a value of no declared
// type, which keeps integers and texts as they were written. A later version may add columns beside them,
// tables beside it and a user version of its own, and its file is still this game's.
struct ColumnRead {
  std::string_view name;
  std::string_view type;
  bool key;
};
constexpr ColumnRead kColumnsRead[] = {{"key", "text", true}, {"value", "", false}};

// SQLite opens no path without room beside it for the name of its journal.
constexpr std::string_view kJournalSuffix = "-journal";

// What may stand at the settings path and holds no settings, as the player is told of it.
struct Kind {
  std::filesystem::file_type type;
  const char* name;
};
constexpr Kind kKindsThatAreNoFile[] = {
    {std::filesystem::file_type::directory, "a folder"},
    {std::filesystem::file_type::fifo, "a named pipe"},
    {std::filesystem::file_type::socket, "a socket"},
    {std::filesystem::file_type::character, "a character device"},
    {std::filesystem::file_type::block, "a block device"},
};

int primary(int result) { return result & 0xFF; }

std::string dotted(int version) {
  return std::to_string(version / 1000000) + "." + std::to_string(version / 1000 % 1000) + "." +
         std::to_string(version % 1000);
}

// Runs a statement to its end and leaves it ready for the next run with no lock held, giving SQLite's answer.
int stepToEnd(sqlite3_stmt* statement) {
  int result = sqlite3_step(statement);
  while (result == SQLITE_ROW) result = sqlite3_step(statement);
  const int reset = sqlite3_reset(statement);
  return result == SQLITE_DONE ? reset : result;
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

std::string loweredColumn(sqlite3_stmt* row, int column) {
  const unsigned char* text = sqlite3_column_text(row, column);
  std::string lowered;
  for (const unsigned char* letter = text; letter != nullptr && *letter != 0; ++letter) {
    lowered += static_cast<char>(std::tolower(*letter));
  }
  return lowered;
}

// The file as the system finds it, links followed, so that the folder judged is the one that SQLite opens in.
fs::path located(const fs::path& path) {
  std::error_code error;
  fs::path resolved = fs::weakly_canonical(fs::absolute(path), error);
  return error ? fs::absolute(path).lexically_normal() : resolved;
}

// SQLite ends a URI's path at "?" or "#" and decodes "%" escapes, so those three are escaped. The path is
// absolute, with a single leading "/", since two would begin the name of a host.
std::string uriOf(const fs::path& path) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  std::string uri = "file:";
  for (const char character : path.string()) {
    if (std::string_view("?#%").find(character) == std::string_view::npos) {
      uri += character;
    } else {
      const auto code = static_cast<unsigned char>(character);
      uri += {'%', kDigits[code >> 4], kDigits[code & 0xF]};
    }
  }
  return uri;
}

// A pipe, a socket or a device holds no settings, and opening a pipe to read waits for a writer that may
// never come. Links are followed, as SQLite follows them; what cannot be looked at is left for SQLite's open
// to judge.
void requireRegularFile(const fs::path& file) {
  std::error_code error;
  const fs::file_type type = fs::status(file, error).type();
  if (error || type == fs::file_type::regular || type == fs::file_type::not_found) return;
  const auto* const kind = std::ranges::find(kKindsThatAreNoFile, type, &Kind::type);
  const std::string what = kind != std::end(kKindsThatAreNoFile) ? kind->name : "of a kind unknown here";
  throw SettingsFile::Error("it is " + what + ", not a regular file", SQLITE_CANTOPEN, false);
}

// SQLite's own message for a path it finds too long says only that it cannot open the file.
void requireShortEnoughPath(const fs::path& file) {
  const sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
  if (files == nullptr || files->mxPathname <= static_cast<int>(kJournalSuffix.size())) return;
  const size_t longest = static_cast<size_t>(files->mxPathname) - kJournalSuffix.size();
  const size_t length = file.native().size();
  if (length <= longest) return;
  throw SettingsFile::Error("its path is " + std::to_string(length) +
                                " bytes, and SQLite takes none longer than " + std::to_string(longest) +
                                ", its " + std::to_string(files->mxPathname) + " less room for \"" +
                                std::string(kJournalSuffix) + "\"",
                            SQLITE_CANTOPEN, false);
}

int openWithoutWaiting(const char* path, int flags, int mode) {
  return ::open(path, flags | O_NONBLOCK, static_cast<mode_t>(mode));
}

// What stands at the path may change after it was looked at, so SQLite opens every file without waiting:
// a pipe then opens at once, and fails at its first read, while a regular file is opened as before. SQLite
// keeps the call for the rest of the process, as a new process would have it after its first open, so there
// is nothing for a test to forget.
void openFilesWithoutWaiting() {
  static const bool installed = [] {
    sqlite3_vfs* const posix = sqlite3_vfs_find("unix");
    return posix != nullptr && posix->iVersion >= 3 &&
           posix->xSetSystemCall(posix, "open", reinterpret_cast<sqlite3_syscall_ptr>(openWithoutWaiting)) ==
               SQLITE_OK;
  }();
  static_cast<void>(installed);
}

// Both ways of opening the file pass here first.
void requireOpenable(const fs::path& file) {
  openFilesWithoutWaiting();
  requireShortEnoughPath(file);
  requireRegularFile(file);
}

// SQLite keeps its log in files of its own beside the database, which a folder closed to writing refuses.
bool refusesNewFilesBeside(const fs::path& file) { return access(file.parent_path().c_str(), W_OK) != 0; }

// A file that cannot be told to have a log is taken to have one, and is then read through it.
bool hasLog(const fs::path& file) {
  std::error_code error;
  return fs::exists(fs::path(file) += "-wal", error) || error;
}

}  // namespace

std::optional<std::string> SettingsFile::unfitLibrary() {
  const int version = sqlite3_libversion_number();
  if (version >= SCARECROW_OLDEST_SQLITE) return std::nullopt;
  return "SQLite " + dotted(version) + " is older than " + dotted(SCARECROW_OLDEST_SQLITE) +
         ", the oldest that can keep them";
}

bool SettingsFile::Error::lockedOut() const {
  return primary(result) == SQLITE_BUSY || primary(result) == SQLITE_LOCKED;
}

SettingsFile::SettingsFile(const fs::path& path, LockWait wait) : database_(nullptr, sqlite3_close) {
  const fs::path file = located(path);
  requireOpenable(file);
  open(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // A file that cannot be written, or beside which no log can be made, is read as it stands: without a log
  // beside it SQLite would first make one, which such a folder refuses.
  if ((readOnly() || refusesNewFilesBeside(file)) && !hasLog(file)) openAsItStands(file);
  waitForLocks(wait == LockWait::kUsual ? kBusyWaitMilliseconds : 0);
  verify();
  setUp();
  waitForLocks(kBusyWaitMilliseconds);
}

std::unique_ptr<SettingsFile> SettingsFile::toRead(const fs::path& path) {
  return std::unique_ptr<SettingsFile>(new SettingsFile(path, ToRead{}));
}

SettingsFile::SettingsFile(const fs::path& path, ToRead)
    : database_(nullptr, sqlite3_close), onlyRead_(true) {
  const fs::path file = located(path);
  requireOpenable(file);
  try {
    // Through its log, when SQLite can make the index that reading the log needs.
    open(file.c_str(), SQLITE_OPEN_READONLY);
    evaluate("SELECT count(*) FROM sqlite_master");
  } catch (const Error&) {
    // As the file stands: what only the log holds is missed, but the rest shows.
    openAsItStands(file);
  }
  select_ = prepare(kSelectValue);
}

bool SettingsFile::readOnly() const { return sqlite3_db_readonly(database_.get(), "main") == 1; }

SettingValue SettingsFile::read(std::string_view key) {
  bindText(select_.get(), 1, key);
  return fetch(select_.get());
}

void SettingsFile::write(std::string_view key, const SettingValue& value) {
  change([&] {
    bindText(update_.get(), 1, key);
    bindValue(update_.get(), 2, value);
    runToEnd(update_.get());
    if (sqlite3_changes(database_.get()) != 0) return;
    bindText(add_.get(), 1, key);
    bindValue(add_.get(), 2, value);
    runToEnd(add_.get());
  });
}

std::int64_t SettingsFile::raise(std::string_view key, std::int64_t floor) {
  SettingValue kept;
  change([&] {
    for (sqlite3_stmt* statement : {add_.get(), raise_.get()}) {
      bindText(statement, 1, key);
      check(sqlite3_bind_int64(statement, 2, floor));
      runToEnd(statement);
    }
    kept = read(key);
  });
  const auto* number = std::get_if<std::int64_t>(&kept);
  return number != nullptr ? *number : floor;
}

void SettingsFile::open(const char* name, int flags) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(name, &database, flags, nullptr);
  database_.reset(database);
  check(result);
  waitForLocks(kBusyWaitMilliseconds);
}

void SettingsFile::waitForLocks(int milliseconds) {
  check(sqlite3_busy_timeout(database_.get(), milliseconds));
}

// SQLite is told that nothing will change the file while it is open, so that it reads the file alone and
// needs nothing beside it: no log, and no index of one.
void SettingsFile::openAsItStands(const fs::path& file) {
  open((uriOf(file) + "?immutable=1").c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

void SettingsFile::setUp() {
  // The log is written before a setter returns, which is all that a kill asks for; no flush is needed.
  evaluate("PRAGMA synchronous = NORMAL");
  // A file that refuses the switch, being read-only or in use, is still worth reading: what it answers is
  // judged by the statements that follow, and only a statement that cannot be prepared stops here.
  static_cast<void>(stepToEnd(prepare("PRAGMA journal_mode = WAL").get()));
  evaluate(("PRAGMA wal_autocheckpoint = " + std::to_string(kLogPagesBetweenCheckpoints)).c_str());
  evaluate(("PRAGMA journal_size_limit = " + std::to_string(kLargestLogBytes)).c_str());
  evaluate(kCreateTable);
  select_ = prepare(kSelectValue);
  if (readOnly()) return;
  // Each run starts with an empty log and a file that has a page for every value, so that a checkpoint on a
  // full disk need not make the file grow.
  foldLogBack();
  update_ = prepare(kUpdateValue);
  add_ = prepare(kAddValue);
  raise_ = prepare(kRaiseValue);
  begin_ = prepare(kBegin);
  commit_ = prepare("COMMIT");
  rollback_ = prepare("ROLLBACK");
}

void SettingsFile::foldLogBack() {
  const int result =
      sqlite3_wal_checkpoint_v2(database_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // Another copy reading the log keeps it for now, and folds it back itself in time.
  if (result != SQLITE_BUSY) check(result);
}

// A file that stays locked costs one wait, not one for every key press.
void SettingsFile::change(const std::function<void()>& steps) {
  requireWritable();
  requireInPlace();
  try {
    changeWithRoom(steps);
  } catch (const Error& error) {
    if (primary(error.result) == SQLITE_BUSY) waitForLocks(0);
    throw;
  }
  waitForLocks(kBusyWaitMilliseconds);
}

// A disk may be full of the log alone: folded back into the file and cut to nothing, it leaves room for
// another try.
void SettingsFile::changeWithRoom(const std::function<void()>& steps) {
  try {
    changeOnce(steps);
  } catch (const Error& error) {
    if (primary(error.result) != SQLITE_FULL) throw;
    foldLogBack();
    changeOnce(steps);
  }
}

void SettingsFile::changeOnce(const std::function<void()>& steps) {
  runToEnd(begin_.get());
  try {
    steps();
    runToEnd(commit_.get());
  } catch (const Error&) {
    // SQLite may have ended the transaction itself. Otherwise undoing it drops what is only in this
    // connection's hands; were that to fail as well, the first error is still the one worth telling.
    if (sqlite3_get_autocommit(database_.get()) == 0) static_cast<void>(stepToEnd(rollback_.get()));
    throw;
  }
}

// Damage is what SQLite's own check finds, an answer of SQLITE_CORRUPT or SQLITE_NOTADB to any statement,
// and what SQLite lets pass but no game could have written.
void SettingsFile::verify() {
  if (evaluate("PRAGMA integrity_check(1)") != SettingValue("ok")) {
    throw Error("it fails SQLite's integrity check", SQLITE_CORRUPT, true);
  }
  if (!hasKnownWriteVersion()) throw Error("its header names an unknown version", SQLITE_CORRUPT, true);
  const std::vector<Column> columns = tableColumns();
  if (!columns.empty() && !holdsWhatIsRead(columns)) {
    throw Error("its table has the wrong shape", SQLITE_CORRUPT, true);
  }
}

// One damaged byte of the header makes a file read-only for good, and SQLite's own check passes it.
bool SettingsFile::hasKnownWriteVersion() {
  constexpr int kVersionOffset = 18;
  constexpr unsigned char kNewestVersion = 2;
  sqlite3_file* file = nullptr;
  check(sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file));
  // A file that SQLite has not opened has no header to judge.
  if (file == nullptr || file->pMethods == nullptr) return true;
  unsigned char version = 0;
  const int result = file->pMethods->xRead(file, &version, sizeof version, kVersionOffset);
  // A new file is shorter than a header, and what it lacks reads as zero.
  if (result != SQLITE_IOERR_SHORT_READ) check(result);
  return version <= kNewestVersion;
}

// None while the table is still to be made.
std::vector<SettingsFile::Column> SettingsFile::tableColumns() {
  const Statement describe = prepare(kDescribeTable);
  std::vector<Column> columns;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(describe.get())) == SQLITE_ROW) {
    columns.push_back({loweredColumn(describe.get(), 1), loweredColumn(describe.get(), 2),
                       sqlite3_column_int64(describe.get(), 5)});
  }
  check(result);
  return columns;
}

// Each column read is there as this game made it, and no other column shares the primary key, which would let
// one key hold several values.
bool SettingsFile::holdsWhatIsRead(const std::vector<Column>& columns) {
  const auto isRead = [&columns](const ColumnRead& read) {
    const auto column = std::ranges::find(columns, read.name, &Column::name);
    return column != columns.end() && column->type == read.type && (column->keyPosition == 1) == read.key;
  };
  const auto inKey = [](const Column& column) { return column.keyPosition != 0; };
  return std::ranges::all_of(kColumnsRead, isRead) &&
         std::ranges::count_if(columns, inKey) == std::ranges::count_if(kColumnsRead, &ColumnRead::key);
}

// Another copy of the game may have found damage first, and set the file aside under our feet.
void SettingsFile::requireInPlace() {
  int moved = 0;
  const int result = sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  // A file system that cannot tell says so, and the file is then taken to be where it was.
  if (result != SQLITE_NOTFOUND) check(result);
  if (moved != 0) throw Error("the file was moved", SQLITE_CANTOPEN, true);
}

void SettingsFile::requireWritable() const {
  if (readOnly()) throw Error("the file can only be read", SQLITE_READONLY, false);
}

SettingsFile::Statement SettingsFile::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  const int result = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
  Statement prepared(statement, sqlite3_finalize);
  check(result);
  return prepared;
}

SettingValue SettingsFile::evaluate(const char* sql) { return fetch(prepare(sql).get()); }

// Gives the statement's first value, and leaves it ready for the next run with no lock held.
SettingValue SettingsFile::fetch(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  SettingValue value = result == SQLITE_ROW ? firstColumn(statement) : SettingValue();
  const int reset = sqlite3_reset(statement);
  check(result == SQLITE_ROW || result == SQLITE_DONE ? reset : result);
  return value;
}

void SettingsFile::runToEnd(sqlite3_stmt* statement) { check(stepToEnd(statement)); }

void SettingsFile::bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  check(sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

void SettingsFile::bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    bindText(statement, index, *text);
  } else {
    check(sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value)));
  }
}

void SettingsFile::check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) fail(result);
}

// SQLite's own message says more than its name for the result, when it is about this result.
void SettingsFile::fail(int result) const {
  sqlite3* database = database_.get();
  const bool told = database != nullptr && primary(sqlite3_errcode(database)) == primary(result);
  const bool damage = primary(result) == SQLITE_CORRUPT || primary(result) == SQLITE_NOTADB;
  throw Error(told ? sqlite3_errmsg(database) : sqlite3_errstr(result), result, damage && !onlyRead_);
}

}  // namespace platform
