#include "platform/storage/settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "support/logging_host.h"
#include "support/own_mounts.h"
#include "support/sqlite_faults.h"
#include "support/sqlite_file_methods.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::SqliteFileMethods;

// Another program's view of the file.
class Database {
 public:
  explicit Database(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &handle_); }
  ~Database() { sqlite3_close(handle_); }

  // The first value of each row.
  std::vector<std::string> run(const char* sql) {
    using Rows = std::vector<std::string>;
    const auto keep = [](void* kept, int, char** values, char**) {
      static_cast<Rows*>(kept)->emplace_back(values[0]);
      return SQLITE_OK;
    };
    Rows rows;
    EXPECT_EQ(sqlite3_exec(handle_, sql, keep, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(handle_);
    return rows;
  }

 private:
  sqlite3* handle_ = nullptr;
};

// Counts how often SQLite flushes a file to disk, for every file opened while it is installed. Such a file
// must be closed before it goes.
class CountingSyncs {
 public:
  CountingSyncs() { installed_ = this; }
  ~CountingSyncs() { installed_ = nullptr; }
  CountingSyncs(const CountingSyncs&) = delete;
  CountingSyncs& operator=(const CountingSyncs&) = delete;

  int syncs() const { return syncs_; }

 private:
  static int sync(sqlite3_file* file, int flags) {
    ++installed_->syncs_;
    return SqliteFileMethods::base(file).xSync(file, flags);
  }

  static inline CountingSyncs* installed_ = nullptr;

  int syncs_ = 0;
  const SqliteFileMethods files_{"counting-syncs", [](sqlite3_io_methods& methods) { methods.xSync = sync; },
                                 SqliteFileMethods::Registered::kAsDefault};
};

// Writes until the disk has not a byte left.
void fillDisk(const std::filesystem::path& filler) {
  const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(descriptor, 0) << std::strerror(errno);
  const std::string block(4096, 'x');
  for (const size_t size : {block.size(), size_t{1}}) {
    while (write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) continue;
  }
  EXPECT_EQ(errno, ENOSPC);
  close(descriptor);
}

struct StoredSettings : testing::Test {
  static constexpr const char* kName = "data/settings.db";

  testing_support::LoggingHost device;
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / kName;

  // Every file of the folder whose name holds the text.
  std::vector<std::string> filesNamed(std::string_view text) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
      const std::string name = entry.path().filename();
      if (name.find(text) != std::string::npos) names.push_back(name);
    }
    return names;
  }
};

TEST_F(StoredSettings, OutliveTheRun) {
  const std::string awkward = "é'); DROP TABLE settings; --\0."s;
  {
    Settings settings(file);
    settings.setInt("score", 100);
    settings.setInt("score", -200);
    settings.setBool("muted", false);
    settings.setString("empty", "");
    settings.setString(awkward, awkward);
  }
  Settings settings(file);
  EXPECT_EQ(settings.getInt("score"), -200);
  EXPECT_FALSE(settings.getBool("muted", true));
  EXPECT_EQ(settings.getString("empty", "fallback"), "");
  EXPECT_EQ(settings.getString(awkward), awkward);
  EXPECT_EQ(settings.getInt("absent", 5), 5);
  EXPECT_THAT(device.warnings, IsEmpty());
}

TEST_F(StoredSettings, AreIntegersAndTextsInOneTable) {
  Settings settings(file);
  settings.setBool("muted", true);
  settings.setInt("score", 300);
  settings.setString("words", "12");
  EXPECT_THAT(Database(file).run("SELECT key || '=' || quote(value) FROM settings ORDER BY key"),
              ElementsAre("muted=1", "score=300", "words='12'"));
}

TEST_F(StoredSettings, SurviveAKillOnceTheSetterHasReturned) {
  const auto storeAndDie = [this] {
    Settings settings(file);
    settings.setInt("highScore", 4200);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Settings(file).getInt("highScore"), 4200);
}

