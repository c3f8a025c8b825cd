/*
 * Checks the asset folder against what the game's code and scene files ask of it. Helpers read
 * sheets, language packs, bitmap fonts and scene files straight from disk, while images are
 * decoded through the platform's asset service, which the BakedAssets fixture keeps alive during
 * each test. Most checks run once for each resolution tier and turn pixels into design units, so
 * that one limit serves all three. What is needed is gathered into sets first, from the scene
 * files, the packs and the word tables, and then compared with what is there.
 */
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/utf8.h"
#include "platform/files/assets.h"
#include "platform/files/property_list.h"
#include "platform/graphics/image.h"
#include "wordlists/wordlists.h"
#include "words/words.h"

// The baked assets as the game finds them: every tier complete, every pack with every key, and every
// character that can be shown in each font.
namespace scarecrow {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Ge;
using testing::Le;

const fs::path kAssets = SCARECROW_ASSETS_DIR;

// A tier is a full set of files at one resolution. At 4 units per pixel, a bar 540 units wide is
// 135 pixels.
struct Tier {
  std::string suffix;
  float unitsPerPixel;
};
// The suffix goes between the name and the extension, as in "fonts/bebas-midres.fnt"; the full
// size has none.
const Tier kTiers[] = {{"", 1}, {"-midres", 2}, {"-lowres", 4}};

constexpr std::array kFonts = {"fonts/bebas", "fonts/vorantelfont"};
constexpr std::array kLoadingImages = {"scenes/loading/progressBar1", "scenes/loading/progressBar2",
                                       "scenes/loading/progressBarBg"};
constexpr int kLargestTexture = 2048;

// What the board and the language popup leave room for, in design units.
constexpr float kTileWidth = 34;
constexpr float kTileHeight = 48;
// The middle of the tile, 34 / 2 across and 48 / 2 up, on which a letter is centred.
constexpr float kLetterX = 17;
constexpr float kLetterY = 24;
constexpr float kLetterScale = 0.65f;
constexpr float kPopupLineHeight = 75;
constexpr float kFlagWidth = 150;
constexpr float kFlagHeight = 100;
constexpr float kBarFillWidth = 540;
constexpr float kBarFillHeight = 65;

// Every capital that a tile can show.
constexpr std::u32string_view kShownCapitals = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÇÈÉÊËÍÎÏÑÒÓÔÕÙÚÛÜ";

// A file that cannot be opened gives an empty text and no error, so a missing file shows up in the
// checks made on its contents.
std::string read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The view is the function's own copy. Each step takes one character off its front, which is what
// ends the loop.
std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += platform::takeCodePoint(text);
  return characters;
}

// Writes one character as UTF-8 in one to three bytes, which covers everything up to U+FFFF. "Ç",
// U+00C7, becomes C3 87: the top bits 3 go into the first byte and the low six bits, 7, into the
// second.
std::string encode(char32_t character) {
  std::string text;
  if (character < 0x80) return text += static_cast<char>(character);
  if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
  } else {
    // The first of three bytes carries the top four bits and the next one the middle six, as "€",
    // U+20AC, becomes E2 82 AC.
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  }
  // The last byte has the same form after one leading byte or two.
  return text += static_cast<char>(0x80 | (character & 0x3F));
}

std::string encode(const std::set<char32_t>& characters) {
  std::string text;
  for (const char32_t character : characters) text += encode(character);
  return text;
}

// A size of 0 by 0 stands for an image that did not load.
struct PixelSize {
  int width = 0;
  int height = 0;
};

// Needs the assets service.
PixelSize pngSize(const std::string& asset) {
  const auto image = platform::Image::load(asset, platform::PixelFormat::kRgba8888);
  return image ? PixelSize{image->width, image->height} : PixelSize{};
}

// Rounds up, so a part of a pixel takes a whole one: 65 units are 65 pixels, 33 at half size and
// 17 at a quarter.
int pixelsFor(float units, const Tier& tier) {
  return static_cast<int>(std::ceil(units / tier.unitsPerPixel));
}

