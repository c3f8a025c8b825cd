#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "platform/core/intrusive_ptr.h"
#include "platform/graphics/quad.h"
#include "platform/graphics/texture.h"

namespace platform {

// A font of one texture, described by a text .fnt file. All measures are in points.
class BitmapFont : public RefCounted {
 public:
  struct Glyph {
    Quad quad;  // Measured from the pen, at the top of the line.
    float advance = 0;
  };

  // Empty when the file or its texture is missing or damaged.
  static IntrusivePtr<BitmapFont> load(const std::string& path);

  Texture& texture() const { return *texture_; }
  float lineHeight() const { return lineHeight_; }

  // Null for a character that the font lacks.
  const Glyph* glyph(char32_t character) const;
  float kerning(char32_t first, char32_t second) const;

 private:
  class Line;

  void addGlyph(const Line& line);
  void addKerning(const Line& line);

  IntrusivePtr<Texture> texture_;
  float lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

}  // namespace platform
