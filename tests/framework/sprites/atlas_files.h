#pragma once

#include <string>
#include <vector>

namespace scarecrow {

// A sprite sheet over one of the game's own textures, with a frame of 8 x 8 pixels for each name.
inline std::string atlasFile(const std::string& texture, const std::vector<std::string>& frames) {
  std::string text =
      "<plist version='1.0'><dict><key>texture</key><string>" + texture + "</string><key>frames</key><dict>";
  int x = 0;
  for (const std::string& frame : frames) {
    text += "<key>" + frame + "</key><dict><key>x</key><integer>" + std::to_string(x) +
            "</integer><key>y</key><integer>0</integer><key>width</key><integer>8</integer>"
            "<key>height</key><integer>8</integer></dict>";
    x += 8;
  }
  return text + "</dict></dict></plist>";
}

}  // namespace scarecrow
