#include "desktop/program.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/command_line.h"
#include "desktop/configuration.h"
#include "desktop/folders.h"
#include "desktop/window_class.h"
#include "platform/app/main_loop.h"
#include "screens/game_application.h"

namespace scarecrow {
namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kBadArgument = 2;

// Among the assets, so that it is found wherever they are. The desktop's own copies are installed apart.
constexpr const char* kWindowIcon = "icon.png";

// The console log is always shown: its warnings on stderr, the lines that only report on stdout. The debug
// console goes to stderr when SCARECROW_DEBUG_CONSOLE is set and not empty. Everything is held back until the
// window is open: a game that cannot start says only why.
class StartUpLog {
 public:
  void write(platform::LogLevel level, std::string_view line) {
    std::FILE* const stream = streamFor(level);
    if (stream == nullptr) return;
    if (holding_) {
      held_.emplace_back(stream, line);
    } else {
      print(stream, line);
    }
  }

  void release() {
    holding_ = false;
    for (const auto& [stream, line] : std::exchange(held_, {})) print(stream, line);
  }

 private:
  static bool showsDebugConsole() {
    const char* const value = std::getenv("SCARECROW_DEBUG_CONSOLE");
    return value != nullptr && *value != '\0';
  }

  std::FILE* streamFor(platform::LogLevel level) const {
    switch (level) {
      case platform::LogLevel::kWarning:
        return stderr;
      case platform::LogLevel::kInfo:
        return stdout;
      case platform::LogLevel::kDebug:
        return showsDebugConsole_ ? stderr : nullptr;
    }
    return nullptr;
  }

  static void print(std::FILE* stream, std::string_view line) {
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stream);
  }

  const bool showsDebugConsole_ = showsDebugConsole();
  bool holding_ = true;
  std::vector<std::pair<std::FILE*, std::string>> held_;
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
  // First, while the process has one thread: the engine's sound, workers and GL start others, which read the
  // environment as they please.
  nameWindowClass(kAppId);
  const BuildSettings settings = configuredSettings();
  StartUpLog log;
  platform::Engine engine({
      .assetFolders = {assetFolder()},
      .settingsFile = dataFolder() / "settings.db",
      .hooks = hooksFor(settings, log),
      .windowIcon = kWindowIcon,
  });
  const bool started = engine.start([&] { startGame(settings); }, "Scarecrow", frame);
  log.release();
  if (started) platform::MainLoop(engine).run();
}

// Help and the version are all that the program is asked for, so, as GNU programs do, an answer that does not
// reach the reader (on a full disk, or a closed output) fails instead of exiting well.
void answer(const std::string& text) {
  errno = 0;
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return;
  throw std::runtime_error(errno == 0 ? "write error" : std::string("write error: ") + std::strerror(errno));
}

void run(const CommandLine& line) {
  switch (line.request) {
    case CommandLine::Request::kHelp:
      answer(std::string(CommandLine::kUsage) + "\n");
      break;
    case CommandLine::Request::kVersion:
      answer(std::string("scarecrow ") + kVersion + "\n");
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
    return fail(error, kFailure);
  }
}

}  // namespace scarecrow
