// Defines some of SQLite's own functions, which then stand in front of the library's for the whole process:
// built into a test program, whose symbols come first, or preloaded into the game. Each passes the call on
// unless a fault is armed.

#include "support/sqlite_faults.h"

#include <dlfcn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "support/sqlite_file_methods.h"

namespace {

struct Faults {
  std::vector<std::string> refused;
  int version = 0;  // None: the library's own.
  int write = SQLITE_OK;
  int read = SQLITE_OK;
  sqlite3_int64 room = 0;  // None: no bound.
  int wait = -1;           // None: as long as asked.
  bool pipeBeforeReading = false;

  bool touchFiles() const { return write != SQLITE_OK || read != SQLITE_OK || room != 0; }
};

struct Entry {
  std::string_view name;
  std::function<void(Faults&, const std::string&)> arm;
};

const Entry kEntries[] = {
    {"refuse", [](Faults& faults, const std::string& text) { faults.refused.push_back(text); }},
    {"version", [](Faults& faults, const std::string& number) { faults.version = std::stoi(number); }},
    {"write", [](Faults& faults, const std::string& code) { faults.write = std::stoi(code); }},
    {"read", [](Faults& faults, const std::string& code) { faults.read = std::stoi(code); }},
    {"room", [](Faults& faults, const std::string& bytes) { faults.room = std::stoll(bytes); }},
    {"wait", [](Faults& faults, const std::string& milliseconds) { faults.wait = std::stoi(milliseconds); }},
    {"swap",
     [](Faults& faults, const std::string& kind) {
       if (kind != "pipe") throw std::invalid_argument("only a pipe takes a file's place");
       faults.pipeBeforeReading = true;
     }},
};

Faults parse(std::string_view text) {
  Faults faults;
  while (!text.empty()) {
    const std::string_view entry = text.substr(0, text.find(';'));
    text.remove_prefix(std::min(entry.size() + 1, text.size()));
    const size_t equals = entry.find('=');
    const auto known = std::ranges::find(kEntries, entry.substr(0, equals), &Entry::name);
    if (equals == std::string_view::npos || known == std::end(kEntries)) {
      std::fprintf(stderr, "SQLite faults: no such fault as \"%.*s\"\n", static_cast<int>(entry.size()),
                   entry.data());
      std::abort();
    }
    known->arm(faults, std::string(entry.substr(equals + 1)));
  }
  return faults;
}

Faults& armed() {
  static Faults faults = [] {
    const char* named = std::getenv("SCARECROW_SQLITE_FAULTS");
    return parse(named != nullptr ? named : "");
  }();
  return faults;
}

template <typename Function>
Function* library(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool holds(std::string_view sql, std::string_view text) {
  const auto same = [](char a, char b) { return std::toupper(a) == std::toupper(b); };
  return !std::ranges::search(sql, text, same).empty();
}

int readOrFail(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
  if (armed().read != SQLITE_OK) return armed().read;
  return testing_support::SqliteFileMethods::base(file).xRead(file, data, amount, offset);
}

int writeOrFail(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (armed().write != SQLITE_OK) return armed().write;
  if (armed().room != 0 && offset + amount > armed().room) return SQLITE_FULL;
  return testing_support::SqliteFileMethods::base(file).xWrite(file, data, amount, offset);
}

// The name of a file system whose reads or writes fail as armed, or whose files can grow only so far, over
// the one that was the default when it was first named.
const char* failingFiles() {
  using testing_support::SqliteFileMethods;
  static auto* const files = new SqliteFileMethods(  // SQLite keeps it registered to the end.
      "failing-files",
      [](sqlite3_io_methods& methods) {
        methods.xRead = readOrFail;
        methods.xWrite = writeOrFail;
      },
      SqliteFileMethods::Registered::kBeside);
  return files->name();
}

}  // namespace

extern "C" {

int sqlite3_prepare_v2(sqlite3* database, const char* sql, int bytes, sqlite3_stmt** statement,
                       const char** tail) {
  static auto* const prepare = library<decltype(sqlite3_prepare_v2)>("sqlite3_prepare_v2");
  const std::string_view text = bytes < 0 ? std::string_view(sql) : std::string_view(sql, bytes);
  for (const std::string& refused : armed().refused) {
    if (!holds(text, refused)) continue;
    // The refused text alone is no statement, and SQLite says so in its own words; ")" for one that is.
    for (const char* wrong : {refused.c_str(), ")"}) {
      const int result = prepare(database, wrong, -1, statement, nullptr);
      if (result != SQLITE_OK) return result;
      sqlite3_finalize(*statement);
      *statement = nullptr;
    }
  }
  return prepare(database, sql, bytes, statement, tail);
}

int sqlite3_libversion_number() {
  static auto* const version = library<decltype(sqlite3_libversion_number)>("sqlite3_libversion_number");
  return armed().version != 0 ? armed().version : version();
}

int sqlite3_open_v2(const char* name, sqlite3** database, int flags, const char* vfs) {
  static auto* const open = library<decltype(sqlite3_open_v2)>("sqlite3_open_v2");
  if (armed().touchFiles() && vfs == nullptr) vfs = failingFiles();
  if (armed().pipeBeforeReading && (flags & SQLITE_OPEN_READONLY) != 0 && (flags & SQLITE_OPEN_URI) == 0) {
    unlink(name);
    mkfifo(name, 0600);
  }
  return open(name, database, flags, vfs);
}

int sqlite3_busy_timeout(sqlite3* database, int milliseconds) {
  static auto* const wait = library<decltype(sqlite3_busy_timeout)>("sqlite3_busy_timeout");
  return wait(database, armed().wait >= 0 ? std::min(milliseconds, armed().wait) : milliseconds);
}

}  // extern "C"

namespace testing_support {
namespace {

Faults& saved() {
  static Faults faults;
  return faults;
}

}  // namespace

SqliteFaults::SqliteFaults(const std::string& faults) {
  saved() = armed();
  armed() = parse(faults);
}

SqliteFaults::~SqliteFaults() { armed() = saved(); }

}  // namespace testing_support
