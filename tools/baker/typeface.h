#pragma once

#include <freetype/freetype.h>
#include <stb_truetype.h>

#include <filesystem>
#include <vector>

#include "baker/bitmap.h"
#include "baker/handle.h"

namespace baker {

// A character's picture, with a transparent pixel all round it.
struct Glyph {
  char32_t character;
  Bitmap bitmap;
  int left;    // From the pen to the bitmap's left edge.
  int ascent;  // From the baseline up to its top edge.
};

// A font file at one size and weight, measured in pixels. Nothing is hinted or rounded, so a text has the
// same proportions at every size.
class Typeface {
 public:
  Typeface(std::filesystem::path file, double em, double embolden);

  double capitalHeight() const;
  double advance(char32_t character) const;
  double kerning(char32_t first, char32_t second) const;
  Glyph draw(char32_t character, Pixel colour) const;

 private:
  // The slot is in font units, and holds until the next load.
  FT_GlyphSlot load(char32_t character) const;
  void check(FT_Error error) const;

  std::filesystem::path file_;
  std::vector<unsigned char> bytes_;
  Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
  Handle<FT_FaceRec, FT_Done_Face> face_;
  stbtt_fontinfo pairs_{};  // FreeType does not read the GPOS table, where modern faces keep their kerning.
  double pixelsPerUnit_ = 0;
  double embolden_;
};

}  // namespace baker
