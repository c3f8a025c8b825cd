#include "platform/files/assets.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

struct AssetFiles : testing::Test {
  testing_support::TempFolder folder;
  Assets assets{{folder.path() / "first", folder.path() / "second"}};
};

TEST_F(AssetFiles, AreReadWholeFromTheFirstFolderThatHasThem) {
  folder.write("first/app assets/a.bin", "one\0\r\ntwo"s);
  folder.write("second/app assets/a.bin", "hidden");
  folder.write("second/empty.txt", "");

  EXPECT_EQ(assets.read("app assets/a.bin"), "one\0\r\ntwo"s);
  EXPECT_EQ(assets.read("empty.txt"), "");
  EXPECT_EQ(assets.fullPath("missing.txt"), folder.path() / "second/missing.txt");
}

TEST_F(AssetFiles, NothingButAFileInsideTheFoldersIsFound) {
  const std::string outside = folder.write("secret.txt", "secret");
  folder.write("second/fonts/a.fnt", "font");

  for (const std::string& path : {""s, "missing"s, "fonts"s, "../secret.txt"s, "fonts/../../secret.txt"s,
                                  outside, std::string(5000, 'x')}) {
    EXPECT_FALSE(assets.exists(path)) << path;
    EXPECT_EQ(assets.read(path), std::nullopt) << path;
    EXPECT_TRUE(assets.readPropertyList(path).empty()) << path;
  }
}

TEST_F(AssetFiles, NameTheirNeighbours) {
  EXPECT_EQ(Assets::beside("-midresfonts/big/a.fnt", "a.png"), "-midresfonts/big/a.png");
  EXPECT_EQ(Assets::beside("a.fnt", "a.png"), "a.png");
}

}  // namespace
}  // namespace platform
