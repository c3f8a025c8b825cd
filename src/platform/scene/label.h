#pragma once

#include "platform/graphics/bitmap_font.h"
#include "platform/scene/node.h"

namespace platform {

// UTF-8 text in a bitmap font. Its content size is that of its lines; characters that the font lacks are
// left out, and without a font it draws nothing.
class Label : public Node {
 public:
  enum class Alignment { kLeft, kCentre, kRight };

  Label() { setAnchor(kCentre); }

  // Empty when the font cannot be loaded.
  static IntrusivePtr<Label> create(const std::string& fontFile, std::string_view text);

  // False, and no change, when the font cannot be loaded.
  bool setFont(const std::string& fontFile);
  BitmapFont* font() const { return font_.get(); }

  const std::string& text() const { return text_; }
  void setText(std::string_view text);

  // Above 0, it is the label's width, and lines break at spaces to keep within it.
  float wrapWidth() const { return wrapWidth_; }
  void setWrapWidth(float width);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment);

 protected:
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Line {
    std::string_view text;
    float width = 0;
  };

  void layOut();
  void breakIntoLines();
  Line firstLineOf(std::string_view paragraph) const;

  // Calls `function` with each glyph and the place of the pen, and gives the width of them all.
  template <class Function>
  float typeset(std::string_view text, Function function) const;

  IntrusivePtr<BitmapFont> font_;
  std::string text_;
  float wrapWidth_ = 0;
  Alignment alignment_ = Alignment::kLeft;
  std::vector<Line> lines_;
  std::vector<Quad> quads_;
};

}  // namespace platform
