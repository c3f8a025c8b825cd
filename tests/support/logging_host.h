#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/host.h"

namespace testing_support {

// What the game's log says went wrong: the console log's warnings and the debug console. The start hook's
// own line to the device's log, under "main", only says that the game has started.
inline bool isWarning(platform::LogLevel level, std::string_view tag) {
  return level == platform::LogLevel::kWarning || (level == platform::LogLevel::kDebug && tag != "main");
}

// A host in US English that keeps its log for the test to read.
struct LoggingHost {
  std::vector<std::string> warnings;
  std::vector<std::pair<platform::LogLevel, std::string>> lines;
  platform::Host host{{.log =
                           [this](platform::LogLevel level, std::string_view tag, std::string_view line) {
                             if (isWarning(level, tag)) warnings.emplace_back(line);
                             lines.emplace_back(level, line);
                           },
                       .openUrl = {},
                       .methods = {}},
                      platform::DeviceLocale()};
};

}  // namespace testing_support
