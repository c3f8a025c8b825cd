#pragma once

#include <cstdint>
#include <string>

namespace scarecrow::testing_audio {

constexpr float kBeepSeconds = 0.1f;

// A square wave of a known level from 0 to 1, in 16-bit mono. The sound library knows it by its content
// whatever its name, except as music, which it knows by the name.
inline std::string beepFile(float level) {
  constexpr std::size_t kRate = 44100;
  const auto u16 = [](std::size_t number) {
    const auto value = static_cast<std::uint16_t>(number);
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
  };
  const auto u32 = [](std::size_t number) {
    const auto value = static_cast<std::uint32_t>(number);
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
  };

  const auto high = static_cast<std::size_t>(level * 0x8000);
  std::string samples;
  for (std::size_t i = 0; i < static_cast<std::size_t>(kBeepSeconds * kRate); ++i) {
    samples += u16(i % 100 < 50 ? high : -high);
  }
  const std::string format = u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16);
  const std::string wave = "WAVEfmt " + u32(format.size()) + format + "data" + u32(samples.size()) + samples;
  return "RIFF" + u32(wave.size()) + wave;
}

}  // namespace scarecrow::testing_audio