// The log lets another copy of the game read while this one writes, and a value reaches the disk at the
// checkpoint rather than with every key press. A log that starts afresh, as at the first write of a run,
// flushes its header once.
TEST_F(StoredSettings, AreLoggedAheadAndFlushedOnlyAtCheckpoints) {
  const CountingSyncs disk;
  {
    Settings settings(file);
    EXPECT_THAT(Database(file).run("PRAGMA journal_mode"), ElementsAre("wal"));
    settings.setInt("score", 0);
    const int before = disk.syncs();
    for (int score = 1; score <= 20; ++score) settings.setInt("score", score);
    EXPECT_EQ(disk.syncs(), before) << "a setter flushed the disk";
  }
  EXPECT_GT(disk.syncs(), 0) << "the closing checkpoint flushed nothing";
  EXPECT_EQ(Settings(file).getInt("score"), 20);
}

TEST_F(StoredSettings, OfTheWrongTypeReadAsTheFallbackAndHugeNumbersDoNotWrap) {
  Settings settings(file);
  Database(file).run(
      "INSERT INTO settings VALUES ('text', '9'), ('real', 1.5), ('blob', x'39'), ('null', NULL), "
      "('huge', 4294967296), ('tiny', -4294967296)");

  for (const char* key : {"text", "real", "blob", "null"}) EXPECT_EQ(settings.getInt(key, 5), 5) << key;
  for (const char* key : {"huge", "real", "blob", "null"})
    EXPECT_EQ(settings.getString(key, "-"), "-") << key;
  EXPECT_EQ(settings.getInt("huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(settings.getInt("tiny"), std::numeric_limits<int>::min());
}

TEST_F(StoredSettings, AreSharedByTwoCopiesOfTheGame) {
  Settings first(file);
  Settings second(file);
  first.setInt("highScore", 100);
  second.setInt("highScore", 900);
  EXPECT_EQ(first.getInt("highScore"), 900);
}

TEST_F(StoredSettings, EachDamagedFileIsKeptAsideAndANewOneStarted) {
  constexpr size_t kWriteVersionOffset = 18;
  Settings(file).setInt("score", 1);
  const std::string sound = folder.read(kName);
  // Tables that lack what the game reads: a key that alone is the primary key, and a value that keeps its
  // type.
  const auto madeWith = [this](const char* table) {
    const std::filesystem::path foreign = folder.path() / "foreign.db";
    std::filesystem::remove(foreign);
    Database(foreign).run(table);
    return folder.read("foreign.db");
  };
  const std::string damagedFiles[] = {
      "not a database at all",
      sound.substr(0, sound.size() / 2),
      sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xFF'),
      std::string(sound).replace(kWriteVersionOffset, 1, "x"),
      madeWith("CREATE TABLE settings(name, colour)"),
      madeWith("CREATE TABLE settings(key TEXT, value)"),
      madeWith("CREATE TABLE settings(key TEXT, value, PRIMARY KEY(key, value))"),
      madeWith("CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER)"),
  };

  int count = 0;
  for (const std::string& damaged : damagedFiles) {
    const std::string aside = kName + ".damaged-"s + std::to_string(++count);
    SCOPED_TRACE(aside);
    folder.write(kName, damaged);
    device.warnings.clear();

    EXPECT_EQ(Settings(file).getInt("score", -1), -1);
    Settings(file).setInt("score", 2);
    EXPECT_EQ(Settings(file).getInt("score"), 2);
    EXPECT_TRUE(folder.read(aside) == damaged);
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr(aside)));
  }
}

TEST_F(StoredSettings, AreWrittenAgainWhenTheFileVanishesDuringPlay) {
  {
    Settings settings(file);
    settings.setInt("highScore", 900);
    std::filesystem::remove_all(file.parent_path());
    settings.setInt("score", 100);
  }
  EXPECT_EQ(Settings(file).getInt("highScore"), 900);
  EXPECT_EQ(Settings(file).getInt("score"), 100);
}

