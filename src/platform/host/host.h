#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/service.h"

namespace platform {

// kWarning and kInfo are the console log: what went wrong, and lines that only report. kDebug is the debug
// console, a channel of its own for what a developer may want to see.
enum class LogLevel { kDebug, kInfo, kWarning };

struct DeviceLocale {
  std::string language = "en";
  std::string country = "US";
};

// The device around the game: its log, its language, its browser and the named methods that it offers.
class Host : public Service<Host> {
 public:
  // Left empty, `log` prints warnings on stderr and `openUrl` uses the system's browser.
  struct Hooks {
    std::function<void(LogLevel, std::string_view tag, std::string_view line)> log;
    std::function<bool(const std::string& url)> openUrl;
    std::map<std::string, std::function<void()>, std::less<>> methods;
  };

  explicit Host(Hooks hooks = {}, DeviceLocale locale = systemLocale());

  // What the usual locale variables say; US English when they name no language.
  static DeviceLocale systemLocale();

  const DeviceLocale& locale() const { return locale_; }

  void log(LogLevel level, std::string_view tag, std::string_view line) const;

  // Refuses anything but http and https.
  bool openUrl(const std::string& url) const;

  // False when the host has no method of that name.
  bool callMethod(std::string_view name) const;

 private:
  Hooks hooks_;
  DeviceLocale locale_;
};

// One line to the host's log, formatted as by printf. Main loop only; without a host, warnings go to stderr.
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

}  // namespace platform
