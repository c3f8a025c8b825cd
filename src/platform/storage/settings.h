#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/service.h"
#include "platform/storage/settings_file.h"

namespace platform {

// Values that outlast the process. Once a setter has returned, its value survives a kill; a value of the
// wrong type reads as the fallback. A damaged file is set aside; a file that cannot be written, for whatever
// reason that is not damage, is left as it is and read, and the values set meanwhile are kept in memory.
// Saves that fail on a file open to writing, or on one that another program held locked at start, are tried
// again at every change and at exit.
class Settings : public Service<Settings> {
 public:
  explicit Settings(std::filesystem::path file);
  ~Settings();

  int getInt(std::string_view key, int fallback = 0);
  bool getBool(std::string_view key, bool fallback = false);
  std::string getString(std::string_view key, std::string_view fallback = {});

  void setInt(std::string_view key, int value);
  void setBool(std::string_view key, bool value);
  void setString(std::string_view key, std::string_view value);
  // Keeps the higher of the stored int and this one, in one step, so that a better value that another copy of
  // the game stores meanwhile is never written over.
  void raiseInt(std::string_view key, int value);

 private:
  const SettingValue& read(std::string_view key);
  void write(std::string_view key, SettingValue value);

  void open();
  std::unique_ptr<SettingsFile> openOrStartAfresh();
  void readInstead(const SettingsFile::Error& error);
  std::unique_ptr<SettingsFile> openToRead();
  void reopenWritable();
  void save();
  // Answers damage with a sound file, which is then owed all that this run knows. False for other errors.
  bool recover(const SettingsFile::Error& error);
  void saveOne(const std::string& key);
  bool savesAreRetried() const;
  void warnOnce(const char* reason);

  std::filesystem::path path_;
  std::unique_ptr<SettingsFile> file_;         // Null when it could not be opened.
  std::map<std::string, SettingValue> known_;  // All that this run has read or set.
  std::set<std::string, std::less<>> unsaved_;
  std::set<std::string, std::less<>> raised_;  // Unsaved keys whose value is only a floor.
  bool reopen_ = false;  // Only a lock kept the file from being opened to write, and it was read instead.
  bool warned_ = false;  // That progress will not be kept.
  bool warnedForNow_ = false;  // That saves wait in memory for another try.
  bool lockWarned_ = false;
};

}  // namespace platform
