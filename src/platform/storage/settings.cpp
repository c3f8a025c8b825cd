#include "platform/storage/settings.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "platform/host/host.h"
#include "platform/storage/folder_lock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kSaveAttempts = 2;  // The second goes to the file that replaced a damaged one.
// Damaged files kept beside the settings. Past these, another is left where it is.
constexpr int kMostSetAside = 100;

fs::path withSuffix(fs::path path, std::string_view suffix) { return path += suffix; }

std::optional<fs::path> unusedNameBeside(const fs::path& path) {
  for (int number = 1; number <= kMostSetAside; ++number) {
    fs::path candidate = withSuffix(path, ".damaged-" + std::to_string(number));
    if (!fs::exists(candidate)) return candidate;
  }
  return std::nullopt;
}

// SQLite's companion files go first, so that a kill in between never leaves them to a new database. A file
// system that refuses throws, and what is not yet moved stays where it is.
void setAside(const fs::path& path, const fs::path& aside) {
  for (const char* suffix : {"-journal", "-wal", "-shm", ""}) {
    if (fs::exists(withSuffix(path, suffix))) fs::rename(withSuffix(path, suffix), withSuffix(aside, suffix));
  }
}

[[noreturn]] void leaveDamaged(const SettingsFile::Error& error, const std::string& why) {
  throw SettingsFile::Error("it is damaged (" + std::string(error.what()) + ") and left where it is, " + why,
                            error.result, true);
}

}  // namespace

Settings::Settings(fs::path file) : path_(std::move(file)) { open(); }

Settings::~Settings() { save(); }

int Settings::getInt(std::string_view key, int fallback) {
  using Limits = std::numeric_limits<int>;
  const auto* number = std::get_if<std::int64_t>(&read(key));
  if (number == nullptr) return fallback;
  return static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max()));
}

bool Settings::getBool(std::string_view key, bool fallback) { return getInt(key, fallback ? 1 : 0) != 0; }

std::string Settings::getString(std::string_view key, std::string_view fallback) {
  const auto* text = std::get_if<std::string>(&read(key));
  return text != nullptr ? *text : std::string(fallback);
}

void Settings::setInt(std::string_view key, int value) { write(key, std::int64_t{value}); }

void Settings::setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }

void Settings::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

void Settings::raiseInt(std::string_view key, int value) {
  SettingValue& known = known_[std::string(key)];
  const auto* number = std::get_if<std::int64_t>(&known);
  if (number == nullptr || *number < value) known = std::int64_t{value};
  unsaved_.emplace(key);
  raised_.emplace(key);
  save();
}

// The file is asked every time, or this copy of the game could store over a better score of another.
const SettingValue& Settings::read(std::string_view key) {
  SettingValue& value = known_[std::string(key)];
  if (!file_ || unsaved_.contains(key)) return value;
  try {
    value = file_->read(key);
  } catch (const SettingsFile::Error& error) {
    if (recover(error)) save();
  }
  return value;
}

void Settings::write(std::string_view key, SettingValue value) {
  known_[std::string(key)] = std::move(value);
  unsaved_.emplace(key);
  if (const auto raised = raised_.find(key); raised != raised_.end()) raised_.erase(raised);
  save();
}

// A failure here is final, but for another program's lock: a run that started without the stored values must
// not write over them later. A file that is not damaged is left as it is, and read as far as it can be.
void Settings::open() {
  file_.reset();
  reopen_ = false;
  if (const auto unfit = SettingsFile::unfitLibrary()) return warnOnce(unfit->c_str());
  try {
    file_ = openOrStartAfresh();
  } catch (const fs::filesystem_error& error) {
    return warnOnce(error.code().message().c_str());
  } catch (const SettingsFile::Error& error) {
    return readInstead(error);
  }
  if (file_->readOnly()) warnOnce("it can only be read");
}