// Lists the sheets that the resource file names in its "images" group. A helper that returns a
// value cannot use ASSERT, so a failed load is recorded and the empty document then gives no
// paths.
std::vector<std::string> sheetPaths() {
  pugi::xml_document resources;
  EXPECT_TRUE(resources.load_file((kAssets / "config/resources.xml").c_str()));
  std::vector<std::string> paths;
  for (const pugi::xml_node group : resources.first_child().child("resources").children()) {
    if (std::string_view(group.attribute("name").value()) != "images") continue;
    for (const pugi::xml_node sheet : group.children()) paths.emplace_back(sheet.attribute("path").value());
  }
  return paths;
}

// One entry of the language list, with its texts copied out so that they outlive the document they
// came from.
struct Pack {
  std::string key;
  std::string file;
  std::string languageLabel;
  std::string countryLabel;
};

// The caller owns the document because the node returned is only a handle into it, and must not be
// used after the document is gone.
pugi::xml_node languages(pugi::xml_document& list) {
  EXPECT_TRUE(list.load_file((kAssets / "lang/lang.xml").c_str()));
  return list.first_child().child("languages");
}

std::vector<Pack> packs() {
  pugi::xml_document list;
  std::vector<Pack> packs;
  for (const pugi::xml_node pack : languages(list).children()) {
    // The name of the first attribute is the pack's key and its value is the path of its file, so
    // the order of the attributes in the list matters. The labels are found by name.
    const pugi::xml_attribute first = pack.first_attribute();
    packs.push_back({first.name(), first.value(), pack.attribute("languageLabel").value(),
                     pack.attribute("countryLabel").value()});
  }
  return packs;
}

platform::PropertyList readList(const fs::path& path) { return platform::PropertyList::parse(read(path)); }

// What the scene files name, as the first group of the pattern finds it.
std::set<std::string> namedInSceneFiles(const std::regex& pattern) {
  std::set<std::string> names;
  // Takes in each .xml file at any depth under the asset folder, not only those of scenes.
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (entry.path().extension() != ".xml") continue;
    // Needs a name of its own, since the matches point into this text while the loop runs.
    const std::string text = read(entry.path());
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern);
         match != std::sregex_iterator(); ++match) {
      // The pattern must have a group. A name found in many files is kept once.
      names.insert((*match)[1]);
    }
  }
  return names;
}

// One tier of a bitmap font, in its own pixels. Needs the assets service.
class FontFile {
 public:
  // The first four place the glyph's rectangle on the page; the other three say how to set it in a
  // line of text.
  struct Glyph {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float xoffset = 0;
    float yoffset = 0;
    float xadvance = 0;
  };

