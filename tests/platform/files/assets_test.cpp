/*
 * Checks how assets are looked up in an ordered list of folders, read whole, and refused when they
 * lie outside those folders or are too large. Both asset folders sit in one temporary folder, so a
 * file beside them is real but out of bounds.
 */
#include "platform/files/assets.h"

#include <gmock/gmock.h>

#include "support/logging_host.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

struct AssetFiles : testing::Test {
  testing_support::LoggingHost device;
  testing_support::TempFolder folder;
  Assets assets{{folder.path() / "first", folder.path() / "second"}};
};

TEST_F(AssetFiles, AreReadWholeFromTheFirstFolderThatHasThem) {
  // The s suffix keeps the bytes after the zero, where a string made from a plain literal would
  // end.
  folder.write("first/app assets/a.bin", "one\0\r\ntwo"s);
  folder.write("second/app assets/a.bin", "hidden");
  folder.write("second/empty.txt", "");

  EXPECT_EQ(assets.read("app assets/a.bin"), "one\0\r\ntwo"s);
  EXPECT_EQ(assets.read("empty.txt"), "");
  // A path found nowhere resolves into the last folder.
  EXPECT_EQ(assets.fullPath("missing.txt"), folder.path() / "second/missing.txt");
}

TEST_F(AssetFiles, NothingButAFileInsideTheFoldersIsFound) {
  const std::string outside = folder.write("secret.txt", "secret");
  folder.write("second/fonts/a.fnt", "font");

  // The climbing paths and the absolute one lead to a file that exists, so it is its place that
  // rules it out. The fonts path is a folder, and 5000 characters are more than a file name may
  // have.
  for (const std::string& path : {""s, "missing"s, "fonts"s, "../secret.txt"s, "fonts/../../secret.txt"s,
                                  outside, std::string(5000, 'x')}) {
    EXPECT_FALSE(assets.exists(path)) << path;
    EXPECT_EQ(assets.read(path), std::nullopt) << path;
    EXPECT_TRUE(assets.readPropertyList(path).empty()) << path;
  }
}

// Sparse files: their size costs no disk.
TEST_F(AssetFiles, AFileLargerThanAnyAssetIsNamedAndReadAsMissing) {
  const auto sized = [&](const char* name, std::uintmax_t size) {
    std::filesystem::resize_file(folder.write(name, ""), size);
    return folder.path() / name;
  };
  // The limit itself is still allowed; one byte more is too large.
  sized("second/largest.bin", Assets::kLargestFile);
  const auto tooLarge = sized("second/too-large.bin", Assets::kLargestFile + 1);
  const auto huge = sized("second/huge.plist", std::uintmax_t{40} << 30);

  EXPECT_EQ(assets.read("largest.bin")->size(), Assets::kLargestFile);
  EXPECT_FALSE(assets.isTooLarge("largest.bin"));
  EXPECT_TRUE(device.warnings.empty());

  EXPECT_TRUE(assets.exists("too-large.bin"));
  EXPECT_TRUE(assets.isTooLarge("too-large.bin"));
  EXPECT_FALSE(assets.read("too-large.bin").has_value());
  EXPECT_TRUE(assets.readPropertyList("huge.plist").empty());
  // Reading the file again adds no warning: the list below has one for each file.
  EXPECT_FALSE(assets.read("too-large.bin").has_value());
  EXPECT_THAT(device.warnings, testing::ElementsAre(testing::HasSubstr(tooLarge.string() + " is too large"),
                                                    testing::HasSubstr(huge.string() + " is too large")));
  EXPECT_FALSE(assets.isTooLarge("missing.bin"));
}

TEST_F(AssetFiles, NameTheirNeighbours) {
  // The folder of the first path is kept and its file name swapped.
  EXPECT_EQ(Assets::beside("-midresfonts/big/a.fnt", "a.png"), "-midresfonts/big/a.png");
  EXPECT_EQ(Assets::beside("a.fnt", "a.png"), "a.png");
}

}  // namespace
}  // namespace platform
