#include "framework/util/logging.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <set>

#include "platform/core/process_state.h"
#include "platform/host/host.h"

namespace scarecrow {
namespace {

std::set<std::string>& messagesWritten() {
  static std::set<std::string> written;
  return written;
}

}  // namespace

void log_once(const char* format, ...) {
  constexpr std::size_t kLongestMessage = 16380;

  char message[kLongestMessage + 1];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);

  if (messagesWritten().emplace(message).second) platform::logDebug("%s", message);
}

// Forgotten with the process state, so that each message may be written once more, as in a new process.
const platform::ProcessState loggedOnceForgotten{[] { messagesWritten().clear(); }};

void fileLog(const std::string& text) {
  constexpr const char* kPath = "log.txt";
  std::ofstream file(kPath, std::ios::app);
  if (!file) file.open(kPath, std::ios::trunc);
  file << text;
}

}  // namespace scarecrow