// Another program's lock, met in play or at start, on a file in the game's log mode or in SQLite's older mode
// of a journal, where it stops even the start's reading, holds the saves up without losing one. The run reads
// what it can, plays from memory, says that it tries again, and catches up at the first change once the file
// is free, or at exit. A lock that outlasts the run costs its saves and nothing more.
TEST_F(StoredSettings, CatchUpOnceALockedFileIsFree) {
  struct Case {
    const char* name;
    const char* journal;
    bool atStart;
  };
  constexpr Case kLocks[] = {
      {"in play", "wal", false}, {"at start", "wal", true}, {"at start, journal", "delete", true}};
  enum class Freed { kBeforeAChange, kBeforeExit, kNever };
  const testing_support::SqliteFaults noWaiting("wait=0");
  for (const Case& lock : kLocks) {
    for (const Freed freed : {Freed::kBeforeAChange, Freed::kBeforeExit, Freed::kNever}) {
      SCOPED_TRACE(lock.name + " "s + std::to_string(static_cast<int>(freed)));
      std::filesystem::remove_all(file.parent_path());
      Settings(file).setInt("highScore", 4321);
      device.warnings.clear();
      Database other(file);
      EXPECT_THAT(other.run(("PRAGMA journal_mode = "s + lock.journal).c_str()), ElementsAre(lock.journal));
      std::optional<Settings> settings;
      if (!lock.atStart) settings.emplace(file);
      other.run("BEGIN EXCLUSIVE");
      if (lock.atStart) settings.emplace(file);

      EXPECT_EQ(settings->getInt("highScore"), 4321);
      settings->raiseInt("highScore", 5000);
      settings->setInt("score", 300);
      EXPECT_EQ(settings->getInt("highScore"), 5000);
      EXPECT_EQ(settings->getInt("score"), 300);
      if (freed == Freed::kNever) settings.reset();
      other.run("COMMIT");
      if (freed == Freed::kBeforeAChange) settings->setInt("score", 300);
      settings.reset();

      const std::vector<std::string> kept = freed == Freed::kNever
                                                ? std::vector{"highScore=4321"s}
                                                : std::vector{"highScore=5000"s, "score=300"s};
      EXPECT_EQ(other.run("SELECT key || '=' || value FROM settings ORDER BY key"), kept);
      EXPECT_THAT(device.warnings,
                  ElementsAre(AllOf(HasSubstr("database is locked"), HasSubstr("tries again"))));
    }
  }
}

TEST_F(StoredSettings, StayInMemoryWhenTheFolderCannotBeWritten) {
  folder.write("data", "a file in the folder's place");
  Settings settings(file);
  settings.setInt("score", 100);
  settings.setString("languageCode", "fr");

  EXPECT_EQ(settings.getInt("score"), 100);
  EXPECT_EQ(settings.getString("languageCode"), "fr");
  EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("from memory")));
}

// A pipe, a socket, a folder or a device at the settings path holds no settings, and a pipe would keep the
// game waiting for a writer: each is left as it stands, unopened and not set aside, and the run plays from
// memory.
TEST_F(StoredSettings, StayInMemoryWhenThePathHoldsNoFile) {
  namespace fs = std::filesystem;
  const auto makeSocket = [](const fs::path& path) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(descriptor, 0) << std::strerror(errno);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
        << std::strerror(errno);
    close(descriptor);
  };
  struct Case {
    const char* kind;
    std::function<void(const fs::path&)> make;
  };
  const Case kCases[] = {
      {"a named pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a socket", makeSocket},
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"a character device", [](const fs::path& path) { fs::create_symlink("/dev/full", path); }},
  };
  for (const Case& standing : kCases) {
    SCOPED_TRACE(standing.kind);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    standing.make(file);
    const fs::file_status before = fs::status(file);
    device.warnings.clear();
    {
      Settings settings(file);
      EXPECT_EQ(settings.getInt("highScore", -1), -1);
      settings.setInt("highScore", 5000);
      EXPECT_EQ(settings.getInt("highScore"), 5000);
    }
    EXPECT_THAT(device.warnings,
                ElementsAre(AllOf(HasSubstr("it is "s + standing.kind + ", not a regular file"),
                                  HasSubstr("progress will not be kept"))));
    EXPECT_THAT(filesNamed(""), ElementsAre("settings.db"));
    EXPECT_EQ(fs::status(file).type(), before.type());
  }
  EXPECT_FALSE(fs::exists("/dev/full-journal"));
}

