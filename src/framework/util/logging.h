#pragma once

#include <string>

namespace scarecrow {

// A warning to the debug console, formatted as by printf, unless this process has logged the very same
// text before.
[[gnu::format(printf, 1, 2)]] void log_once(const char* format, ...);

// Appends the text to "log.txt" in the current directory, if that can be written.
void fileLog(const std::string& text);

}  // namespace scarecrow
