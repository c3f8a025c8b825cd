/*
 * Bakes several drawings into one texture per tier, with a property list saying where each landed.
 * Each tier gets its own Sheet, which renders and trims the pictures one by one, then packs them
 * and writes the texture and the list. Positions in the texture are in pixels, while trims are in
 * design units.
 */
#include "baker/sheet.h"

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "baker/atlas.h"
#include "baker/bake_error.h"
#include "baker/picture.h"
#include "baker/tier.h"

namespace baker {
namespace {

// Trimming spares this much, so that an outline fades out under filtering instead of ending with its quad.
constexpr int kTrimMargin = 1;
// Significant digits, not decimals.
constexpr int kRealDigits = 8;

// In design units: the whole picture, and the part of it that is stored.
struct Trim {
  double sourceWidth;
  double sourceHeight;
  double left;
  double top;
  double width;
  double height;
};

Trim trimOf(const Picture& picture, const Bitmap& whole, const Rect& kept) {
  const double unitsAcross = picture.width() / whole.width();
  const double unitsDown = picture.height() / whole.height();
  return {.sourceWidth = picture.width(),
          .sourceHeight = picture.height(),
          .left = kept.x * unitsAcross,
          .top = kept.y * unitsDown,
          .width = kept.width * unitsAcross,
          .height = kept.height * unitsDown};
}

// Folders and the old extension are dropped: art/coin.svg becomes coin.png.
std::string frameName(const Picture& picture) { return picture.file().stem().string() + ".png"; }

// A property list's dict holds keys and values as alternating siblings, so the key has to go in
// just before its value. Returns the value's node, still empty, for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
  dict.append_child("key").text().set(key.c_str());
  return dict.append_child(type);
}

void describeFrame(pugi::xml_node frame, const Rect& place, const Trim& trim) {
  const auto integer = [&](const char* key, int value) { addEntry(frame, key, "integer").text().set(value); };
  const auto real = [&](const char* key, double value) {
    addEntry(frame, key, "real").text().set(value, kRealDigits);
  };
  integer("x", place.x);
  integer("y", place.y);
  integer("width", place.width);
  integer("height", place.height);
  real("sourceWidth", trim.sourceWidth);
  real("sourceHeight", trim.sourceHeight);
  real("trimLeft", trim.left);
  real("trimTop", trim.top);
  real("trimWidth", trim.width);
  real("trimHeight", trim.height);
}

// One tier of a sheet, gathered a frame at a time.
class Sheet {
 public:
  void add(const Picture& picture, double scale) {
    const Bitmap whole = picture.render(scale);
    const Rect kept = whole.visibleArea(kTrimMargin);
    // These three grow together, so that one index means the same picture in each.
    names_.push_back(frameName(picture));
    trims_.push_back(trimOf(picture, whole, kept));
    bitmaps_.push_back(whole.copy(kept));
  }

  void save(const std::filesystem::path& png, const std::filesystem::path& plist) const {
    const Atlas atlas = packAtlas(bitmaps_, png);
    atlas.texture.savePng(png);
    // The list is described only after packing, as the frames' places come from the atlas.
    if (!describe(png, atlas).save_file(plist.c_str())) throw BakeError(plist, "cannot be written");
  }

 private:
  pugi::xml_document describe(const std::filesystem::path& png, const Atlas& atlas) const {
    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version").set_value("1.0");
    const pugi::xml_node top = plist.append_child("dict");
    // Names the texture without its folder, so the two files can move together.
    addEntry(top, "texture", "string").text().set(png.filename().c_str());
    const pugi::xml_node frames = addEntry(top, "frames", "dict");
    for (std::size_t i = 0; i < names_.size(); ++i) {
      // Relies on the atlas giving its places in the order of the bitmaps passed to it.
      describeFrame(addEntry(frames, names_[i], "dict"), atlas.places[i], trims_[i]);
    }
    return document;
  }

  std::vector<std::string> names_;
  std::vector<Trim> trims_;
  std::vector<Bitmap> bitmaps_;
};

}  // namespace

void bakeSheet(const std::filesystem::path& stem, std::span<const std::filesystem::path> svgs) {
  // Loads every drawing before the first tier, so one that cannot be loaded stops the bake before
  // any output is written.
  const std::vector<Picture> pictures(svgs.begin(), svgs.end());
  for (const Tier& tier : kTiers) {
    Sheet sheet;
    for (const Picture& picture : pictures) sheet.add(picture, tier.scale);
    sheet.save(tier.file(stem, ".png"), tier.file(stem, ".plist"));
  }
}

}  // namespace baker
