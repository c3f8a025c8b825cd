/*
 * Loads the drawing once, then renders it afresh for each tier instead of shrinking one bitmap.
 */
#include "baker/image.h"

#include "baker/picture.h"
#include "baker/tier.h"

namespace baker {

void bakeImage(const std::filesystem::path& stem, const std::filesystem::path& svg) {
  const Picture picture(svg);
  for (const Tier& tier : kTiers) picture.render(tier.scale).savePng(tier.file(stem, ".png"));
}

}  // namespace baker
