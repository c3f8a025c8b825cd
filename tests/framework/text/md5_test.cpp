/*
 * Checks the MD5 digest of whole texts and of texts fed in pieces, and the life of a digest
 * object. Data goes in through update, finalize closes the digest, and hexdigest gives it as 32
 * hexadecimal characters; init starts the object over.
 */
#include "framework/text/md5.h"

#include <gtest/gtest.h>

#include <sstream>

namespace scarecrow {
namespace {

TEST(MD5, DigestsTheTestSuiteOfItsStandard) {
  const struct {
    std::string message;
    std::string digest;
  } suite[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [message, digest] : suite) {
    EXPECT_EQ(md5(message), digest) << '"' << message << '"';
  }
}

TEST(MD5, FedInPiecesAcrossBlocksItGivesTheSameDigest) {
  const std::string text(200, 'x');
  MD5 pieces;
  // 7 does not divide the block size of 64, so pieces straddle the block boundaries. The last one
  // has 4 bytes, as 28 pieces make 196.
  for (std::size_t at = 0; at < text.size(); at += 7)
    pieces.update(text.data() + at, std::min<std::size_t>(7, text.size() - at));
  pieces.finalize();
  EXPECT_EQ(pieces.hexdigest(), md5(text));

  // 55, 56 and 64 bytes are where the padding takes one block or two.
  for (const std::size_t length : {55, 56, 63, 64, 65}) {
    MD5 whole;
    const std::string piece(length, 'q');
    whole.update(piece.data(), piece.size());
    // Padding takes at least 9 bytes, a marker and the 8 of the length: 55 bytes just fill one
    // block, and 56 need a second.
    EXPECT_EQ(whole.finalize().hexdigest(), md5(piece)) << length;
    EXPECT_EQ(md5(piece).size(), 32U);
  }
}

TEST(MD5, DigestsTheBytesAsTheyAre) {
  // "é" in UTF-8 is the two bytes C3 A9.
  EXPECT_EQ(md5("\xc3\xa9"), md5(std::string{'\xc3', '\xa9'}));
  EXPECT_NE(md5("\xc3\xa9"), md5("\xe9"));
  // The length is given because the literal would otherwise end at its zero byte.
  EXPECT_EQ(md5(std::string("a\0b", 3)).size(), 32U);
  EXPECT_NE(md5(std::string("a\0b", 3)), md5("a"));
}

TEST(MD5, IsEmptyUntilFinalizedAndFixedAfterwards) {
  MD5 digest;
  digest.update("abc", 3);
  EXPECT_EQ(digest.hexdigest(), "");

  digest.finalize();
  // Data after finalize is ignored, and a second finalize changes nothing, so the digest stays
  // that of "abc".
  digest.update("more", 4);
  digest.finalize();
  EXPECT_EQ(digest.hexdigest(), "900150983cd24fb0d6963f7d28e17f72");

  std::ostringstream out;
  out << digest;
  EXPECT_EQ(out.str(), "900150983cd24fb0d6963f7d28e17f72");

  digest.init();
  digest.update("a", 1);
  EXPECT_EQ(digest.finalize().hexdigest(), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace scarecrow
