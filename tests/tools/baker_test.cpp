/*
 * Runs the baking tools as separate programs on small sources and judges them by exit status,
 * printed output and the files they leave. The fixture gives each test its own temporary folder,
 * where write puts the sources and bake picks the tool that suits a source. BakedSheet then loads
 * one plist and the texture it names, so that frame numbers can be checked against real pixels.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

std::string svg(const std::string& size, const std::string& shapes = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + size + ">" + shapes + "</svg>";
}

// One tier of a baked sheet, read back.
class BakedSheet {
 public:
  // The texture is named by the value that follows its key, and is looked for beside the plist.
  // The fields must be filled in this order, since the pixel buffer is sized from the header that
  // the first libpng call reads.
  explicit BakedSheet(const fs::path& plist) {
    EXPECT_TRUE(list_.load_file(plist.c_str()));
    const std::string texture = list_.select_node("//key[.='texture']").node().next_sibling().child_value();
    png_.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_file(&png_, (plist.parent_path() / texture).c_str()));
    // Blue comes first in memory, so on a little-endian machine each pixel reads as 0xAARRGGBB.
    png_.format = PNG_FORMAT_BGRA;
    pixels_.resize(std::size_t{png_.width} * png_.height);
    EXPECT_TRUE(png_image_finish_read(&png_, nullptr, pixels_.data(), 0, nullptr));
  }

  double number(const std::string& frame, const std::string& key) const {
    // A plist puts each value right after its key. The path goes from the frame's key to the first
    // dict after it, then to the wanted key inside; the value is that key's next sibling. Anything
    // missing reads as -1.
    const std::string path = "//key[.='" + frame + "']/following-sibling::dict[1]/key[.='" + key + "']";
    return list_.select_node(path.c_str()).node().next_sibling().text().as_double(-1);
  }

  int pixels(const std::string& frame, const std::string& key) const {
    return static_cast<int>(number(frame, key));
  }

  std::uint32_t argb(int x, int y) const {
    return pixels_.at(static_cast<std::size_t>(y) * png_.width + static_cast<std::size_t>(x));
  }

 private:
  pugi::xml_document list_;
  png_image png_{};
  std::vector<std::uint32_t> pixels_;
};

class Baker : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // path afterwards. The spaces in the name end up in every path made from the folder.
    std::string pattern = fs::temp_directory_path() / "baker test XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern.data()));
    folder_ = pattern;
  }

  void TearDown() override { fs::remove_all(folder_); }

  fs::path write(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is in the file before a
    // tool is started on it.
    std::ofstream(folder_ / name) << text;
    return folder_ / name;
  }

  // The extension decides the tool: .svg makes a sheet, .xml a font, and anything else goes to the
  // sound script, which is found relative to this source file.
  Outcome bake(const fs::path& source) const {
    if (source.extension() == ".svg") return run({SCARECROW_BAKER, "sheet", folder_ / "out", source});
    if (source.extension() == ".xml") return run({SCARECROW_BAKER, "font", folder_ / "out", source, folder_});
    const fs::path script = fs::path(__FILE__).parent_path() / "../../tools/bake-sound";
    return run({script, folder_ / "out.mp3", source, "/dev/null"});
  }

  fs::path folder_;
};

// Each source is broken in its own way; in short-bar.abc, for one, the second bar holds two beats
// of four. The output must have the file's name directly before ": error: ", so a failure that
// blames another file does not pass.
TEST_F(Baker, ABrokenSourceStopsTheBakeAndIsNamed) {
  const struct {
    std::string file;
    std::string text;
  } kSources[] = {
      {"unclosed.svg", "<svg"},
      {"sizeless.svg", svg("")},
      {"huge.svg", svg("width='4000' height='10'")},
      {"unclosed.xml", "<fonts"},
      {"faceless.xml", "<fonts><font name='out' em='9' lineHeight='9' colour='FFFFFF'/></fonts>"},
      {"empty.abc", ""},
      {"short-bar.abc", "X:1\nM:4/4\nL:1/4\nK:G\nGABc|GA|GABc|GABc|\n"},
      {"misspelt.sox", "peak -9\nsynht 0.1 sine 440\n"},
      {"peakless.sox", "synth 0.1 sine 440\n"},
  };
  for (const auto& [file, text] : kSources) {
    const Outcome outcome = bake(write(file, text));
    EXPECT_FALSE(outcome.succeeded) << file;
    EXPECT_NE(outcome.output.find(file + ": error: "), std::string::npos) << outcome.output;
  }
}

TEST_F(Baker, ASheetThatOutgrowsATextureIsRefused) {
  // Either square fits a 2048 texture alone, and their joint area would fit too, but 1100 + 1100 =
  // 2200 is too long in both directions. Neither source is at fault, so the message must name the
  // output.
  const std::string big = svg("width='1100' height='1100'", "<rect width='1100' height='1100'/>");
  const Outcome outcome =
      run({SCARECROW_BAKER, "sheet", folder_ / "crowded", write("a.svg", big), write("b.svg", big)});
  EXPECT_FALSE(outcome.succeeded);
  EXPECT_NE(outcome.output.find("crowded"), std::string::npos) << outcome.output;
}

TEST_F(Baker, FramesKeepTheirSizeAndTheirOwnEdgesAtEveryTier) {
  // Neither side of the wall is a whole number of pixels at the lower tiers.
  const fs::path wall =
      write("wall.svg", svg("width='33' height='21'", "<rect width='33' height='21' fill='#F00'/>"));
  const fs::path pane =
      write("pane.svg", svg("width='64' height='64'",
                            "<rect x='16' y='32' width='24' height='16' fill='#00F' opacity='0.4'/>"));
  ASSERT_TRUE(run({SCARECROW_BAKER, "sheet", folder_ / "sheet", wall, pane}).succeeded);

  const struct {
    std::string suffix;
    double unitsPerPixel;
    // The width is rounded up: 33 / 2 = 16.5 gives 17, and 33 / 4 = 8.25 gives 9.
    int wallWidth;
  } kTiers[] = {{"", 1, 33}, {"-midres", 2, 17}, {"-lowres", 4, 9}};
  for (const auto& [suffix, unitsPerPixel, wallWidth] : kTiers) {
    SCOPED_TRACE("sheet" + suffix);
    const BakedSheet sheet(folder_ / ("sheet" + suffix + ".plist"));

    EXPECT_EQ(sheet.pixels("wall.png", "width"), wallWidth);
    EXPECT_EQ(sheet.number("wall.png", "sourceWidth"), 33);
    EXPECT_EQ(sheet.number("wall.png", "trimHeight"), 21);
    const int left = sheet.pixels("wall.png", "x");
    const int top = sheet.pixels("wall.png", "y");
    // Running from -1 up to and including the size takes in the repeated edge around the frame.
    // Opaque red is expected even there and in the last, partly covered column.
    for (int y = -1; y <= sheet.pixels("wall.png", "height"); ++y) {
      for (int x = -1; x <= wallWidth; ++x) ASSERT_EQ(sheet.argb(left + x, top + y), 0xFFFF0000);
    }

    // The pane is trimmed to one clear pixel all round, and its blue is not darkened by its alpha.
    EXPECT_EQ(sheet.number("pane.png", "trimLeft"), 16 - unitsPerPixel);
    EXPECT_EQ(sheet.number("pane.png", "trimTop"), 32 - unitsPerPixel);
    // Trim values are in source units, so one clear pixel on both sides adds 2 * unitsPerPixel: at
    // the lowest tier 24 + 8 = 32.
    EXPECT_EQ(sheet.number("pane.png", "trimWidth"), 24 + 2 * unitsPerPixel);
    // One step in from the corner passes the clear pixel. An opacity of 0.4 is 102 of 255, or
    // 0x66, while blue stays at 0xFF.
    EXPECT_EQ(sheet.argb(sheet.pixels("pane.png", "x") + 1, sheet.pixels("pane.png", "y") + 1), 0x660000FFu);
  }
}

TEST_F(Baker, AnIconIsOneSquareOfTheSideAskedAndNothingElse) {
  const fs::path square =
      write("square.svg", svg("width='10' height='10'", "<rect width='10' height='10' fill='#F00'/>"));
  const fs::path icon = folder_ / "icon.png";
  ASSERT_TRUE(run({SCARECROW_BAKER, "icon", icon, square, "24"}).succeeded);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&png, icon.c_str()));
  EXPECT_EQ(png.width, 24u);
  EXPECT_EQ(png.height, 24u);
  png.format = PNG_FORMAT_BGRA;
  std::vector<std::uint32_t> pixels(std::size_t{png.width} * png.height);
  ASSERT_TRUE(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));
  // All 576 pixels must be opaque red, which leaves no room for a border or a softened edge.
  EXPECT_EQ(std::ranges::count(pixels, 0xFFFF0000u), 24 * 24);

  const fs::path wide = write("wide.svg", svg("width='20' height='10'"));
  const Outcome notSquare = run({SCARECROW_BAKER, "icon", icon, wide, "24"});
  EXPECT_FALSE(notSquare.succeeded);
  EXPECT_NE(notSquare.output.find("wide.svg: error: "), std::string::npos) << notSquare.output;
  // A bad side is answered with the usage text, whether it has trailing characters, is out of
  // range or is empty.
  for (const char* side : {"24px", "0", "-24", "4096", ""}) {
    const Outcome outcome = run({SCARECROW_BAKER, "icon", icon, square, side});
    EXPECT_FALSE(outcome.succeeded) << side;
    EXPECT_NE(outcome.output.find("usage:"), std::string::npos) << side;
  }
}

}  // namespace
}  // namespace baker
