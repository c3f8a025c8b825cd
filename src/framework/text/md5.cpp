/*
 * Computes an MD5 digest from bytes fed in pieces of any length. update collects them in a 64-byte
 * block and runs transform when it is full, finalize pads the last block and stores the digest,
 * and hexdigest prints it. The bit count both places the next byte in the block and goes into the
 * padding.
 */
#include "framework/text/md5.h"

#include <bit>
#include <cmath>
#include <ostream>

namespace scarecrow {
namespace {

using Word = std::uint32_t;

// Step i of a round takes word (firstWord + i * wordStride) mod 16 of the block.
struct Round {
  Word (*mix)(Word b, Word c, Word d);
  std::size_t firstWord;
  std::size_t wordStride;
  std::array<int, 4> rotations;
};

constexpr Round kRounds[] = {
    {[](Word b, Word c, Word d) { return (b & c) | (~b & d); }, 0, 1, {7, 12, 17, 22}},
    {[](Word b, Word c, Word d) { return (b & d) | (c & ~d); }, 1, 5, {5, 9, 14, 20}},
    {[](Word b, Word c, Word d) { return b ^ c ^ d; }, 5, 3, {4, 11, 16, 23}},
    {[](Word b, Word c, Word d) { return c ^ (b | ~d); }, 0, 7, {6, 10, 15, 21}},
};

// The standard defines its 64 constants by this formula.
Word constantOf(int step) { return static_cast<Word>(std::ldexp(std::abs(std::sin(step + 1)), 32)); }

}  // namespace

MD5::MD5(const std::string& text) : MD5() {
  update(text.data(), text.size());
  finalize();
}

// Needed before a finalized object takes another text, because finalize leaves state_ as the last
// block made it.
void MD5::init() {
  finalized_ = false;
  bitCount_ = 0;
  state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void MD5::update(const unsigned char* bytes, std::size_t length) {
  for (const unsigned char byte : std::span(bytes, length)) {
    const std::size_t place = bitCount_ / 8 % kBlockSize;
    buffer_[place] = byte;
    bitCount_ += 8;
    if (place + 1 == kBlockSize) transform(buffer_);
  }
}

void MD5::update(const char* bytes, std::size_t length) {
  update(reinterpret_cast<const unsigned char*>(bytes), length);
}

MD5& MD5::finalize() {
  if (finalized_) return *this;

  std::array<unsigned char, 8> length{};
  // The length is saved before padding starts, since update raises the count for padding bytes
  // too.
  encode(length, std::array{static_cast<Word>(bitCount_), static_cast<Word>(bitCount_ >> 32)});
  // Zeros follow up to byte 56 of a block, so that the length fills it and triggers the last
  // transform. A text of 3 bytes takes this marker, 52 zeros and 8 length bytes; one of 56 bytes
  // runs into a second block.
  update("\x80", 1);
  while (bitCount_ / 8 % kBlockSize != kBlockSize - length.size()) update("\0", 1);
  update(length.data(), length.size());

  encode(digest_, state_);
  buffer_ = {};
  bitCount_ = 0;
  finalized_ = true;
  return *this;
}

std::string MD5::hexdigest() const {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  if (!finalized_) return text;
  for (const unsigned char byte : digest_) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

void MD5::transform(const Block& block) {
  // Must start at zero, as decode only sets bits.
  std::array<Word, 16> words{};
  decode(words, block);

  // These are copies, so state_ still holds the old values for the addition at the end.
  auto [a, b, c, d] = state_;
  int step = 0;
  for (const Round& round : kRounds) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const Word word = words[(round.firstWord + i * round.wordStride) % words.size()];
      const Word sum = a + round.mix(b, c, d) + word + constantOf(step++);
      a = d;
      d = c;
      c = b;
      // b changes last, after c has taken its old value, and the rotated sum is added to that same
      // old value.
      b += std::rotl(sum, round.rotations[i % 4]);
    }
  }
  state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

// The size of the byte span decides how much is written. Byte 6 comes from word 1 shifted by 16,
// and 0x67452301 becomes 01 23 45 67.
void MD5::encode(std::span<unsigned char> bytes, std::span<const Word> words) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>(words[i / 4] >> i % 4 * 8);
}

void MD5::decode(std::span<Word> words, std::span<const unsigned char> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= Word{bytes[i]} << i % 4 * 8;
}

std::ostream& operator<<(std::ostream& out, const MD5& digest) { return out << digest.hexdigest(); }

std::string md5(const std::string& text) { return MD5(text).hexdigest(); }

}  // namespace scarecrow