// What stands at the path may change after the game looked at it. A pipe that takes the file's place then, on
// the way to reading a file that could not be opened to write, is opened without waiting for a writer.
TEST_F(StoredSettings, APipeInTheFilesPlaceKeepsNoOpenWaiting) {
  Settings(file).setInt("highScore", 4321);
  device.warnings.clear();
  const testing_support::SqliteFaults faults("refuse=integrity_check;swap=pipe");
  Settings settings(file);
  EXPECT_EQ(settings.getInt("highScore", -1), -1);
  settings.setInt("highScore", 5000);
  EXPECT_EQ(settings.getInt("highScore"), 5000);
  EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("progress will not be kept")));
  EXPECT_TRUE(std::filesystem::is_fifo(file));
}

// SQLite takes no path longer than its file system allows, less room for the name of a journal, and says of
// one only that it cannot open it. The player is told the length and the limit, and the folders are left
// empty.
TEST_F(StoredSettings, TellTheLimitOfAPathThatSqliteRefuses) {
  namespace fs = std::filesystem;
  const size_t longest = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - "-journal"s.size();
  const auto pathOfLength = [this](size_t length) {
    std::string path = fs::canonical(folder.path()) / std::to_string(length);
    while (path.size() + 200 < length) path += "/" + std::string(100, 'd');
    return fs::path(path + "/" + std::string(length - path.size() - 1, 'f'));
  };

  const fs::path fits = pathOfLength(longest);
  Settings(fits).setInt("highScore", 4321);
  EXPECT_EQ(Settings(fits).getInt("highScore"), 4321);
  EXPECT_THAT(device.warnings, IsEmpty());

  for (const size_t length : {longest + 1, size_t{600}}) {
    SCOPED_TRACE(length);
    const fs::path tooLong = pathOfLength(length);
    ASSERT_EQ(tooLong.native().size(), length);
    device.warnings.clear();
    Settings settings(tooLong);
    settings.setInt("highScore", 5000);
    EXPECT_EQ(settings.getInt("highScore"), 5000);
    EXPECT_THAT(
        device.warnings,
        ElementsAre(AllOf(HasSubstr("its path is " + std::to_string(length) +
                                    " bytes, and SQLite takes none longer than " + std::to_string(longest)),
                          HasSubstr("progress will not be kept"))));
    EXPECT_FALSE(fs::exists(tooLong));
  }
}

// An SQLite that lacks what a statement asks, is older than the saves need, or whose disk fails, leaves a
// whole file as it is: what can be read shows, what the run sets stays in memory, and the player is told
// once, in SQLite's own words, and whether the saves are tried again. What the saves do not need is not
// missed.
TEST_F(StoredSettings, AreLeftWhereTheyAreByAnSqliteThatCannotKeepThem) {
  struct Case {
    const char* faults;
    int shown;         // The best score read at start, or -1 for none.
    const char* told;  // What the warning says, or null for none.
    const char* then = "progress will not be kept";
  };
  const Case kCases[] = {
      {"refuse=RETURNING", 4321, nullptr},
      {"refuse=ON CONFLICT", 4321, nullptr},
      {"refuse=pragma_table_info", 4321, nullptr},
      {"refuse=integrity_check", 4321, R"(near "integrity_check": syntax error)"},
      {"refuse=table_info", 4321, R"(near "table_info": syntax error)"},
      {"refuse=journal_mode", 4321, R"(near "journal_mode": syntax error)"},
      {"refuse=UPDATE", 4321, "incomplete input"},
      {"refuse=INSERT", 4321, "incomplete input"},
      {"refuse=SELECT value", -1, "no such column: value"},
      {"version=3008007", -1, "SQLite 3.8.7 is older than"},
      {"write=13", 4321, "database or disk is full", "tries again at every change and at exit"},
      {"read=266", -1, "disk I/O error"},
  };
  for (const Case& sqlite : kCases) {
    SCOPED_TRACE(sqlite.faults);
    std::filesystem::remove_all(file.parent_path());
    Settings(file).setInt("highScore", 4321);
    device.warnings.clear();
    {
      const testing_support::SqliteFaults faults(sqlite.faults);
      Settings settings(file);
      EXPECT_EQ(settings.getInt("highScore", -1), sqlite.shown);
      settings.raiseInt("highScore", 5000);
      EXPECT_EQ(settings.getInt("highScore"), 5000);
      if (sqlite.told != nullptr) {
        EXPECT_THAT(device.warnings, ElementsAre(AllOf(HasSubstr(sqlite.told), HasSubstr(sqlite.then))));
      } else {
        EXPECT_THAT(device.warnings, IsEmpty());
      }
    }
    EXPECT_EQ(Settings(file).getInt("highScore"), sqlite.told != nullptr ? 4321 : 5000);
    EXPECT_THAT(filesNamed("damaged"), IsEmpty());
  }
}

