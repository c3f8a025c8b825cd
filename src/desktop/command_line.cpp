#include "desktop/command_line.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace scarecrow {
namespace {

constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
  int pixels = 0;
  const char* const end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, pixels);
  if (error != std::errc() || last != end || pixels < 1 || pixels > kLongestSide) return {};
  return static_cast<float>(pixels);
}

platform::Size parseFrame(std::string_view text) {
  const std::size_t cut = text.find('x');
  const auto width = parseSide(text.substr(0, cut));
  const auto height = cut == std::string_view::npos ? std::nullopt : parseSide(text.substr(cut + 1));
  if (!width || !height) {
    throw CommandLine::Error("--frame takes WIDTHxHEIGHT, each from 1 to " + std::to_string(kLongestSide));
  }
  return {*width, *height};
}

}  // namespace

const char* const CommandLine::kUsage = R"(Usage: scarecrow [--frame WIDTHxHEIGHT] [--help] [--version]

Guess four hidden words, one letter at a time.

  --frame WIDTHxHEIGHT  the screen of the phone to play on, given once; 750x1334 unless given
  --help                print this text and exit, whatever else is given
  --version             print the version and exit, whatever else is given

The mouse is your finger, and Escape is the Back key.)";

// As GNU programs do, the first request for help or the version is answered whatever else the line holds.
CommandLine CommandLine::parse(std::span<const char* const> arguments) {
  for (const std::string_view argument : arguments) {
    if (argument == "--help") return {.request = Request::kHelp};
    if (argument == "--version") return {.request = Request::kVersion};
  }
  CommandLine line;
  bool frameGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    if (argument != "--frame") throw Error("unknown argument '" + argument + "' (try --help)");
    if (std::exchange(frameGiven, true)) throw Error("--frame is given more than once");
    line.frame = parseFrame(++i < arguments.size() ? arguments[i] : "");
  }
  return line;
}

}  // namespace scarecrow
