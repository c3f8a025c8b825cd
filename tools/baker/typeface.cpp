/*
 * Measures and draws the characters of one font file, with FreeType for outlines and metrics and
 * stb_truetype for kerning. Both read the same bytes in memory. Glyphs are loaded in unscaled font
 * units, and each method converts to pixels itself, so the metrics keep their fractions. All glyph
 * access goes through load, which refuses characters that the font lacks.
 */
#include "baker/typeface.h"

#include <freetype/ftoutln.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "baker/bake_error.h"

namespace baker {
namespace {

constexpr int kGlyphMargin = 1;

// FreeType counts outlines in 64ths of a pixel, and factors in 16.16 fixed point.
constexpr double kSubpixels = 64;
constexpr double kFixedOne = 0x10000;

std::vector<unsigned char> readBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw BakeError(file, "cannot be read");
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Pads to four digits at least: "A" gives U+0041.
std::string codePointName(char32_t character) {
  std::ostringstream name;
  name << "U+" << std::hex << std::uppercase << std::setfill('0') << std::setw(4) << std::uint32_t{character};
  return name.str();
}

Bitmap painted(const FT_Bitmap& coverage, Pixel colour) {
  const int width = static_cast<int>(coverage.width);
  const int height = static_cast<int>(coverage.rows);
  Bitmap bitmap(width + 2 * kGlyphMargin, height + 2 * kGlyphMargin);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Coverage becomes the alpha, while the colour stays unmultiplied. Rows are a pitch apart,
      // which may differ from the width.
      colour.alpha = coverage.buffer[y * coverage.pitch + x];
      if (colour.alpha != 0) bitmap.at(x + kGlyphMargin, y + kGlyphMargin) = colour;
    }
  }
  return bitmap;
}

}  // namespace

Typeface::Typeface(std::filesystem::path file, double em, double embolden)
    : file_(std::move(file)), bytes_(readBytes(file_)), embolden_(embolden) {
  FT_Library library = nullptr;
  check(FT_Init_FreeType(&library));
  library_.reset(library);

  FT_Face face = nullptr;
  // FreeType does not copy the bytes, so they must outlive the face. The order of the members sees
  // to that: they are destroyed in reverse, the face first, then the library, then the bytes.
  check(FT_New_Memory_Face(library, bytes_.data(), std::ssize(bytes_), 0, &face));
  face_.reset(face);

  if (!stbtt_InitFont(&pairs_, bytes_.data(), 0)) throw BakeError(file_, "is not an OpenType font");
  pixelsPerUnit_ = em / face_->units_per_EM;
}

double Typeface::capitalHeight() const {
  return static_cast<double>(load(U'H')->metrics.horiBearingY) * pixelsPerUnit_ + embolden_;
}

// Emboldening thickens the glyph, so the pen has to move that much further as well.
double Typeface::advance(char32_t character) const {
  return static_cast<double>(load(character)->metrics.horiAdvance) * pixelsPerUnit_ + embolden_;
}

// Usually negative, drawing the pair together. Emboldening is left out because the advance already
// counts it.
double Typeface::kerning(char32_t first, char32_t second) const {
  const int units = stbtt_GetCodepointKernAdvance(&pairs_, static_cast<int>(first), static_cast<int>(second));
  return units * pixelsPerUnit_;
}

Glyph Typeface::draw(char32_t character, Pixel colour) const {
  FT_GlyphSlot slot = load(character);
  // With an em of 32 pixels and 2048 units, a unit is 1/64 of a pixel, so the factor is 65536, or
  // 1.0 in fixed point.
  const FT_Fixed factor = std::lround(pixelsPerUnit_ * kSubpixels * kFixedOne);
  const FT_Matrix toPixels{factor, 0, 0, factor};
  // Changes the slot's outline in place, which is why each draw starts from a fresh load.
  // Emboldening comes after, as its strength is in pixels.
  FT_Outline_Transform(&slot->outline, &toPixels);
  check(FT_Outline_Embolden(&slot->outline, std::lround(embolden_ * kSubpixels)));
  check(FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL));
  // The margin moves the bitmap's corner one pixel left and one up, so both offsets shift to keep
  // the ink in place.
  return {character, painted(slot->bitmap, colour), slot->bitmap_left - kGlyphMargin,
          slot->bitmap_top + kGlyphMargin};
}

FT_GlyphSlot Typeface::load(char32_t character) const {
  const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
  // Index 0 is the font's missing-glyph box, which would otherwise be baked unnoticed.
  if (index == 0) throw BakeError(file_, "lacks the character " + codePointName(character));
  check(FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_SCALE));
  return face_->glyph;
}

void Typeface::check(FT_Error error) const {
  if (error != 0) throw BakeError(file_, "FreeType error " + std::to_string(error));
}

}  // namespace baker
