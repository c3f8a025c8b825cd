/*
 * Checks how a label lays out and draws text, against a small font whose sums can be done by hand.
 * The fixture writes the font and its picture before a label asks for them, and shows an empty
 * scene. Drawing tests put one label at a time in it and read lines back from the screen as
 * strings; the wrapping test compares sizes alone.
 */
#include "platform/scene/label.h"

#include <gmock/gmock.h>

#include "platform/scene/scene.h"
#include "support/pictures.h"

namespace platform {
namespace {

using namespace testing_support::pictures;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Pixel;
using testing_support::TestEngine;

// Glyphs are white blocks four points high, drawn from the top of a line six points high. "A" is four
// wide, "B" three and "é" two; each advances one point further, a space two, and "B" moves one closer to "A".
constexpr const char* kFont = R"(info face="Blocks" size=4
common lineHeight=6 base=5 scaleW=16 scaleH=4 pages=1
page id=0 file="blocks.png"
chars count=4
char id=65 x=0 y=0 width=4 height=4 xoffset=0 yoffset=0 xadvance=5 page=0
char id=66 x=4 y=0 width=3 height=4 xoffset=0 yoffset=0 xadvance=4 page=0
char id=233 x=7 y=0 width=2 height=4 xoffset=0 yoffset=0 xadvance=3 page=0
char id=32 x=15 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=2 page=0
kernings count=1
kerning first=65 second=66 amount=-1
)";

constexpr float kScale = 10;
constexpr Vec2 kCorner{200, 300};

struct Labels : testing::Test {
  Labels() {
    engine.folder().write("fonts/blocks.png", pngOf(Picture(4, std::vector<Pixel>(16, kOpaqueWhite))));
    engine.folder().write("fonts/blocks.fnt", kFont);
    engine.show(scene);
  }

  IntrusivePtr<Label> show(std::string_view text) {
    auto label = Label::create("fonts/blocks.fnt", text);
    label->setAnchor({0, 0});
    label->setPosition(kCorner);
    label->setScale(kScale);
    scene->addChild(label);
    return label;
  }

  // One character for each point along a line of text: "#" where it is lit.
  std::string row(float y, int width) {
    engine.draw();
    std::string lit;
    for (int x = 0; x < width; ++x) {
      // The half takes the middle of each point, clear of glyph edges: column 3 at y 4 is read at
      // 200 + 3.5 * 10 = 235 across and 300 + 4 * 10 = 340 up.
      lit += engine.pixelAt(kCorner + Vec2(static_cast<float>(x) + 0.5f, y) * kScale) == kOpaqueWhite ? '#'
                                                                                                      : '.';
    }
    return lit;
  }

  TestEngine engine;
  IntrusivePtr<Scene> scene = make<Scene>();
};

TEST_F(Labels, SetUtf8TextGlyphByGlyphWithKerning) {
  const struct {
    // Literals break after a hex escape because A and B are hex digits and would be taken into it.
    const char* text;
    // The sum of the advances: "AB" is 5 - 1 + 4 = 8, but "BA" is 4 + 5 = 9, as the kerning holds
    // in one order. A stray \xFF is dropped and the letters around it still kern; a cut-off \xC3
    // leaves an empty line, still 6 high.
    float width;
    std::string lit;
  } cases[] = {
      {"AB", 8, "#######.."},
      {"BA", 9, "###.####."},
      {"A\xC3\xA9"
       "A",
       13, "####.##.####."},
      {"A B", 11, "####...###."},
      {"A\xFF"
       "B",
       8, "#######.."},
      {"\xC3", 0, "...."},
      {"", 0, "...."},
  };
  for (const auto& [text, width, lit] : cases) {
    SCOPED_TRACE(text);
    const auto label = show(text);
    EXPECT_EQ(label->contentSize(), (Size{width, 6}));
    EXPECT_EQ(row(4, static_cast<int>(lit.size())), lit);
    label->removeFromParent();
  }
}

TEST_F(Labels, BreakAtSpacesToKeepWithinTheirWidth) {
  const struct {
    const char* text;
    float wrapWidth;
    // Unwrapped, the first text is 5 + 2 + 4 + 2 + 5 + 2 + 4 = 24 wide. At 18, "A B A" just fits
    // and the last B moves down. A word wider than the limit stays on one line while the size
    // reports the limit. Zero turns wrapping off, and a closing newline adds an empty third line.
    Size size;
  } cases[] = {
      {"A B A B", 11, {11, 12}}, {"A B A B", 18, {18, 12}}, {"A B A B", 0, {24, 6}},
      {"AB", 3, {3, 6}},         {"A\nB\n", 0, {5, 18}},
  };
  for (const auto& [text, wrapWidth, size] : cases) {
    SCOPED_TRACE(testing::Message() << text << " within " << wrapWidth);
    const auto label = Label::create("fonts/blocks.fnt", text);
    label->setWrapWidth(wrapWidth);
    EXPECT_EQ(label->contentSize(), size);
  }
}

TEST_F(Labels, AlignEachLineWithinTheirWidth) {
  const struct {
    Label::Alignment alignment;
    // The lone A advances 5 of the 11, so it starts at 0, (11 - 5) / 2 = 3 or 6. At the right the
    // last column stays dark, being the gap within its advance.
    std::string secondLine;
  } cases[] = {
      {Label::Alignment::kLeft, "####......."},
      {Label::Alignment::kCentre, "...####...."},
      {Label::Alignment::kRight, "......####."},
  };
  for (const auto& [alignment, secondLine] : cases) {
    SCOPED_TRACE(secondLine);
    const auto label = show("A B\nA");
    label->setWrapWidth(11);
    label->setAlignment(alignment);
    // Two lines stand 12 high with y upwards, so the first line's glyphs span 8 to 12 and the
    // second's 2 to 6; 10 and 4 cut through their middles.
    EXPECT_EQ(row(10, 11), "####...###.");
    EXPECT_EQ(row(4, 11), secondLine);
    label->removeFromParent();
  }
}

TEST_F(Labels, AreEmptyWhenTheirFontIsMissingOrDamagedAndSaySoOnce) {
  engine.folder().write("fonts/noPage.fnt", "common lineHeight=6\nchar id=65 x=0 y=0 width=4 height=4\n");
  engine.folder().write("fonts/noGlyphs.fnt", "common lineHeight=6\npage id=0 file=\"blocks.png\"\n");
  engine.folder().write("fonts/noPicture.fnt", "page id=0 file=\"gone.png\"\nchar id=65 width=4\n");
  engine.folder().write("fonts/garbage.fnt", std::string(3000, '\xFE'));
  for (const char* path : {"fonts/missing.fnt", "fonts/noPage.fnt", "fonts/noGlyphs.fnt",
                           "fonts/noPicture.fnt", "fonts/garbage.fnt"}) {
    SCOPED_TRACE(path);
    engine.clearWarnings();
    EXPECT_FALSE(Label::create(path, "A"));
    EXPECT_FALSE(Label::create(path, "B"));
    auto label = make<Label>();
    // The third try on the same path: one warning for all three means that a failed load is
    // remembered across labels, and that setFont() and create() share that memory.
    EXPECT_FALSE(label->setFont(path));
    EXPECT_THAT(engine.warnings(), ElementsAre(HasSubstr(path)));
  }
}

}  // namespace
}  // namespace platform
