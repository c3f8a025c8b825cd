/*
 * Renders one drawing at the exact pixel size asked, after refusing any whose width and height
 * differ.
 */
#include "baker/icon.h"

#include "baker/bake_error.h"
#include "baker/picture.h"

namespace baker {

void bakeIcon(const std::filesystem::path& png, const std::filesystem::path& svg, int side) {
  const Picture picture(svg);
  if (picture.width() != picture.height()) throw BakeError(svg, "an icon has to be square");
  picture.render(side, side).savePng(png);
}

}  // namespace baker
