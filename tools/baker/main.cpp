#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <span>
#include <string_view>
#include <vector>

#include "baker/font.h"
#include "baker/image.h"
#include "baker/sheet.h"

namespace {

constexpr std::string_view kUsage = R"(usage: baker image STEM SVG
       baker sheet STEM SVG...
       baker font  STEM RECIPE INSTALLED_FONTS
Each writes every tier, adding the tier's suffix and an extension to STEM.
)";

bool bake(std::string_view kind, const std::filesystem::path& stem,
          std::span<const std::filesystem::path> sources) {
  if (kind == "image" && sources.size() == 1) {
    baker::bakeImage(stem, sources[0]);
  } else if (kind == "sheet") {
    baker::bakeSheet(stem, sources);
  } else if (kind == "font" && sources.size() == 2) {
    baker::bakeFont(stem, sources[0], sources[1]);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc > 3 && bake(argv[1], argv[2], std::vector<std::filesystem::path>(argv + 3, argv + argc))) {
      return EXIT_SUCCESS;
    }
    std::cerr << kUsage;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return EXIT_FAILURE;
}
