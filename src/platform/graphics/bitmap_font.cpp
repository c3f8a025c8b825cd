/*
 * Builds a font from a text file, line by line: a page line loads the texture, then char and
 * kerning lines fill the tables that text layout looks up. Their measures are divided by the
 * texture's pixels per point, so those that come before a loaded page are passed over. The line
 * height may come earlier, as it is kept in pixels until the end.
 */
#include "platform/graphics/bitmap_font.h"

#include <charconv>
#include <sstream>

#include "platform/core/numbers.h"
#include "platform/files/assets.h"
#include "platform/graphics/texture_cache.h"

namespace platform {

// One line of the file: a tag, and then pairs such as `x=12` and `file="name.png"`.
class BitmapFont::Line {
 public:
  explicit Line(std::string_view text) : text_(text) {}

  std::string_view tag() const { return text_.substr(0, text_.find(' ')); }

  std::string_view text(const std::string& key) const {
    // The space and the equals sign keep a key from matching part of a longer one: " x=" is not
    // found in " xoffset=12". The result is a view into the line, valid only while its string
    // lives.
    const std::string mark = ' ' + key + '=';
    const std::size_t at = text_.find(mark);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = text_.substr(at + mark.size());
    if (rest.starts_with('"')) return rest.substr(1, rest.find('"', 1) - 1);
    return rest.substr(0, rest.find(' '));
  }

  float number(const std::string& key) const {
    const std::string_view digits = text(key);
    // Stays 0 when the key is absent or its text is no number.
    float value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return std::isfinite(value) ? value : 0;
  }

  Vec2 pair(const std::string& x, const std::string& y) const { return {number(x), number(y)}; }
  // A plain cast of a negative or huge number would be undefined; here -1 becomes 0.
  char32_t character(const std::string& key) const { return saturate<char32_t>(number(key)); }

 private:
  std::string_view text_;
};

IntrusivePtr<BitmapFont> BitmapFont::load(const std::string& path) {
  auto font = make<BitmapFont>();
  float lineHeightInPixels = 0;

  std::istringstream file(Assets::get().read(path).value_or(""));
  for (std::string text; std::getline(file, text);) {
    const Line line(text);
    if (line.tag() == "common") lineHeightInPixels = line.number("lineHeight");
    if (line.tag() == "page")
      font->texture_ = TextureCache::get().load(Assets::beside(path, line.text("file")));
    if (!font->texture_) continue;
    if (line.tag() == "char") font->addGlyph(line);
    if (line.tag() == "kerning") font->addKerning(line);
  }

  if (!font->texture_ || font->glyphs_.empty()) return nullptr;
  font->lineHeight_ = lineHeightInPixels / font->texture_->pixelsPerPoint();
  return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
  const auto found = glyphs_.find(character);
  return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
  const auto found = kernings_.find({first, second});
  return found == kernings_.end() ? 0 : found->second;
}

void BitmapFont::addGlyph(const Line& line) {
  const float scale = texture_->pixelsPerPoint();
  const Vec2 origin = line.pair("x", "y") / scale;
  const Vec2 size = line.pair("width", "height") / scale;
  const Vec2 offset = line.pair("xoffset", "yoffset") / scale;
  const Vec2 page = texture_->contentSize().extent();

  // The file measures y downward and the quad upward: an offset of 3 and a height of 10 put the
  // origin at -13 and the top edge at -3.
  const Rect place{{offset.x, -offset.y - size.y}, Size::of(size)};
  // Fractions of the page: 64 on a page 256 wide gives 0.25.
  const Rect texels{origin / page, Size::of(size / page)};
  glyphs_[line.character("id")] = {makeQuad(place, texels), line.number("xadvance") / scale};
}

void BitmapFont::addKerning(const Line& line) {
  kernings_[{line.character("first"), line.character("second")}] =
      line.number("amount") / texture_->pixelsPerPoint();
}

}  // namespace platform
