/*
 * Passes log lines, links and named calls on to hooks, with defaults for an empty log or openUrl.
 * The three log functions share one formatter, which also works while there is no host.
 */
#include "platform/host/host.h"

#include <SDL.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/net/url.h"

namespace platform {
namespace {

constexpr std::string_view kLogTag = "game";

void printWarnings(LogLevel level, std::string_view /*tag*/, std::string_view line) {
  // Copied into a string because %s needs a closing null, which a view need not have.
  if (level == LogLevel::kWarning) std::fprintf(stderr, "%s\n", std::string(line).c_str());
}

bool openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

// The body of every log function: one line, formatted as by printf, to the host's log.
[[gnu::format(printf, 2, 0)]] void logFormatted(LogLevel level, const char* format, va_list arguments) {
  // Formatting uses up an argument list, so the length is measured on a copy and the original is
  // kept for the writing.
  va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);

  // A negative length means that formatting failed, and gives an empty line.
  std::string line(static_cast<size_t>(std::max(length, 0)), '\0');
  // The extra byte is for the closing null: "abc" has size 3 and takes 4.
  std::vsnprintf(line.data(), line.size() + 1, format, arguments);
  if (const Host* host = Host::find()) {
    host->log(level, kLogTag, line);
  } else {
    printWarnings(level, kLogTag, line);
  }
}

}  // namespace

Host::Host(Hooks hooks, DeviceLocale locale) : hooks_(std::move(hooks)), locale_(std::move(locale)) {
  // Filled in once here, so that the methods below can call both hooks without a check.
  if (!hooks_.log) hooks_.log = printWarnings;
  if (!hooks_.openUrl) hooks_.openUrl = openInBrowser;
}

void Host::log(LogLevel level, std::string_view tag, std::string_view line) const {
  hooks_.log(level, tag, line);
}

// The address is checked first, so the hook is not called for one that is refused.
bool Host::openUrl(const std::string& url) const { return isWebUrl(url) && hooks_.openUrl(url); }

bool Host::callMethod(std::string_view name) const {
  const auto method = hooks_.methods.find(name);
  if (method == hooks_.methods.end()) return false;
  method->second();
  return true;
}

void logWarning(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  logFormatted(LogLevel::kWarning, format, arguments);
  va_end(arguments);
}

void logInfo(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  logFormatted(LogLevel::kInfo, format, arguments);
  va_end(arguments);
}

void logDebug(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  logFormatted(LogLevel::kDebug, format, arguments);
  va_end(arguments);
}

}  // namespace platform
