#include "platform/storage/settings.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <csignal>
#include <limits>

#include "support/logging_host.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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

struct StoredSettings : testing::Test {
  static constexpr const char* kName = "data/settings.db";

  testing_support::LoggingHost device;
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / kName;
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
  Database(folder.path() / "foreign.db").run("CREATE TABLE settings(name, colour)");
  const std::string damagedFiles[] = {
      "not a database at all",
      sound.substr(0, sound.size() / 2),
      sound.substr(0, sound.size() / 2) + std::string(sound.size() / 2, '\xFF'),
      std::string(sound).replace(kWriteVersionOffset, 1, "x"),
      folder.read("foreign.db"),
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

TEST_F(StoredSettings, CatchUpOnceALockedFileIsFree) {
  Settings settings(file);
  Database other(file);
  other.run("BEGIN IMMEDIATE");
  settings.setInt("highScore", 900);
  EXPECT_EQ(settings.getInt("highScore"), 900);

  other.run("COMMIT");
  settings.setInt("score", 100);
  EXPECT_THAT(other.run("SELECT value FROM settings ORDER BY key"), ElementsAre("900", "100"));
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

}  // namespace
}  // namespace platform
