#pragma once

#include <span>
#include <stdexcept>

#include "platform/app/view.h"

namespace scarecrow {

struct CommandLine {
  enum class Request { kPlay, kHelp, kVersion };

  struct Error : std::runtime_error {
    using runtime_error::runtime_error;
  };

  // The arguments after the program's name, all options up to a "--", and none after it. Throws Error at the
  // first bad one, unless help or the version is asked for among the options.
  static CommandLine parse(std::span<const char* const> arguments);

  static const char* const kUsage;

  Request request = Request::kPlay;
  platform::Size frame = platform::View::kDefaultFrameSize;
};

}  // namespace scarecrow
