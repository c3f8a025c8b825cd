#include "platform/files/property_list.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PropertyList, ReadsTextsNumbersFlagsAndDictionaries) {
  const PropertyList list = PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
    <!DOCTYPE plist>
    <plist version="1.0"><dict>
      <key>Food</key> <!-- a note --> <string>Pão &amp; café</string>
      <key>gap</key> <string> </string>
      <key>skipped</key> <array><string>a</string></array>
      <key>count</key> <integer> +12 </integer>
      <key>huge</key> <real>1e999</real>
      <key>odd</key> <real>nan</real>
      <key>frame</key> <dict>
        <key>rotated</key> <true/> <key>trimmed</key> <false/> <key>angle</key> <real>-2.5</real>
      </dict>
      <key>dangling</key>
    </dict></plist>)");

  EXPECT_EQ(list.text("Food"), "Pão & café");
  EXPECT_EQ(list.text("gap"), " ");
  EXPECT_EQ(list.number("count"), 12);
  for (const char* key : {"Food", "skipped", "huge", "odd", "dangling", "absent"}) {
    EXPECT_EQ(list.number(key, 7), 7) << key;
  }
  const PropertyList& frame = list.dictionary("frame");
  EXPECT_TRUE(frame.flag("rotated"));
  EXPECT_FALSE(frame.flag("trimmed"));
  EXPECT_EQ(frame.number("angle"), -2.5f);
  EXPECT_TRUE(list.dictionary("absent").empty());
}

TEST(PropertyList, ADamagedTextIsEmpty) {
  for (const char* text : {"", "\xFF\xFE garbage", "<plist><dict><key>a</key><string>b</string>",
                           "<plist><array/></plist>", "<other><key>a</key><string>b</string></other>"}) {
    EXPECT_TRUE(PropertyList::parse(text).empty()) << text;
  }
}

TEST(PropertyList, EndlessNestingDoesNotExhaustTheStack) {
  constexpr int kDepth = 100'000;
  std::string text = "<plist><dict>";
  for (int level = 0; level < kDepth; ++level) text += "<key>a</key><dict>";
  for (int level = 0; level <= kDepth; ++level) text += "</dict>";
  EXPECT_FALSE(PropertyList::parse(text + "</plist>").empty());
}

}  // namespace
}  // namespace platform
