/*
 * Turns a property list into a recipe, or into nothing when it allows no particles or names a
 * texture that does not load. Varied values stay as ranges, from which draw() picks anew at each
 * call.
 */
#include "platform/scene/particle_recipe.h"

#include <sstream>

#include "platform/core/numbers.h"
#include "platform/core/random.h"
#include "platform/files/assets.h"

namespace platform {
namespace {

std::vector<Color> readColors(const std::string& text) {
  std::vector<Color> colors;
  std::istringstream words(text);
  // A word that is no colour counts as white, so it keeps its share of the picks.
  for (std::string word; words >> word;) colors.push_back(Color::fromHex(word).value_or(kWhite));
  // Picking an index up to size() - 1 needs at least one colour.
  if (colors.empty()) colors.push_back(kWhite);
  return colors;
}

}  // namespace

// A mean of 10 with a variance of 2 gives 8 to 12; a variance of 0 gives the mean itself.
float ParticleRecipe::Varied::draw() const {
  return mean + variance * std::uniform_real_distribution<float>(-1, 1)(randomEngine());
}

std::optional<ParticleRecipe> ParticleRecipe::load(const std::string& path) {
  const PropertyList file = Assets::get().readPropertyList(path);
  const auto varied = [&](const std::string& key) {
    return Varied{file.number(key), file.number(key + "Variance")};
  };

  ParticleRecipe recipe{
      .maxParticles = saturate<std::uint16_t>(file.number("maxParticles")),
      .duration = file.number("duration"),
      .emissionRate = file.number("emissionRate"),
      .life = varied("life"),
      .angle = varied("angle"),
      .speed = varied("speed"),
      .size = varied("size"),
      .spin = varied("spin"),
      .spread = {file.number("spreadX"), file.number("spreadY")},
      .gravity = {file.number("gravityX"), file.number("gravityY")},
      .drag = file.number("drag"),
      .aspect = file.number("aspect", 1),
      .fadeSeconds = file.number("fadeSeconds"),
      .globalZOrder = file.number("globalZOrder"),
      .removeWhenDone = file.flag("removeWhenDone"),
      .colors = readColors(file.text("colors")),
  };
  // Without room for one particle nothing could ever show, so this counts as a failed load.
  if (recipe.maxParticles == 0) return std::nullopt;

  if (const std::string texture = file.text("texture"); !texture.empty()) {
    recipe.frame = SpriteFrame::fromFile(Assets::beside(path, texture));
    if (!recipe.frame) return std::nullopt;
  }
  return recipe;
}

}  // namespace platform