  // Reads the font's text description line by line, the first word telling the kind of line. The
  // space after "char" matters: it keeps out a line that starts with "chars".
  explicit FontFile(const std::string& asset) {
    std::istringstream file(read(kAssets / asset));
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with("common ")) lineHeight_ = number(line, "lineHeight");
      if (line.starts_with("page ")) {
        // The image's name is relative to the font's own folder. One page is kept, so all glyphs
        // are looked up on the same image.
        page_ = platform::Image::load((fs::path(asset).parent_path() / text(line, "file")).string(),
                                      platform::PixelFormat::kRgba8888);
      }
      if (line.starts_with("char ")) {
        glyphs_[static_cast<char32_t>(number(line, "id"))] = {static_cast<int>(number(line, "x")),
                                                              static_cast<int>(number(line, "y")),
                                                              static_cast<int>(number(line, "width")),
                                                              static_cast<int>(number(line, "height")),
                                                              number(line, "xoffset"),
                                                              number(line, "yoffset"),
                                                              number(line, "xadvance")};
      }
    }
  }

  // Has to be true before inkOf is called, which uses the page without looking.
  bool hasPage() const { return page_.has_value(); }
  float lineHeight() const { return lineHeight_; }
  const Glyph* glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? &found->second : nullptr;
  }

  // The pixels of a glyph that are not clear, from the top left of its place on the page.
  struct Ink {
    // The right and bottom edges lie one past the last inked pixel, so right - left is the width.
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  Ink inkOf(const Glyph& glyph) const {
    // Starts inside out, with the near edges at their largest and the far ones at 0, so that the
    // first inked pixel sets all four. A glyph with no ink comes back like this.
    Ink ink{glyph.width, glyph.height, 0, 0};
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        // Pixels lie row by row. On a page 256 wide, column 1 of the top row of a glyph at x 10, y
        // 2 is pixel 2 * 256 + 10 + 1 = 523.
        const int pixel = (glyph.y + y) * page_->width + glyph.x + x;
        // Four bytes to a pixel with alpha last, so pixel 523 has its alpha at 523 * 4 + 3 = 2095.
        // A rectangle that runs past the end of the pixels throws here.
        if (page_->pixels.at(static_cast<std::size_t>(pixel) * 4 + 3) == 0) continue;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
               std::max(ink.bottom, y + 1)};
      }
    }
    return ink;
  }

 private:
  static std::string text(const std::string& line, const std::string& key) {
    // The space and the equals sign fence the key in, so that asking for "x" does not find
    // "xoffset".
    const std::size_t at = line.find(' ' + key + '=');
    if (at == std::string::npos) return {};
    // Skips the key and the two signs around it. In "char id=65" the space is at 4, and the value
    // starts at 4 + 2 + 2 = 8.
    std::string value = line.substr(at + key.size() + 2);
    // A value in quotes may hold spaces, so it ends at the closing quote and not at the next
    // space.
    if (value.starts_with('"')) return value.substr(1, value.find('"', 1) - 1);
    return value.substr(0, value.find(' '));
  }

  static float number(const std::string& line, const std::string& key) {
    const std::string value = text(line, key);
    // NAN fails every comparison, so a line height that is missing cannot pass for one that fits.
    return value.empty() ? NAN : std::stof(value);
  }

  float lineHeight_ = 0;
  std::optional<platform::Image> page_;
  std::map<char32_t, Glyph> glyphs_;
};

// Where the ink of a glyph lands in a tile, drawn as the board draws a revealed letter: scaled, and
// centred on a point.
struct Box {
  // Measured from the bottom left corner of the tile with y going up, while a page's y goes down.
  float left, bottom, right, top;
};

Box onTile(const FontFile& font, const FontFile::Glyph& glyph, const Tier& tier) {
  const float units = tier.unitsPerPixel;
  const FontFile::Ink ink = font.inkOf(glyph);
  // Half the advance is taken off to centre the letter. In the smallest tier, an offset of 1 and
  // an advance of 10 give (1 - 5) * 4 = -16 units, which lands at 17 - 0.65 * 16 = 6.6 on the
  // tile.
  const float left = (glyph.xoffset + static_cast<float>(ink.left) - glyph.xadvance / 2) * units;
  const float right = left + static_cast<float>(ink.right - ink.left) * units;
  // Turns the y axis over, counting up from the middle of the line. A line height of 20 and an
  // offset of 3 give (10 - 3) * 4 = 28 units, or 24 + 0.65 * 28 = 42.2 on the tile.
  const float top = (font.lineHeight() / 2 - glyph.yoffset - static_cast<float>(ink.top)) * units;
  const float bottom = top - static_cast<float>(ink.bottom - ink.top) * units;
  return {kLetterX + kLetterScale * left, kLetterY + kLetterScale * bottom, kLetterX + kLetterScale * right,
          kLetterY + kLetterScale * top};
}

