/*
 * Reads values such as numbers, points, colours and blends from text, and writes values back as
 * text. Readers of composite values cut the text up and hand the pieces to strToPoint or
 * strToFloat, so zero fallbacks and limits are settled there. Point prefixes are resolved against
 * the design area, which is taken from the view once and then kept. One table of blend names
 * serves both directions.
 */
#include "framework/text/converters.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/app/view.h"
#include "platform/core/numbers.h"
#include "platform/core/process_state.h"
#include "platform/host/host.h"

namespace scarecrow {
namespace {

using platform::ProcessState;
using platform::Vec2;

constexpr double kLargest = std::numeric_limits<float>::max();

// A prefix either moves the origin, to a place given in fractions of the design area, or scales by that area.
struct PointPrefix {
  std::string_view text;
  Vec2 origin;
  bool scales = false;
};

// Each text ends in its colon, so no prefix is the beginning of another and their order does not
// matter.
constexpr PointPrefix kPointPrefixes[] = {
    {"frame:", {0, 0}, true},   {"right:", {1, 0}},      {"top:", {0, 1}},         {"righttop:", {1, 1}},
    {"halfbottom:", {0.5f, 0}}, {"halftop:", {0.5f, 1}}, {"lefthalf:", {0, 0.5f}}, {"righthalf:", {1, 0.5f}},
};

constexpr std::pair<std::string_view, platform::Blend> kBlendNames[] = {
    {"additive", platform::kAdditiveBlend},
    {"disable", platform::kNoBlend},
    {"alphapremultiplied", platform::kPremultipliedBlend},
    {"alphanonpremultiplied", platform::kStraightBlend},
};

std::string resolutionSuffix;
const ProcessState resolutionSuffixForgotten{[] { resolutionSuffix.clear(); }};

std::optional<Vec2> designExtentRead;
const ProcessState designExtentForgotten{[] { designExtentRead.reset(); }};

// Read at the first point of the process, whatever its text, and kept; with no view yet, nothing is read.
Vec2 designExtent() {
  // Without a view the extent is zero for this call only: prefixes move nothing and "frame:"
  // scales to zero, and the next call tries again.
  if (!designExtentRead && platform::View::find() != nullptr)
    designExtentRead = platform::View::get().designSize().extent();
  return designExtentRead.value_or(Vec2{0, 0});
}

const PointPrefix* takePrefix(std::string_view& text) {
  for (const PointPrefix& prefix : kPointPrefixes) {
    if (!text.starts_with(prefix.text)) continue;
    text.remove_prefix(prefix.text.size());
    return &prefix;
  }
  return nullptr;
}

Vec2 plainPoint(const std::string& text) {
  const std::size_t cut = text.find('x');
  if (cut == std::string::npos) return {0, 0};
  return {strToFloat(text.substr(0, cut)), strToFloat(text.substr(cut + 1))};
}

std::string withDecimals(double value, int decimals) {
  // Room for the largest double: 309 digits, a sign, a point, up to 12 decimals and the terminator
  // make 324.
  char text[std::numeric_limits<double>::max_exponent10 + 16];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

int strToInt(const std::string& text) {
  // Reading stops at the first character that does not fit, so "12ab" gives 12 and "ab" gives 0. A
  // double holds every int exactly, so precision is lost only on values that are out of range
  // anyway.
  return platform::saturate<int>(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

float strToFloat(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  // strtod also accepts "nan" and "inf". NaN is caught first, since clamp would let it through,
  // while infinities stop at the limit.
  return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

bool strToBool(const std::string& text) {
  return text == "yes" || text == "Yes" || text == "true" || text == "True";
}

// Prefixes are taken from the left, each moving the origin or scaling the unit. In a 600x800
// design area "righttop:-50x-50" gives 550x750, and "frame:0.5x0.25" gives 300x200.
Vec2 strToPoint(const std::string& text) {
  // In doubles, with a unit that stays finite, so that a long chain of prefixes stops at the limits.
  const glm::dvec2 extent = designExtent();
  glm::dvec2 origin{0, 0};
  glm::dvec2 unit{1, 1};
  std::string_view rest = text;
  while (const PointPrefix* const prefix = takePrefix(rest)) {
    origin += unit * glm::dvec2(prefix->origin) * extent;
    // The limit keeps the unit finite, because infinity times a zero coordinate would be NaN,
    // which the final clamp would not remove.
    if (prefix->scales) unit = glm::min(unit * extent, kLargest);
  }
  // NOLINTNEXTLINE(modernize-return-braced-init-list): the narrowing from doubles is meant to show.
  return Vec2(glm::clamp(origin + unit * glm::dvec2(plainPoint(std::string(rest))), -kLargest, kLargest));
}

platform::Size strToSize(const std::string& text) { return platform::Size::of(strToPoint(text)); }

platform::Rect strToRect(const std::string& text) {
  std::vector<std::string> pieces;
  split(pieces, text, ',');
  // Pads or cuts the list to two pieces, so that both reads below are valid: a missing size
  // becomes zero, and further pieces are ignored.
  pieces.resize(2);
  return {strToPoint(pieces[0]), strToSize(pieces[1])};
}

platform::Vec3 strToVec3(const std::string& text) {
  const std::size_t cut = text.find('x');
  if (cut == std::string::npos) return platform::Vec3(strToFloat(text));
  const std::string rest = text.substr(cut + 1);
  // One remaining number fills both y and z, so "1x2" gives 1, 2, 2, while "1x2x3" gives 1, 2, 3.
  const Vec2 yz = rest.find('x') == std::string::npos ? Vec2(strToFloat(rest)) : plainPoint(rest);
  return {strToFloat(text.substr(0, cut)), yz};
}

platform::Color strToColor3B(const std::string& text) {
  return platform::Color::fromHex(text).value_or(platform::kWhite);
}

platform::Blend strToBlendFunc(const std::string& text) {
  for (const auto& [name, blend] : kBlendNames) {
    if (name == text) return blend;
  }
  platform::logWarning("Warning: strToBlendFunc not know blending by string [%s]", text.c_str());
  return platform::kNoBlend;
}

std::string boolToStr(bool value) { return value ? "yes" : "no"; }
std::string intToStr(int value) { return std::to_string(value); }
std::string doubleToStr(double value) { return withDecimals(value, 0); }
std::string floatToStr(float value) { return withDecimals(value, 2); }
std::string floatToStr2(float value) { return withDecimals(value, 6); }
// Two decimals are kept, so a point read back may differ: 0.333 returns as 0.33.
std::string pointToStr(Vec2 point) { return floatToStr(point.x) + "x" + floatToStr(point.y); }
std::string sizeToStr(platform::Size size) { return pointToStr(size.extent()); }
std::string rectToStr(const platform::Rect& rect) {
  return pointToStr(rect.origin) + "," + sizeToStr(rect.size);
}

std::string blendFuncToStr(platform::Blend blend) {
  for (const auto& [name, named] : kBlendNames) {
    if (named == blend) return std::string(name);
  }
  return {};
}

std::string getResolutionSuffix() { return resolutionSuffix; }
void setResolutionSuffix(std::string suffix) { resolutionSuffix = std::move(suffix); }

}  // namespace scarecrow
