/*
 * Splits the text between an action's brackets into arguments, and turns single arguments into
 * numbers, drawing at random where a range is written.
 */
#include "framework/loader/action_arguments.h"

#include <optional>

#include "framework/text/converters.h"
#include "framework/util/plane_geometry.h"
#include "platform/core/numbers.h"

namespace scarecrow {
namespace {

struct Range {
  float low;
  float high;

  // A fraction of 0.5 in 1..3 gives 2. The ends may also be written in descending order.
  float draw() const { return low + (high - low) * randomFraction(); }
};

std::optional<Range> rangeIn(const std::string& text) {
  constexpr std::string_view kDots = "..";
  const std::size_t dots = text.find(kDots);
  if (dots == std::string::npos) return std::nullopt;
  return Range{strToFloat(text.substr(0, dots)), strToFloat(text.substr(dots + kDots.size()))};
}

}  // namespace

// "MoveBy[1,2,3],Show[]" gives two arguments, as the inner commas lie at depth 1. An empty text
// gives one empty argument.
std::vector<std::string> splitActionArguments(const std::string& text) {
  std::vector<std::string> arguments(1);
  int depth = 0;
  for (const char c : text) {
    depth += (c == '[') - (c == ']');
    if (c == ',' && depth == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += c;
    }
  }
  return arguments;
}

// The index is not checked, so the caller must know that the argument exists. Each call on a range
// draws anew.
float parseActionFloat(const std::vector<std::string>& arguments, std::size_t index) {
  const auto range = rangeIn(arguments[index]);
  return range ? range->draw() : strToFloat(arguments[index]);
}

int parseActionInt(const std::vector<std::string>& arguments, std::size_t index) {
  const auto range = rangeIn(arguments[index]);
  if (!range) return strToInt(arguments[index]);
  // The ends lose their fractions before the draw, so "1.9..3.9" draws between 1 and 3.
  return platform::saturate<int>(Range{std::trunc(range->low), std::trunc(range->high)}.draw());
}

}  // namespace scarecrow