// Every character that a pack, a label of the language popup or a board can put on the screen.
std::set<char32_t> shownCharacters() {
  // A set, since the same characters turn up in many texts and each needs checking once.
  std::set<char32_t> characters;
  // A line break starts a new line, and is drawn with no glyph.
  const auto add = [&](std::string_view text) {
    for (const char32_t character : decode(text)) {
      if (character != U'\n') characters.insert(character);
    }
  };
  add("0123456789");
  for (const char32_t capital : kShownCapitals) characters.insert(capital);
  for (const Pack& pack : packs()) {
    add(pack.languageLabel);
    add(pack.countryLabel);
    for (const auto& [key, text] : readList(kAssets / pack.file).values) add(text);
  }
  for (const auto makeTable : {getWords_enUS, getWords_enGB, getWords_ptBR, getWords_ptPT, getWords_esES,
                               getWords_esAR, getWords_esMX, getWords_itIT, getWords_frFR, getWords_frCA}) {
    for (const auto& [category, words] : makeTable()) {
      for (const WordStruct& word : words) {
        for (int index = 0; index < word.length; ++index) {
          // Both forms go in: the character as the list has it, and the capital that its tile
          // shows. Spaces, hyphens and apostrophes are included.
          characters.insert(word.word[static_cast<std::size_t>(index)]);
          add(Words::getLetterMapOnIndex(word.word, index).shown);
        }
      }
    }
  }
  return characters;
}

// Each test gets a fresh fixture, and with it the asset service that pngSize and FontFile rely on.
class BakedAssets : public testing::Test {
  platform::Assets assets_{{kAssets}};
};

TEST_F(BakedAssets, EveryTierHoldsEverySheetAndFrameAtTheSameSize) {
  const std::vector<std::string> sheets = sheetPaths();
  // Stops the test here if the set of sheets has changed, as the frame names below are built on
  // these two.
  ASSERT_THAT(sheets, testing::UnorderedElementsAre("sheets/common-images", "sheets/play-images"));

  std::set<std::string> frames;
  for (const std::string& sheet : sheets) {
    // A copy, because the list that it is taken from is gone at the end of this line. The full
    // tier is the measure for all three, itself included.
    const platform::PropertyList full = readList(kAssets / (sheet + ".plist")).dictionary("frames");
    for (const Tier& tier : kTiers) {
      SCOPED_TRACE(sheet + tier.suffix);
      const platform::PropertyList list = readList(kAssets / (sheet + tier.suffix + ".plist"));
      // The sheet gives its texture's name relative to its own folder.
      const PixelSize texture = pngSize((fs::path(sheet).parent_path() / list.text("texture")).string());
      EXPECT_THAT(texture.width, AllOf(Ge(1), Le(kLargestTexture)));
      EXPECT_THAT(texture.height, AllOf(Ge(1), Le(kLargestTexture)));

      const platform::PropertyList& tierFrames = list.dictionary("frames");
      // Equal counts, together with finding each name below, mean that both tiers hold exactly the
      // same frames.
      ASSERT_EQ(tierFrames.dictionaries.size(), full.dictionaries.size());
      for (const auto& [name, frame] : full.dictionaries) {
        const platform::PropertyList& same = tierFrames.dictionary(name);
        ASSERT_FALSE(same.empty()) << name;
        // The source size does not shrink with the tier, which lets a frame take up the same room
        // on the screen in each of them.
        EXPECT_EQ(same.number("sourceWidth"), frame.number("sourceWidth")) << name;
        EXPECT_EQ(same.number("sourceHeight"), frame.number("sourceHeight")) << name;
        // The place on the texture is in the tier's own pixels, and no frame may reach past the
        // edge.
        EXPECT_LE(same.number("x") + same.number("width"), texture.width) << name;
        EXPECT_LE(same.number("y") + same.number("height"), texture.height) << name;
      }
    }
    // Frames are named by sheet and file, as in "common-images::square.png", the form in which the
    // scene files name them.
    const std::string prefix = fs::path(sheet).filename().string() + "::";
    for (const auto& [name, frame] : full.dictionaries) frames.insert(prefix + name);
  }

  std::set<std::string> needed = namedInSceneFiles(std::regex(R"(([a-z-]+-images::[A-Za-z0-9_-]+\.png))"));
  for (const char* look : {"normal", "active", "disabled"})
    needed.insert("play-images::tile-" + std::string(look) + ".png");
  // Added by name, like the tiles and the flags, so that they are required whether or not a scene
  // file mentions them.
  needed.insert("common-images::square.png");
  for (const Pack& pack : packs()) needed.insert("common-images::flag-" + pack.key + ".png");
  for (const std::string& frame : needed) EXPECT_TRUE(frames.contains(frame)) << frame;

  for (const char* image : kLoadingImages) {
    // The full image sets the size, and the smaller ones must be a half and a quarter of it,
    // rounded up.
    const PixelSize full = pngSize(image + std::string(".png"));
    for (const Tier& tier : kTiers) {
      const PixelSize size = pngSize(image + tier.suffix + ".png");
      EXPECT_EQ(size.width, pixelsFor(static_cast<float>(full.width), tier)) << image << tier.suffix;
      EXPECT_EQ(size.height, pixelsFor(static_cast<float>(full.height), tier)) << image << tier.suffix;
    }
  }
}