// What a long session writes: the score at every letter, and the word lists of the categories as they change.
struct Session {
  int score = 0;
  std::map<std::string, std::string> words;

  void play(const std::filesystem::path& file) {
    Settings settings(file);
    constexpr int kWrites = 3000;
    constexpr int kCategories = 14;
    for (int write = 1; write <= kWrites; ++write) {
      if (write % 2 == 0) {
        settings.setInt("score", score = write);
        continue;
      }
      std::string list = std::to_string(write);
      for (int word = write % 40; word > 0; --word) list += "," + std::to_string(word);
      const std::string key = "notAnsweredWordsIndexes" + std::to_string(write % kCategories + 1) + "_enUS";
      settings.setString(key, words[key] = list);
    }
  }

  void expectKeptIn(const std::filesystem::path& file) const {
    Settings settings(file);
    EXPECT_EQ(settings.getInt("score"), score);
    for (const auto& [key, list] : words) EXPECT_EQ(settings.getString(key), list) << key;
  }
};

// The log must not need more room than the values do, or saving stops long before the disk is full of them.
// 64 KiB holds the file, SQLite's 32 KiB index of the log, and a few pages of log.
TEST_F(StoredSettings, AreAllKeptOnANearlyFullDisk) {
  for (const char* size : {"256k", "64k"}) {
    SCOPED_TRACE(size);
    testing_support::inOwnMounts([&] {
      testing_support::mountSmallDisk(file.parent_path(), size);
      Session session;
      session.play(file);
      session.expectKeptIn(file);
      EXPECT_THAT(device.warnings, IsEmpty());
    });
  }
}

// The same where nothing can be mounted: every file may hold only a few pages, so the log fills again and
// again, and is folded back each time.
TEST_F(StoredSettings, AreAllKeptWhereTheLogHasRoomForAFewPages) {
  Session session;
  {
    const testing_support::SqliteFaults faults("room=32768");
    session.play(file);
  }
  session.expectKeptIn(file);
  EXPECT_THAT(device.warnings, IsEmpty());
}

// What a read-only folder holds is read, whether the last copy of the game closed it or was killed and left
// its log, and whatever its name. The player is told once that progress will not be kept.
TEST_F(StoredSettings, AreReadFromAReadOnlyFolder) {
  const std::filesystem::path saved = folder.path() / "saves #1?%20" / "settings.db";
  const auto storeAndDie = [&saved] {
    Settings settings(saved);
    settings.setInt("highScore", 1400);
    std::raise(SIGKILL);
  };
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "closed");
    std::filesystem::remove_all(saved.parent_path());
    if (killed) {
      EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");
    } else {
      Settings(saved).setInt("highScore", 1400);
    }
    ASSERT_EQ(std::filesystem::exists(saved.string() + "-wal"), killed);

    testing_support::inOwnMounts([&] {
      testing_support::makeReadOnly(saved.parent_path());
      Settings settings(saved);
      EXPECT_EQ(settings.getInt("highScore"), 1400);
      settings.setInt("highScore", 1500);
      settings.setString("languageCode", "fr");
      EXPECT_EQ(settings.getInt("highScore"), 1500);
      EXPECT_EQ(settings.getString("languageCode"), "fr");
      EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("progress will not be kept")));
    });
    EXPECT_EQ(Settings(saved).getInt("highScore"), 1400);
  }
}

