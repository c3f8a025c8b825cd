// The desktop host. It stands in for the phone: it starts the game, gives it a window and a place for its
// settings, and knows the way to the store.

#include <cstdio>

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

platform::Host::Hooks hooksFor(const BuildSettings& settings) {
  platform::Host::Hooks hooks;
  if (!settings.storeUrl.empty()) {
    hooks.methods["openStorePage"] = [url = settings.storeUrl] { platform::Host::get().openUrl(url); };
  }
  return hooks;
}

void play(platform::Size frame) {
  const BuildSettings settings = configuredSettings();
  platform::Engine engine({
      .assetFolders = {assetFolder()},
      .settingsFile = dataFolder() / "settings.db",
      .hooks = hooksFor(settings),
  });
  if (engine.start([&] { startGame(settings); }, "Scarecrow", frame)) platform::MainLoop(engine).run();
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
}  // namespace scarecrow

int main(int argc, char** argv) {
  using namespace scarecrow;
  try {
    run(CommandLine::parse({argv + 1, argv + argc}));
    return kSuccess;
  } catch (const CommandLine::Error& error) {
    return fail(error, kBadArgument);
  } catch (const std::exception& error) {
    return fail(error, kCannotStart);
  }
}