TEST_F(BakedAssets, EveryPackHoldsTheSameKeys) {
  pugi::xml_document list;
  const pugi::xml_node settings = languages(list);
  EXPECT_STREQ(settings.attribute("defaultLanguageCode").value(), "en");
  EXPECT_STREQ(settings.attribute("defaultCountryCode").value(), "US");
  EXPECT_STREQ(settings.attribute("forcedLanguageCode").value(), "");
  EXPECT_STREQ(settings.attribute("forcedCountryCode").value(), "");

  std::map<std::string, std::set<std::string>> keysOf;
  // Grows into the union of the keys named here, those in the scene files and those of each pack.
  // A key that only one pack has is therefore reported as missing from all the others.
  std::set<std::string> allKeys = {"continue", "restart", "languageid"};
  // The same names as in Words::categoryNames, which getCategoryName looks up in the packs.
  for (const char* category : {"Food", "Animals", "House", "Cities", "Body", "Sports", "Movies", "Fruits",
                               "Brands", "Songs", "Objects", "Countries", "Professions", "TV Shows"}) {
    allKeys.insert(category);
  }
  // A key stands between two marks, and a macro between two pairs of them.
  for (const std::string& key : namedInSceneFiles(std::regex("(?:^|[^#])#([A-Za-z][A-Za-z ]*)#(?!#)")))
    allKeys.insert(key);

  const std::vector<Pack> all = packs();
  EXPECT_EQ(all.size(), 10u);
  for (const Pack& pack : all) {
    SCOPED_TRACE(pack.key);
    EXPECT_FALSE(pack.languageLabel.empty());
    EXPECT_FALSE(pack.countryLabel.empty());
    const platform::PropertyList texts = readList(kAssets / pack.file);
    // Each pack names itself, which catches an entry of the list that points to the wrong file.
    EXPECT_EQ(texts.text("languageid"), pack.key);
    for (const auto& [key, text] : texts.values) {
      EXPECT_FALSE(text.empty()) << key;
      keysOf[pack.key].insert(key);
      allKeys.insert(key);
    }
  }
  for (const auto& [pack, keys] : keysOf) {
    std::vector<std::string> missing;
    // Needs both sides sorted, as sets are. It keeps the keys that this pack lacks.
    std::ranges::set_difference(allKeys, keys, std::back_inserter(missing));
    EXPECT_THAT(missing, testing::IsEmpty()) << pack;
  }
}

TEST_F(BakedAssets, EveryFontHasEveryCharacterThatCanBeShown) {
  const std::set<char32_t> needed = shownCharacters();
  for (const char* font : kFonts) {
    for (const Tier& tier : kTiers) {
      SCOPED_TRACE(font + tier.suffix);
      const FontFile file(font + tier.suffix + ".fnt");
      EXPECT_TRUE(file.hasPage());
      // Gathers all the gaps of a font, so that one failure names every character to add.
      std::set<char32_t> missing;
      for (const char32_t character : needed) {
        if (!file.glyph(character)) missing.insert(character);
      }
      EXPECT_TRUE(missing.empty()) << "lacks " << encode(missing);
    }
  }
}

