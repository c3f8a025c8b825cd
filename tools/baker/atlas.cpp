/*
 * Packs bitmaps into one texture by trying each width up to the limit and keeping the layout with
 * the least area. Cells are measured with a gutter around each bitmap, laid out by stb_rect_pack,
 * and then filled with padded copies. Cells, bitmaps and places share one index throughout.
 */
#include "baker/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "baker/bake_error.h"

namespace baker {
namespace {

constexpr int kGutter = 1;

struct Layout {
  std::vector<stbrp_rect> cells;
  int width = 0;
  int height = 0;

  int area() const { return width * height; }
};

std::vector<stbrp_rect> cellsFor(std::span<const Bitmap> bitmaps) {
  std::vector<stbrp_rect> cells;
  for (const Bitmap& bitmap : bitmaps) {
    const Rect padded = bitmap.bounds().grown(kGutter);
    stbrp_rect& cell = cells.emplace_back();
    cell.w = padded.width;
    cell.h = padded.height;
  }
  return cells;
}

// The cells are taken by value because packing writes positions into them, and each width must
// start afresh.
std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int maxWidth) {
  // With one node for each unit of width, stb_rect_pack need not round cell widths up.
  std::vector<stbrp_node> skyline(static_cast<std::size_t>(maxWidth));
  stbrp_context packer;
  stbrp_init_target(&packer, maxWidth, kMaxTextureSide, skyline.data(), maxWidth);
  // The library restores the input order after packing, so a cell still matches its bitmap by
  // index.
  if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;

  Layout layout{std::move(cells)};
  for (const stbrp_rect& cell : layout.cells) {
    layout.width = std::max(layout.width, cell.x + cell.w);
    layout.height = std::max(layout.height, cell.y + cell.h);
  }
  return layout;
}

// One attempt takes microseconds, so there is time to try every width.
std::optional<Layout> tightestLayout(const std::vector<stbrp_rect>& cells) {
  std::optional<Layout> best;
  for (int width = 1; width <= kMaxTextureSide; ++width) {
    std::optional<Layout> layout = layOut(cells, width);
    // On equal areas the narrower layout, found first, stays.
    if (layout && (!best || layout->area() < best->area())) best = std::move(layout);
  }
  return best;
}

}  // namespace

Atlas packAtlas(std::span<const Bitmap> bitmaps, const std::filesystem::path& file) {
  const std::optional<Layout> layout = tightestLayout(cellsFor(bitmaps));
  if (!layout) throw BakeError(file, "does not fit a texture " + std::to_string(kMaxTextureSide) + " square");

  Atlas atlas{Bitmap(layout->width, layout->height), {}};
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const stbrp_rect& cell = layout->cells[i];
    atlas.texture.paste(bitmaps[i].copy(bitmaps[i].bounds().grown(kGutter)), cell.x, cell.y);
    // The place leaves the gutter out: a 33 by 21 bitmap has a 35 by 23 cell, and in a cell at 0,
    // 0 its place starts at 1, 1.
    atlas.places.push_back(Rect{cell.x, cell.y, cell.w, cell.h}.grown(-kGutter));
  }
  return atlas;
}

}  // namespace baker
