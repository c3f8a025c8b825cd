#include "platform/graphics/image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/files/assets.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using namespace testing_support::pictures;

// GL blends premultiplied colour; what takes pixels outside GL, such as a window's icon, wants them as the
// file holds them.
TEST(Image, KeepsItsAlphaStraightOnlyWhenAsked) {
  const testing_support::TempFolder folder;
  folder.write("pane.png", pngOf({{{255, 0, 0, 128}, kOpaqueWhite}}));
  const Assets assets({folder.path()});
  const struct {
    Alpha alpha;
    std::vector<std::uint8_t> pixels;
  } kCases[] = {
      {Alpha::kPremultiplied, {128, 0, 0, 128, 255, 255, 255, 255}},
      {Alpha::kStraight, {255, 0, 0, 128, 255, 255, 255, 255}},
  };
  for (const auto& [alpha, pixels] : kCases) {
    const auto image = Image::load("pane.png", PixelFormat::kRgba8888, alpha);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, pixels);
  }
}

}  // namespace
}  // namespace platform
