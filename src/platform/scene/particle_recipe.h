#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/sprite_frame.h"

namespace platform {

// What a particle file says. Times are in seconds, lengths in points and angles in degrees.
struct ParticleRecipe {
  // Drawn evenly from within `variance` of `mean`.
  struct Varied {
    float mean = 0;
    float variance = 0;

    float draw() const;
  };

  // Nothing when the file, or the texture that it names, is missing or damaged.
  static std::optional<ParticleRecipe> load(const std::string& path);

  std::size_t maxParticles = 0;
  float duration = 0;  // Of the emission; below 0 it never ends.
  float emissionRate = 0;
  Varied life;
  Varied angle;  // Counter-clockwise from the x axis.
  Varied speed;
  Varied size;
  Varied spin;
  Vec2 spread{0, 0};
  Vec2 gravity{0, 0};
  float drag = 0;    // The share of its speed that a particle loses, per second.
  float aspect = 1;  // Height over width.
  float fadeSeconds = 0;
  float globalZOrder = 0;
  bool removeWhenDone = false;
  std::vector<Color> colors;        // Never empty.
  IntrusivePtr<SpriteFrame> frame;  // Empty for solid rectangles.
};

}  // namespace platform
