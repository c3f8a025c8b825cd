/*
 * Lays text out ahead of drawing, so that draw only submits finished quads. A setter that changes
 * something ends in layOut, which cuts the text into lines, sets the content size and rebuilds the
 * quads. Measuring and placing share typeset, so the two agree on widths. The lines are views into
 * text_ and hold only until it changes.
 */
#include "platform/scene/label.h"

#include "platform/core/utf8.h"
#include "platform/graphics/font_cache.h"
#include "platform/graphics/renderer.h"

namespace platform {
namespace {

// Enough for any int, so that a counting label never allocates.
constexpr std::size_t kReservedGlyphs = 11;

float indentFor(Label::Alignment alignment, float spareWidth) {
  if (alignment == Label::Alignment::kLeft) return 0;
  return alignment == Label::Alignment::kCentre ? spareWidth / 2 : spareWidth;
}

}  // namespace

IntrusivePtr<Label> Label::create(const std::string& fontFile, std::string_view text) {
  auto label = make<Label>();
  // Without a font layOut returns at once, so setting the text first means that it is laid out
  // only once.
  label->setText(text);
  return label->setFont(fontFile) ? label : nullptr;
}

bool Label::setFont(const std::string& fontFile) {
  BitmapFont* const font = FontCache::get().load(fontFile);
  if (!font) return false;
  font_ = font;
  quads_.reserve(kReservedGlyphs);
  layOut();
  return true;
}

void Label::setText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setWrapWidth(float width) {
  wrapWidth_ = width;
  layOut();
}

void Label::setAlignment(Alignment alignment) {
  alignment_ = alignment;
  layOut();
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
  if (font_) renderer.addQuads(quads_, toWorld, tint(), {.texture = &font_->texture()}, globalZOrder());
}

template <class Function>
float Label::typeset(std::string_view text, Function function) const {
  float pen = 0;
  for (char32_t previous = 0; !text.empty();) {
    const char32_t character = takeCodePoint(text);
    const BitmapFont::Glyph* const glyph = font_->glyph(character);
    if (!glyph) continue;
    // Characters without a glyph never get here, so kerning applies between the glyphs on either
    // side of them.
    pen += font_->kerning(std::exchange(previous, character), character);
    function(*glyph, pen);
    pen += glyph->advance;
  }
  return pen;
}

void Label::layOut() {
  if (!font_) return;
  breakIntoLines();

  // There is at least one line even for empty text, which std::ranges::max needs.
  const float width = wrapWidth_ > 0 ? wrapWidth_ : std::ranges::max(lines_, {}, &Line::width).width;
  // Lines are placed from the top down: two lines of height 20 are placed at 40 and 20.
  float top = font_->lineHeight() * static_cast<float>(lines_.size());
  setContentSize({width, top});

  quads_.clear();
  for (const Line& line : lines_) {
    const float indent = indentFor(alignment_, width - line.width);
    typeset(line.text, [&](const BitmapFont::Glyph& glyph, float pen) {
      for (Vertex& vertex : quads_.emplace_back(glyph.quad)) vertex.position += Vec2(indent + pen, top);
    });
    top -= font_->lineHeight();
  }
}

void Label::breakIntoLines() {
  lines_.clear();
  // The space or line feed at which a line breaks belongs to neither line.
  for (std::size_t start = 0; start <= text_.size(); start += lines_.back().text.size() + 1) {
    // The start may equal the size, so "a\n" gives the line "a" and then an empty one at 2.
    const std::string_view rest = std::string_view(text_).substr(start);
    lines_.push_back(firstLineOf(rest.substr(0, rest.find('\n'))));
  }
}

Label::Line Label::firstLineOf(std::string_view paragraph) const {
  const auto lineUpTo = [&](std::size_t end) {
    const std::string_view text = paragraph.substr(0, end);
    return Line{text, typeset(text, [](const BitmapFont::Glyph&, float) {})};
  };
  if (!(wrapWidth_ > 0)) return lineUpTo(paragraph.size());

  // The first word is taken whatever its width, so one that is too wide gets a line of its own.
  Line line = lineUpTo(paragraph.find(' '));
  while (line.text.size() < paragraph.size()) {
    // Measured from the start of the line each time, because kerning keeps widths from simply
    // adding up. With no space left, the rest of the paragraph is taken.
    const Line longer = lineUpTo(paragraph.find(' ', line.text.size() + 1));
    if (longer.width > wrapWidth_) break;
    line = longer;
  }
  return line;
}

}  // namespace platform
