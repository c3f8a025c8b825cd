#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/actions/animation.h"

// Frame animations from names, each a frame key or an image file. A name that is neither is skipped, and
// the rest share the duration.
namespace scarecrow {

platform::Animation createAnimation(const std::vector<std::string>& names, float duration);
platform::Animation createAnimation(const std::string& prefix, const std::vector<std::string>& names,
                                    const std::string& suffix, float duration);
// Counts from `first` to `last`, up or down.
platform::Animation createAnimation(const std::string& prefix, int first, int last, const std::string& suffix,
                                    float duration);

// `index`, with zeros in front up to the length of the longer bound.
std::string formatFrameIndex(int first, int last, int index);

// Reads "[folder:sheet::,frames:a.png,b.png]" or "[folder:sheet::,indexes:walk.png,1:12,15]"; nothing when
// it is malformed. A description is read once, and keeps the duration that it was first given.
std::optional<platform::Animation> animationFromDescription(const std::string& description, float duration);

}  // namespace scarecrow
