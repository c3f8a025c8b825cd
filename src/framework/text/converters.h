#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/graphics/blend.h"

// The text forms of values in scene files and settings. A reader never fails: what it cannot read is zero,
// false or white, and a number out of range stops at the limit.
namespace scarecrow {

int strToInt(const std::string& text);
float strToFloat(const std::string& text);
bool strToBool(const std::string& text);

// "100x200", after any of the prefixes that measure from the design area, such as "righttop:-50x-50".
platform::Vec2 strToPoint(const std::string& text);
platform::Size strToSize(const std::string& text);
// "0x0,600x800"
platform::Rect strToRect(const std::string& text);
// "1x2x3". The last number given stands for those that are missing.
platform::Vec3 strToVec3(const std::string& text);
// "FF8000"
platform::Color strToColor3B(const std::string& text);
platform::Blend strToBlendFunc(const std::string& text);

std::string boolToStr(bool value);
std::string intToStr(int value);
// With no decimals, with two, and with six.
std::string doubleToStr(double value);
std::string floatToStr(float value);
std::string floatToStr2(float value);
std::string pointToStr(platform::Vec2 point);
std::string sizeToStr(platform::Size size);
std::string rectToStr(const platform::Rect& rect);
// Empty for a pair of factors that has no name.
std::string blendFuncToStr(platform::Blend blend);

// Appends the pieces of `text` to a list or a vector. Empty pieces count, except after a final delimiter.
template <class Texts>
void split(Texts& pieces, std::string_view text, char delimiter) {
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(delimiter));
    pieces.emplace_back(piece);
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
}

// "", "-midres" or "-lowres". It stands between the name and the extension of images, sheets and fonts.
std::string getResolutionSuffix();
void setResolutionSuffix(std::string suffix);

}  // namespace scarecrow
