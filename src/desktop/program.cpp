#include "desktop/program.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/configuration.h"
#include "desktop/folders.h"
#include "platform/app/main_loop.h"
#include "screens/game_application.h"

namespace scarecrow {
namespace {

constexpr int kSuccess = 0;
constexpr int kCannotStart = 1;
constexpr int kBadArgument = 2;

// Warnings go to stderr, but are held back until the window is open: a game that cannot start says only why.
class StartUpLog {
 public:
  void write(platform::LogLevel level, std::string_view line) {
    if (level != platform::LogLevel::kWarning) return;
    if (holding_) {
      held_.emplace_back(line);
    } else {
      print(line);
    }
  }

  void release() {
    holding_ = false;
    for (const std::string& line : std::exchange(held_, {})) print(line);
  }

 private:
  static void print(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }

  bool holding_ = true;
  std::vector<std::string> held_;
};

platform::Host::Hooks hooksFor(const BuildSettings& settings, StartUpLog& log) {
  platform::Host::Hooks hooks;
  hooks.log = [&log](platform::LogLevel level, std::string_view, std::string_view line) {
    log.write(level, line);
  };
  if (!settings.storeUrl.empty()) {
    hooks.methods["openStorePage"] = [url = settings.storeUrl] { platform::Host::get().openUrl(url); };
  }
  return hooks;
}

void play(platform::Size frame) {
  const BuildSettings settings = configuredSettings();
  StartUpLog log;
  platform::Engine engine({
      .assetFolders = {assetFolder()},
      .settingsFile = dataFolder() / "settings.db",
      .hooks = hooksFor(settings, log),
  });
  const bool started = engine.start([&] { startGame(settings); }, "Scarecrow", frame);
  log.release();
  if (started) platform::MainLoop(engine).run();
}

void run(const CommandLine& line) {
  switch (line.request) {
    case CommandLine::Request::kHelp:
      std::puts(CommandLine::kUsage);
      break;
    case CommandLine::Request::kVersion:
      std::printf("scarecrow %s\n", kVersion);
      break;
    case CommandLine::Request::kPlay:
      play(line.frame);
      break;
  }
}

int fail(const std::exception& error, int status) {
  std::fprintf(stderr, "scarecrow: %s\n", error.what());
  return status;
}

}  // namespace

int runProgram(std::span<const char* const> arguments) {
  try {
    run(CommandLine::parse(arguments));
    return kSuccess;
  } catch (const CommandLine::Error& error) {
    return fail(error, kBadArgument);
  } catch (const std::exception& error) {
    return fail(error, kCannotStart);
  }
}

}  // namespace scarecrow