// The same where nothing can be mounted, through permissions: a folder closed to writing around a file that
// is open to it, where SQLite could open the file for writing but could make no log beside it, and a file
// closed to writing in a folder that is open. The path passes a link, which the system follows before "..".
// Root, whom permissions do not bind, plays another user, in a child process.
TEST_F(StoredSettings, AreReadWherePermissionsRefuseWriting) {
  namespace fs = std::filesystem;
  using fs::perms;
  const fs::path real = folder.path() / "elsewhere" / "saves #1?%20";
  const fs::path saved = folder.path() / "link" / ".." / "saves #1?%20" / "settings.db";
  fs::create_directories(folder.path() / "elsewhere" / "inner");
  fs::create_directory_symlink(folder.path() / "elsewhere" / "inner", folder.path() / "link");
  fs::permissions(folder.path(), perms::owner_all | perms::group_exec | perms::others_exec);
  const auto storeAndDie = [&saved] {
    Settings settings(saved);
    settings.setInt("highScore", 1400);
    std::raise(SIGKILL);
  };
  for (const bool closedFolder : {true, false}) {
    for (const bool killed : {false, true}) {
      SCOPED_TRACE((closedFolder ? "closed folder, "s : "read-only file, "s) +
                   (killed ? "killed" : "closed"));
      fs::remove_all(real);
      if (killed) {
        EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");
      } else {
        Settings(saved).setInt("highScore", 1400);
      }
      ASSERT_EQ(fs::exists(real / "settings.db-wal"), killed);
      // A closed folder closes its log too; a read-only file is the player's own choice, in a folder that
      // holds the player's log.
      if (closedFolder) {
        fs::permissions(real / "settings.db", perms::all);
        fs::permissions(real, perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                                  perms::others_read | perms::others_exec);
      } else {
        for (const auto& entry : fs::directory_iterator(real)) fs::permissions(entry, perms::all);
        fs::permissions(real, perms::all);
        fs::permissions(real / "settings.db", perms::owner_read | perms::group_read | perms::others_read);
      }

      testing_support::inChild([&] {
        testing_support::becomeAnotherUser();
        Settings settings(saved);
        EXPECT_EQ(settings.getInt("highScore"), 1400);
        settings.setInt("highScore", 1500);
        EXPECT_EQ(settings.getInt("highScore"), 1500);
        EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("progress will not be kept")));
      });
      fs::permissions(real, perms::owner_all);
      fs::permissions(real / "settings.db", perms::owner_read | perms::owner_write);
      EXPECT_EQ(Settings(saved).getInt("highScore"), 1400);
    }
  }
}

// A disk filled to the last byte after the game last closed the file leaves no room for the index that
// reading the log needs. The file is read as it stands, all of it, and left as it is. On a small disk of its
// own, and where none can be mounted, in a process that may make no file larger than the settings are.
TEST_F(StoredSettings, AreReadFromADiskFilledAfterTheyWereSaved) {
  const auto expectReadAndKeptInMemory = [this] {
    Settings settings(file);
    EXPECT_EQ(settings.getInt("highScore"), 4321);
    settings.setInt("highScore", 5000);
    EXPECT_EQ(settings.getInt("highScore"), 5000);
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("progress will not be kept")));
  };
  testing_support::inOwnMounts([&] {
    testing_support::mountSmallDisk(file.parent_path(), "256k");
    Settings(file).setInt("highScore", 4321);
    fillDisk(file.parent_path() / "filler");
    expectReadAndKeptInMemory();
    std::filesystem::remove(file.parent_path() / "filler");
    EXPECT_EQ(Settings(file).getInt("highScore"), 4321);
    EXPECT_THAT(filesNamed("damaged"), IsEmpty());
  });

  Settings(file).setInt("highScore", 4321);
  const std::string saved = folder.read(kName);
  testing_support::inChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const auto size = static_cast<rlim_t>(std::filesystem::file_size(file));
    const rlimit limit{size, size};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
    expectReadAndKeptInMemory();
  });
  EXPECT_TRUE(folder.read(kName) == saved);
  EXPECT_EQ(Settings(file).getInt("highScore"), 4321);
  EXPECT_THAT(filesNamed("damaged"), IsEmpty());
}

