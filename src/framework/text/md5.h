#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace scarecrow {

// The message digest of RFC 1321.
class MD5 {
 public:
  MD5() { init(); }
  // Fed with the text, and finalized.
  explicit MD5(const std::string& text);

  void init();
  void update(const unsigned char* bytes, std::size_t length);
  void update(const char* bytes, std::size_t length);
  // Only the first call does anything.
  MD5& finalize();

  // 32 lowercase digits; empty until finalized.
  std::string hexdigest() const;

 private:
  static constexpr std::size_t kBlockSize = 64;
  using Block = std::array<unsigned char, kBlockSize>;

  void transform(const Block& block);

  // Between words and their bytes, the lowest first.
  static void encode(std::span<unsigned char> bytes, std::span<const std::uint32_t> words);
  static void decode(std::span<std::uint32_t> words, std::span<const unsigned char> bytes);

  bool finalized_ = false;
  Block buffer_{};
  std::uint64_t bitCount_ = 0;
  std::array<std::uint32_t, 4> state_{};
  std::array<unsigned char, 16> digest_{};
};

std::ostream& operator<<(std::ostream& out, const MD5& digest);

std::string md5(const std::string& text);

}  // namespace scarecrow
