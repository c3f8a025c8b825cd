#pragma once

#include <string>
#include <vector>

#include "platform/host/host.h"

namespace testing_support {

// A host in US English that keeps its warnings for the test to read.
struct LoggingHost {
  std::vector<std::string> warnings;
  platform::Host host{{.log =
                           [this](platform::LogLevel level, std::string_view, std::string_view line) {
                             if (level == platform::LogLevel::kWarning) warnings.emplace_back(line);
                           },
                       .openUrl = {},
                       .methods = {}},
                      platform::DeviceLocale()};
};

}  // namespace testing_support