// Setting a damaged file aside needs the folder's lock, or a copy of the game that met the damage second
// could set aside the first one's new file, and a free name among a bounded few. Without either the file is
// left where it is, the run plays on from memory, and the player is told.
TEST_F(StoredSettings, ADamagedFileIsLeftWhereItIsWhenItCannotBeSetAsideSafely) {
  namespace fs = std::filesystem;
  using fs::perms;
  const std::string damaged = "not a database at all";
  const auto expectLeftWhereItIs = [&](const char* because) {
    Settings settings(file);
    EXPECT_EQ(settings.getInt("highScore", -1), -1);
    settings.setInt("highScore", 5000);
    EXPECT_EQ(settings.getInt("highScore"), 5000);
    EXPECT_THAT(device.warnings, Contains(AllOf(HasSubstr("left where it is"), HasSubstr(because))));
  };
  folder.write(kName, damaged);

  // A folder that may not be read cannot be locked, though files can be made in it.
  fs::permissions(folder.path(), perms::owner_all | perms::group_exec | perms::others_exec);
  fs::permissions(file, perms::all);
  fs::permissions(file.parent_path(), perms::owner_write | perms::owner_exec | perms::group_write |
                                          perms::group_exec | perms::others_write | perms::others_exec);
  testing_support::inChild([&] {
    testing_support::becomeAnotherUser();
    expectLeftWhereItIs("cannot be locked");
    EXPECT_THAT(device.warnings, Contains(HasSubstr("Cannot lock")));
    EXPECT_EQ(device.warnings.size(), 2u);
  });
  fs::permissions(file.parent_path(), perms::owner_all);
  EXPECT_TRUE(folder.read(kName) == damaged);
  EXPECT_THAT(filesNamed("damaged"), IsEmpty());

  constexpr int kMostKeptAside = 100;
  for (int number = 1; number <= kMostKeptAside; ++number) {
    folder.write(kName + ".damaged-"s + std::to_string(number), "");
  }
  expectLeftWhereItIs("100 are kept beside it");
  EXPECT_TRUE(folder.read(kName) == damaged);
  EXPECT_EQ(filesNamed("damaged").size(), size_t{kMostKeptAside});
}

// A file that an earlier version of the game wrote, a statement to a value, opens with every value and
// takes new ones beside them.
TEST_F(StoredSettings, WrittenByAnEarlierVersionOpenWithEveryValue) {
  std::filesystem::create_directories(file.parent_path());
  {
    Database earlier(file);
    earlier.run("PRAGMA journal_mode = WAL");
    earlier.run("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    for (const char* row : {"('highScore', 4321)", "('languageCode', 'fr')", "('muted', 1)"}) {
      earlier.run(("INSERT INTO settings(key, value) VALUES "s + row +
                   " ON CONFLICT(key) DO UPDATE SET value = excluded.value")
                      .c_str());
    }
  }
  {
    Settings settings(file);
    EXPECT_EQ(settings.getInt("highScore"), 4321);
    EXPECT_EQ(settings.getString("languageCode"), "fr");
    EXPECT_TRUE(settings.getBool("muted"));
    settings.raiseInt("highScore", 4000);
    settings.setInt("score", 7);
  }
  EXPECT_THAT(Database(file).run("SELECT key || '=' || quote(value) FROM settings ORDER BY key"),
              ElementsAre("highScore=4321", "languageCode='fr'", "muted=1", "score=7"));
  EXPECT_THAT(device.warnings, IsEmpty());
}

