#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/assets.h"
#include "platform/graphics/image.h"

// The icon as a desktop finds it: one PNG for each size that desktops look for, each of which can be made
// out at that size on a dark panel and on a light one.
namespace scarecrow {
namespace {

namespace fs = std::filesystem;

const fs::path kIcons = SCARECROW_ICONS_DIR;
const fs::path kAssets = SCARECROW_ASSETS_DIR;
constexpr int kWindowIconSide = 128;

// At least this share of the square is at least half opaque: the icon is no speck in its place.
constexpr double kLeastCoverage = 0.75;
// The least contrast ratio at which a shape is made out against its background, as for a control on a screen.
constexpr double kSeenContrast = 3.0;
// The share of the icon's edge that must be made out on each panel. A pixel of the edge is made out where it,
// or a pixel of the icon within a sixteenth of the side from it, stands out from the panel: a dark outline
// may vanish on a dark panel, as long as what it rings does not.
constexpr double kLeastEdgeSeen = 0.95;
// The sizes that are drawn one pixel to a unit, since the full drawing scaled that far down blurs, and the
// most colours that such a drawing holds: a palette, where a scaled one has hundreds of blends.
constexpr std::array kDrawnSides = {16, 32, 48};
constexpr std::size_t kMostDrawnColours = 32;

struct Rgb {
  double red, green, blue;
};

struct Panel {
  const char* name;
  Rgb colour;
};
constexpr std::array kPanels = {Panel{"dark", {0x20, 0x20, 0x20}}, Panel{"light", {0xF0, 0xF0, 0xF0}}};

// As a window manager shows it: straight RGBA, rows from the top.
struct Icon {
  platform::Image image;

  int side() const { return image.width; }
  bool isOpaque(int x, int y) const {
    return x >= 0 && y >= 0 && x < side() && y < side() && channel(x, y, 3) >= 128;
  }
  std::uint8_t channel(int x, int y, int channel) const {
    const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(side());
    return image.pixels[(row + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(channel)];
  }
  Rgb over(const Rgb& panel, int x, int y) const {
    const double alpha = channel(x, y, 3) / 255.0;
    const auto mix = [&](int index, double under) {
      return channel(x, y, index) * alpha + under * (1 - alpha);
    };
    return {mix(0, panel.red), mix(1, panel.green), mix(2, panel.blue)};
  }
};

// Only a square file with an alpha channel is read; anything else is nothing. Needs the assets service.
std::optional<Icon> readIcon(const std::string& asset) {
  auto image = platform::Image::load(asset, platform::PixelFormat::kAutomatic, platform::Alpha::kStraight);
  if (!image || !image->hasAlpha || image->width != image->height) return std::nullopt;
  return Icon{std::move(*image)};
}

double luminance(const Rgb& colour) {
  const auto linear = [](double channel) {
    channel /= 255;
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(const Rgb& one, const Rgb& other) {
  const double first = luminance(one);
  const double second = luminance(other);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double coverage(const Icon& icon) {
  int opaque = 0;
  for (int y = 0; y < icon.side(); ++y) {
    for (int x = 0; x < icon.side(); ++x) opaque += icon.isOpaque(x, y) ? 1 : 0;
  }
  return static_cast<double>(opaque) / (icon.side() * icon.side());
}

bool standsOutNear(const Icon& icon, const Rgb& panel, int x, int y) {
  const int reach = std::max(1, icon.side() / 16);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (icon.isOpaque(x + dx, y + dy) &&
          contrast(icon.over(panel, x + dx, y + dy), panel) >= kSeenContrast) {
        return true;
      }
    }
  }
  return false;
}

int partlyClearPixels(const Icon& icon) {
  int partly = 0;
  for (int y = 0; y < icon.side(); ++y) {
    for (int x = 0; x < icon.side(); ++x) {
      const std::uint8_t alpha = icon.channel(x, y, 3);
      partly += alpha != 0 && alpha != 255 ? 1 : 0;
    }
  }
  return partly;
}

std::size_t colours(const Icon& icon) {
  std::set<std::uint32_t> seen;
  for (int y = 0; y < icon.side(); ++y) {
    for (int x = 0; x < icon.side(); ++x) {
      std::uint32_t colour = 0;
      for (int index = 0; index < 4; ++index) colour = colour << 8 | icon.channel(x, y, index);
      seen.insert(colour);
    }
  }
  return seen.size();
}

// The share of the opaque pixels next to a clear one, or to the border, that are made out on the panel.
double edgeSeen(const Icon& icon, const Rgb& panel) {
  int edge = 0;
  int seen = 0;
  for (int y = 0; y < icon.side(); ++y) {
    for (int x = 0; x < icon.side(); ++x) {
      const bool onEdge = icon.isOpaque(x, y) && (!icon.isOpaque(x - 1, y) || !icon.isOpaque(x + 1, y) ||
                                                  !icon.isOpaque(x, y - 1) || !icon.isOpaque(x, y + 1));
      if (!onEdge) continue;
      ++edge;
      seen += standsOutNear(icon, panel, x, y) ? 1 : 0;
    }
  }
  return edge > 0 ? static_cast<double>(seen) / edge : 0;
}

// Named from the icon theme's folder.
std::string iconFile(int side) {
  const std::string size = std::to_string(side) + "x" + std::to_string(side);
  return size + "/apps/" SCARECROW_APP_ID ".png";
}

class BakedIcon : public testing::Test {
  platform::Assets assets_{{kIcons, kAssets}};
};

TEST_F(BakedIcon, EverySizeIsASquareThatCanBeMadeOutOnADarkAndALightPanel) {
  for (const int side : {16, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(iconFile(side));
    const std::optional<Icon> icon = readIcon(iconFile(side));
    ASSERT_TRUE(icon) << "is no square PNG with an alpha channel";
    EXPECT_EQ(icon->side(), side);
    EXPECT_GE(coverage(*icon), kLeastCoverage);
    for (const Panel& panel : kPanels) EXPECT_GE(edgeSeen(*icon, panel.colour), kLeastEdgeSeen) << panel.name;
  }
  EXPECT_TRUE(fs::is_regular_file(kIcons / "scalable/apps" / (SCARECROW_APP_ID ".svg")));
}

TEST_F(BakedIcon, TheSmallSizesAreDrawnToThePixelRatherThanScaledDown) {
  for (const int side : kDrawnSides) {
    SCOPED_TRACE(iconFile(side));
    const std::optional<Icon> icon = readIcon(iconFile(side));
    ASSERT_TRUE(icon);
    EXPECT_EQ(partlyClearPixels(*icon), 0);
    EXPECT_LE(colours(*icon), kMostDrawnColours);
  }
}

TEST_F(BakedIcon, TheWindowShowsTheDesktopsIcon) {
  const std::optional<Icon> window = readIcon("icon.png");
  const std::optional<Icon> desktop = readIcon(iconFile(kWindowIconSide));
  ASSERT_TRUE(window && desktop);
  EXPECT_EQ(window->image.pixels, desktop->image.pixels);
}

}  // namespace
}  // namespace scarecrow
