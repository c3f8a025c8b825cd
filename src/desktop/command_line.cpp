#include "desktop/command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace scarecrow {
namespace {

constexpr int kLongestSide = 8192;
constexpr std::string_view kEndOfOptions = "--";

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

// A long option and the value joined to it by "=", as in --frame=640x960; none when it has no "=".
struct Option {
  std::string_view name;
  std::optional<std::string_view> value;
};

Option split(std::string_view argument) {
  const std::size_t equals = argument.find('=');
  if (!argument.starts_with("--") || equals == std::string_view::npos) return {argument, std::nullopt};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// The value of the option at i: joined to it, or else the next argument, which it then takes.
std::string_view valueOf(const Option& option, std::span<const char* const> options, std::size_t& i) {
  if (option.value) return *option.value;
  return ++i < options.size() ? options[i] : "";
}

CommandLine readOptions(std::span<const char* const> options) {
  CommandLine line;
  bool frameGiven = false;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Option option = split(options[i]);
    if (option.name != "--frame") {
      throw CommandLine::Error("unknown argument '" + std::string(options[i]) + "' (try --help)");
    }
    if (std::exchange(frameGiven, true)) throw CommandLine::Error("--frame is given more than once");
    line.frame = parseFrame(valueOf(option, options, i));
  }
  return line;
}

// What follows the "--" that ends the options. The game takes no other arguments.
void refuseOperands(std::span<const char* const> operands) {
  if (operands.empty()) return;
  throw CommandLine::Error("unexpected argument '" + std::string(operands.front()) +
                           "' after -- (the game takes none)");
}

}  // namespace

const char* const CommandLine::kUsage = R"(Usage: scarecrow [--frame WIDTHxHEIGHT] [--help] [--version]

Guess four hidden words, one letter at a time.

  --frame WIDTHxHEIGHT  the screen of the phone to play on, given once;
                        750x1334 unless given
  --help                print this text and exit, whatever else is given
  --version             print the version and exit, whatever else is given

The mouse is your finger, and Escape is the Back key.)";

// As GNU programs do, "--" ends the options, and the first request for help or the version among them is
// answered whatever else the line holds.
CommandLine CommandLine::parse(std::span<const char* const> arguments) {
  const auto end =
      std::ranges::find_if(arguments, [](std::string_view argument) { return argument == kEndOfOptions; });
  const std::span<const char* const> options(arguments.begin(), end);
  for (const std::string_view option : options) {
    if (option == "--help") return {.request = Request::kHelp};
    if (option == "--version") return {.request = Request::kVersion};
  }
  CommandLine line = readOptions(options);
  refuseOperands({end == arguments.end() ? end : std::next(end), arguments.end()});
  return line;
}

}  // namespace scarecrow
