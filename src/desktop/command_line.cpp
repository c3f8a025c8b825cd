#include "desktop/command_line.h"

#include <charconv>
#include <optional>
#include <string>

namespace scarecrow {
namespace {

constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
  int pixels = 0;
  const char* const end = text.data() + text.size();
  if (std::from_chars(text.data(), end, pixels).ptr != end || pixels < 1 || pixels > kLongestSide) return {};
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

  --frame WIDTHxHEIGHT  the screen of the phone to play on; 750x1334 unless given
  --help                print this text
  --version             print the version

The mouse is your finger, and Escape is the Back key.)";

CommandLine CommandLine::parse(std::span<const char* const> arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    if (argument == "--help") {
      line.request = Request::kHelp;
    } else if (argument == "--version") {
      line.request = Request::kVersion;
    } else if (argument == "--frame") {
      line.frame = parseFrame(++i < arguments.size() ? arguments[i] : "");
    } else {
      throw Error("unknown argument '" + argument + "' (try --help)");
    }
  }
  return line;
}

}  // namespace scarecrow