// A later version of the game may add columns, tables and a user version of its own. This one reads and
// writes the values it knows, and keeps what it does not: an update leaves the other columns as they were,
// and a new key takes their defaults.
TEST_F(StoredSettings, WrittenByALaterVersionOpenWithEveryValueAndKeepWhatItAdded) {
  struct Case {
    const char* change;
    const char* look;  // At what the later version added, in one row.
    const char* kept;
  };
  constexpr Case kLaterFiles[] = {
      {"ALTER TABLE settings ADD COLUMN changed INTEGER DEFAULT 0; UPDATE settings SET changed = 7",
       "SELECT group_concat(key || ':' || changed) FROM (SELECT * FROM settings ORDER BY key)",
       "highScore:7,languageCode:0"},
      {"CREATE TABLE trophies(name TEXT PRIMARY KEY, won); INSERT INTO trophies VALUES ('first', 1)",
       "SELECT name || ':' || won FROM trophies", "first:1"},
      {"PRAGMA user_version = 99", "PRAGMA user_version", "99"},
  };
  for (const Case& later : kLaterFiles) {
    SCOPED_TRACE(later.change);
    std::filesystem::remove_all(file.parent_path());
    Settings(file).setInt("highScore", 4321);
    Database(file).run(later.change);
    {
      Settings settings(file);
      EXPECT_EQ(settings.getInt("highScore"), 4321);
      settings.raiseInt("highScore", 5000);
      settings.setString("languageCode", "fr");
    }
    EXPECT_EQ(Settings(file).getInt("highScore"), 5000);
    EXPECT_THAT(Database(file).run(later.look), ElementsAre(later.kept));
    EXPECT_THAT(Database(file).run("SELECT key || '=' || value FROM settings ORDER BY key"),
                ElementsAre("highScore=5000", "languageCode=fr"));
    EXPECT_THAT(device.warnings, IsEmpty());
    EXPECT_THAT(filesNamed("damaged"), IsEmpty());
  }
}

// A raise keeps the higher of the two, gives it back, and counts a value that is no integer as none.
TEST_F(StoredSettings, AreRaisedToTheHigherOfTheStoredAndTheOffered) {
  struct Case {
    const char* stored;  // As SQL, or null for none.
    std::int64_t given;  // By the file's raise.
    int offered;
    int kept;
  };
  constexpr Case kCases[] = {
      {nullptr, 500, 500, 500}, {"300", 500, 500, 500},
      {"900", 900, 500, 900},   {"500", 500, 500, 500},
      {"-5", -5, -10, -5},      {"'9000'", 500, 500, 500},
      {"1.5", 1, 1, 1},         {"4294967296", 4294967296, 500, std::numeric_limits<int>::max()},
  };
  Settings(file).setInt("score", 0);
  for (const Case& raise : kCases) {
    SCOPED_TRACE(raise.stored ? raise.stored : "none");
    const auto store = [&] {
      Database(file).run("DELETE FROM settings");
      if (raise.stored)
        Database(file).run(("INSERT INTO settings VALUES ('best', "s + raise.stored + ")").c_str());
    };
    store();
    EXPECT_EQ(SettingsFile(file).raise("best", raise.offered), raise.given);
    store();
    Settings settings(file);
    settings.raiseInt("best", raise.offered);
    EXPECT_EQ(settings.getInt("best"), raise.kept);
    EXPECT_EQ(Settings(file).getInt("best"), raise.kept);
  }
}

// Of two copies of the game, the one whose raise waits for the other's write must not store a lower value
// over it when the file is free again.
TEST_F(StoredSettings, ARaiseThatWaitsKeepsTheBetterValueStoredMeanwhile) {
  Settings settings(file);
  settings.setInt("highScore", 100);
  Database other(file);
  other.run("BEGIN IMMEDIATE");
  other.run("UPDATE settings SET value = 900 WHERE key = 'highScore'");
  settings.raiseInt("highScore", 500);
  EXPECT_EQ(settings.getInt("highScore"), 500);

  other.run("COMMIT");
  settings.setInt("score", 500);
  EXPECT_EQ(settings.getInt("highScore"), 900);
  EXPECT_THAT(other.run("SELECT value FROM settings WHERE key = 'highScore'"), ElementsAre("900"));
}

}  // namespace
}  // namespace platform