std::unique_ptr<SettingsFile> Settings::openOrStartAfresh() {
  const fs::path folder = fs::absolute(path_).parent_path();
  fs::create_directories(folder);
  // Of two copies that meet the same damaged file, the second must not set aside the first one's new file.
  const FolderLock lock(folder);
  if (!lock.held() && !std::exchange(lockWarned_, true)) {
    logWarning("Cannot lock %s (%s); a damaged settings file would be left where it is", folder.c_str(),
               std::strerror(lock.error()));
  }
  try {
    return std::make_unique<SettingsFile>(path_);
  } catch (const SettingsFile::Error& error) {
    if (!error.damaged) throw;
    if (!lock.held()) leaveDamaged(error, "since its folder cannot be locked");
    const std::optional<fs::path> aside = unusedNameBeside(path_);
    if (!aside) leaveDamaged(error, "since " + std::to_string(kMostSetAside) + " are kept beside it already");
    setAside(path_, *aside);
    logWarning("The settings file is damaged (%s); it is kept as %s and a new one takes its place",
               error.what(), aside->c_str());
    return std::make_unique<SettingsFile>(path_);
  }
}

// A lock passes in time, and once the values are read the saves may go to the file when it has.
void Settings::readInstead(const SettingsFile::Error& error) {
  if (!error.damaged) file_ = openToRead();
  reopen_ = file_ && error.lockedOut();
  warnOnce(error.what());
}

// Its failure was told with the one that led here.
std::unique_ptr<SettingsFile> Settings::openToRead() {
  try {
    return SettingsFile::toRead(path_);
  } catch (const SettingsFile::Error&) {
    return nullptr;
  }
}

// Without waiting, so that a lock that stays costs no key press a wait. Whatever else the open meets ends the
// tries, as it would have at start.
void Settings::reopenWritable() {
  try {
    file_ = std::make_unique<SettingsFile>(path_, SettingsFile::LockWait::kNone);
  } catch (const SettingsFile::Error& error) {
    if (error.lockedOut()) return;
    reopen_ = false;
    static_cast<void>(recover(error));
    return;
  }
  reopen_ = false;
  if (file_->readOnly()) warnOnce("it can only be read");
}

void Settings::save() {
  if (reopen_) reopenWritable();
  if (reopen_) return;  // Still locked: what is unsaved waits for the next try.
  for (int attempt = 0; attempt < kSaveAttempts && file_; ++attempt) {
    try {
      for (auto key = unsaved_.begin(); key != unsaved_.end(); key = unsaved_.erase(key)) saveOne(*key);
      return;
    } catch (const SettingsFile::Error& error) {
      if (!recover(error)) return;
    }
  }
  warnOnce("the file keeps failing");
}

void Settings::saveOne(const std::string& key) {
  SettingValue& value = known_[key];
  auto* const number = std::get_if<std::int64_t>(&value);
  if (number != nullptr && raised_.contains(key)) {
    *number = file_->raise(key, *number);
    raised_.erase(key);
  } else {
    file_->write(key, value);
  }
}

bool Settings::recover(const SettingsFile::Error& error) {
  if (!error.damaged) {
    warnOnce(error.what());
    return false;
  }
  open();
  for (const auto& [key, value] : known_) {
    if (!std::holds_alternative<std::monostate>(value)) unsaved_.insert(key);
  }
  return true;
}

bool Settings::savesAreRetried() const { return reopen_ || (file_ && !file_->readOnly()); }

// Each is said once, and only while it is true: that saves wait for another try, and that they are given up.
void Settings::warnOnce(const char* reason) {
  if (savesAreRetried()) {
    if (std::exchange(warnedForNow_, true)) return;
    logWarning(
        "The settings in %s cannot be saved for now (%s): the game plays on from memory and tries again at "
        "every change and at exit",
        path_.c_str(), reason);
    return;
  }
  if (std::exchange(warned_, true)) return;
  logWarning(
      "The settings in %s cannot be saved (%s): progress will not be kept, and the game plays on from memory",
      path_.c_str(), reason);
}

}  // namespace platform
