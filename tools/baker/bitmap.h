#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace baker {

// The largest texture that every phone can be trusted to load.
inline constexpr int kMaxTextureSide = 2048;

// Straight alpha, in the byte order of a PNG.
struct Pixel {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;
};

// In pixels, from the top left.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  Rect grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

// A picture in memory, transparent until it is drawn on.
class Bitmap {
 public:
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
  const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }

  // The area around all that is visible, with as much of the margin as the bitmap has. Never empty.
  Rect visibleArea(int margin) const;

  // Wherever the area reaches past an edge, the pixels of that edge are repeated.
  Bitmap copy(const Rect& area) const;

  void paste(const Bitmap& other, int left, int top);
  void savePng(const std::filesystem::path& file) const;

 private:
  std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace baker