TEST_F(BakedAssets, ARevealedLetterFitsItsTile) {
  for (const Tier& tier : kTiers) {
    const FontFile font("fonts/vorantelfont" + tier.suffix + ".fnt");
    // Without a page, measuring the ink would read an image that is not there, so the test has to
    // stop.
    ASSERT_TRUE(font.hasPage());
    for (const char32_t capital : kShownCapitals) {
      SCOPED_TRACE(encode(capital) + tier.suffix);
      const FontFile::Glyph* glyph = font.glyph(capital);
      // Has to end the test, since the glyph is dereferenced next.
      ASSERT_NE(glyph, nullptr);
      const Box box = onTile(font, *glyph, tier);
      // The ink must stay within the tile on all four sides. It is the ink that counts, not the
      // glyph's rectangle, which may have a clear margin.
      EXPECT_GE(box.left, 0);
      EXPECT_GE(box.bottom, 0);
      EXPECT_LE(box.right, kTileWidth);
      EXPECT_LE(box.top, kTileHeight);
    }
  }
}

TEST_F(BakedAssets, TheLanguagePopupAndTheLoadingBarGetTheirSizes) {
  for (const Tier& tier : kTiers) {
    SCOPED_TRACE(tier.suffix);
    // Turns the line height into design units: 18 pixels in the smallest tier are 72, which fits
    // into 75.
    EXPECT_LE(FontFile("fonts/bebas" + tier.suffix + ".fnt").lineHeight() * tier.unitsPerPixel,
              kPopupLineHeight);

    const platform::PropertyList frames =
        readList(kAssets / ("sheets/common-images" + tier.suffix + ".plist")).dictionary("frames");
    for (const Pack& pack : packs()) {
      // Flags are found by the pack's key, so the name of the frame has to follow the language
      // list.
      const platform::PropertyList& flag = frames.dictionary("flag-" + pack.key + ".png");
      EXPECT_THAT(flag.number("sourceWidth"), AllOf(testing::Gt(0), Le(kFlagWidth))) << pack.key;
      EXPECT_THAT(flag.number("sourceHeight"), AllOf(testing::Gt(0), Le(kFlagHeight))) << pack.key;
    }

    const PixelSize fill = pngSize("scenes/loading/progressBar2" + tier.suffix + ".png");
    // For 540 by 65 units the three tiers must give 540 by 65, 270 by 33 and 135 by 17 pixels.
    EXPECT_EQ(fill.width, pixelsFor(kBarFillWidth, tier));
    EXPECT_EQ(fill.height, pixelsFor(kBarFillHeight, tier));
  }
}

TEST_F(BakedAssets, EverySoundThatIsPlayedIsThere) {
  // The backslash keeps the bracket and the quote after it from ending the raw string early. The
  // pattern reads it as a plain quote.
  std::set<std::string> effects = namedInSceneFiles(std::regex(R"(sound="([^"]+)\")"));
  // Required even if no scene file names it.
  effects.insert("hit2");
  for (const std::string& effect : effects) {
    // Either folder will do for an effect.
    EXPECT_TRUE(fs::exists(kAssets / "app assets/audios" / (effect + ".mp3")) ||
                fs::exists(kAssets / "my assets/audios" / (effect + ".mp3")))
        << effect;
  }
  // A file under "my assets" plays once, one under "app assets" loops.
  EXPECT_TRUE(fs::exists(kAssets / "my assets/audios/game_victory.mp3"));
  // The loops must be in the one folder and not in the other, as the folder decides how a file is
  // played.
  for (const char* loop : {"theme", "theme-levels"}) {
    EXPECT_TRUE(fs::exists(kAssets / "app assets/audios" / (loop + std::string(".mp3")))) << loop;
    EXPECT_FALSE(fs::exists(kAssets / "my assets/audios" / (loop + std::string(".mp3")))) << loop;
  }
}

}  // namespace
}  // namespace scarecrow
