/*
 * Bakes a font recipe into a texture and a text description of its characters, once for each tier.
 * The recipe is read once; a Font then scales its measures, draws each character, packs the glyphs
 * and writes both files. Glyphs, bitmaps and atlas places share one index, which ties each
 * character line to its spot in the texture.
 */
#include "baker/font.h"

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <vector>

#include "baker/atlas.h"
#include "baker/bake_error.h"
#include "baker/font_recipe.h"
#include "baker/tier.h"
#include "baker/typeface.h"

namespace baker {
namespace {

// A char32_t cannot be written to a narrow stream as it is; as an integer it prints as its code
// point.
std::uint32_t idOf(char32_t character) { return character; }

// One tier of a font.
class Font {
 public:
  Font(const FontRecipe& recipe, const std::filesystem::path& installedFonts, double scale)
      : recipe_(recipe),
        typeface_(installedFonts / recipe.face, recipe.em * scale, recipe.embolden * scale),
        lineHeight_(recipe.lineHeight * scale),
        // Labels are centred by their line, and nearly all of the game's text is in capitals.
        baseline_((lineHeight_ + typeface_.capitalHeight()) / 2) {}

  void save(const std::filesystem::path& png, const std::filesystem::path& fnt) const {
    std::vector<Glyph> glyphs;
    std::vector<Bitmap> bitmaps;
    for (const char32_t character : recipe_.characters) {
      // The glyph is kept for its metrics, while its bitmap also goes into a list of its own, as
      // packAtlas takes a run of bitmaps.
      bitmaps.push_back(glyphs.emplace_back(typeface_.draw(character, recipe_.colour)).bitmap);
    }
    const Atlas atlas = packAtlas(bitmaps, png);
    atlas.texture.savePng(png);

    std::ofstream out(fnt);
    writeHeader(out, atlas.texture, png);
    for (std::size_t i = 0; i < glyphs.size(); ++i) writeCharacter(out, glyphs[i], atlas.places[i]);
    writeKerning(out);
    // A failed open or write leaves the stream in a failed state, so this one check after the last
    // line covers them all.
    if (!out.flush()) throw BakeError(fnt, "cannot be written");
  }

 private:
  void writeHeader(std::ostream& out, const Bitmap& texture, const std::filesystem::path& png) const {
    out << "common lineHeight=" << lineHeight_ << " base=" << baseline_ << " scaleW=" << texture.width()
        << " scaleH=" << texture.height() << " pages=1\n"
        << "page id=0 file=" << std::quoted(png.filename().string()) << '\n';
  }

  // The offset runs from the top of the line down to the top of the glyph: a baseline of 34 and an
  // ascent of 28 give 6.
  void writeCharacter(std::ostream& out, const Glyph& glyph, const Rect& place) const {
    out << "char id=" << idOf(glyph.character) << " x=" << place.x << " y=" << place.y
        << " width=" << place.width << " height=" << place.height << " xoffset=" << glyph.left
        << " yoffset=" << baseline_ - glyph.ascent << " xadvance=" << typeface_.advance(glyph.character)
        << '\n';
  }

  void writeKerning(std::ostream& out) const {
    for (const char32_t first : recipe_.characters) {
      // Kerning depends on order, so A before V and V before A are looked up separately. Pairs
      // with no adjustment are left out.
      for (const char32_t second : recipe_.characters) {
        const double amount = typeface_.kerning(first, second);
        if (amount == 0) continue;
        out << "kerning first=" << idOf(first) << " second=" << idOf(second) << " amount=" << amount << '\n';
      }
    }
  }

  // Only a reference is kept, so the recipe must outlive the Font.
  const FontRecipe& recipe_;
  Typeface typeface_;
  double lineHeight_;
  // Counted down from the top of the line. It is worked out from the typeface and the line height,
  // so it must stay declared after them. A line of 40 with capitals 28 high gives (40 + 28) / 2 =
  // 34, which leaves 6 above and 6 below.
  double baseline_;
};

}  // namespace

void bakeFont(const std::filesystem::path& stem, const std::filesystem::path& recipeFile,
              const std::filesystem::path& installedFonts) {
  const FontRecipe recipe = readFontRecipe(recipeFile, stem.filename());
  for (const Tier& tier : kTiers) {
    // Each tier loads the typeface at its own size, so glyphs are drawn afresh and not shrunk from
    // a larger tier.
    Font(recipe, installedFonts, tier.scale).save(tier.file(stem, ".png"), tier.file(stem, ".fnt"));
  }
}

}  // namespace baker
