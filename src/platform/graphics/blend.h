/*
 * Pairs the factors by which GL multiplies the incoming colour and the one already there.
 */
#pragma once

namespace platform {

// The values are those of OpenGL.
enum class BlendFactor : unsigned { kZero = 0, kOne = 1, kSourceAlpha = 0x302, kOneMinusSourceAlpha = 0x303 };

struct Blend {
  BlendFactor source;
  BlendFactor destination;

  bool operator==(const Blend&) const = default;
};

inline constexpr Blend kNoBlend{BlendFactor::kOne, BlendFactor::kZero};
inline constexpr Blend kAdditiveBlend{BlendFactor::kSourceAlpha, BlendFactor::kOne};
// The source already carries its alpha and is added whole; at alpha 0.25 the destination keeps
// 0.75 of itself.
inline constexpr Blend kPremultipliedBlend{BlendFactor::kOne, BlendFactor::kOneMinusSourceAlpha};
inline constexpr Blend kStraightBlend{BlendFactor::kSourceAlpha, BlendFactor::kOneMinusSourceAlpha};

}  // namespace platform
