/*
 * Turns the command line into one baking job and an exit status. The first argument picks the job,
 * the second names the output and the rest are its sources. A command that fits no job prints the
 * usage, an exception prints its message, and both end in failure.
 */
#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "baker/bitmap.h"
#include "baker/font.h"
#include "baker/icon.h"
#include "baker/image.h"
#include "baker/sheet.h"

namespace {

constexpr std::string_view kUsage = R"(usage: baker image STEM SVG
       baker sheet STEM SVG...
       baker font  STEM RECIPE INSTALLED_FONTS
       baker icon  PNG SVG SIDE
The first three write every tier, adding the tier's suffix and an extension to STEM. An icon is one
square PNG, SIDE pixels each way.
)";

// A whole number of pixels that a texture can hold, or 0.
int sideIn(const std::string& text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  // The digits must fill the text: "64" passes, while "64px" stops at the p and gives 0. A number
  // too big for an int sets the error.
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && side > 0 && side <= baker::kMaxTextureSide ? side : 0;
}

// Returns false, with nothing baked, when the kind is unknown or its sources do not fit it.
bool bake(std::string_view kind, const std::filesystem::path& stem,
          std::span<const std::filesystem::path> sources) {
  if (kind == "image" && sources.size() == 1) {
    baker::bakeImage(stem, sources[0]);
  } else if (kind == "sheet") {
    baker::bakeSheet(stem, sources);
  } else if (kind == "font" && sources.size() == 2) {
    baker::bakeFont(stem, sources[0], sources[1]);
  } else if (kind == "icon" && sources.size() == 2 && sideIn(sources[1].string()) > 0) {
    baker::bakeIcon(stem, sources[0], sideIn(sources[1].string()));
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Demands a kind, an output and at least one source, so a sheet is never asked for without
    // pictures.
    if (argc > 3 && bake(argv[1], argv[2], std::vector<std::filesystem::path>(argv + 3, argv + argc))) {
      return EXIT_SUCCESS;
    }
    std::cerr << kUsage;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
