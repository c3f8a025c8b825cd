/*
 * Checks the built-in word table of each locale against recorded sizes and a fingerprint, then
 * checks that each word can be played. The table of locales drives the main test: it builds a
 * table, hashes it whole and walks it category by category. A second test pins a few words with
 * spaces, hyphens or apostrophes, where letters and length differ.
 */
#include "wordlists/wordlists.h"

#include <gmock/gmock.h>

#include <cstdint>

#include "words/test_words.h"
#include "words/words.h"

namespace scarecrow {
namespace {

using testing::AllOf;
using testing::FieldsAre;
using testing::Ge;
using testing::Le;

constexpr int kTilesInARow = 15;

struct Locale {
  const char* code;
  WordTable (*makeTable)();
  // One count for each category, with category 1 at index 0.
  std::vector<size_t> sizes;
  // Of every word in order. It changes when a word is corrected; it must not change because one has moved.
  std::uint32_t fingerprint;
};

const Locale kLocales[] = {
    {"enUS", getWords_enUS, {49, 106, 39, 50, 47, 48, 45, 41, 96, 40, 153, 114, 65, 42}, 0x3990F51D},
    {"enGB", getWords_enGB, {50, 106, 38, 50, 47, 48, 45, 41, 96, 77, 153, 114, 66, 77}, 0x558A95F0},
    {"ptBR", getWords_ptBR, {51, 106, 46, 50, 48, 49, 44, 44, 97, 39, 163, 115, 60, 37}, 0x78CA9CE3},
    {"ptPT", getWords_ptPT, {51, 106, 45, 50, 48, 49, 80, 44, 96, 48, 163, 115, 60, 42}, 0x03C0B8A2},
    {"esES", getWords_esES, {44, 100, 58, 50, 55, 45, 71, 38, 96, 45, 144, 115, 76, 44}, 0x9B80FE19},
    {"esAR", getWords_esAR, {44, 100, 58, 50, 55, 45, 72, 38, 96, 45, 144, 115, 76, 53}, 0x8096F7E8},
    {"esMX", getWords_esMX, {44, 100, 58, 50, 55, 45, 86, 38, 96, 45, 144, 115, 76, 68}, 0x6D8BEE08},
    {"itIT", getWords_itIT, {48, 103, 64, 49, 56, 41, 54, 37, 92, 40, 129, 113, 50, 39}, 0x5D05D814},
    {"frFR", getWords_frFR, {48, 103, 35, 50, 40, 43, 70, 40, 175, 67, 84, 110, 57, 46}, 0x83F28E95},
    {"frCA", getWords_frCA, {48, 103, 35, 50, 40, 43, 68, 40, 117, 29, 84, 110, 57, 70}, 0x05D30546},
};

// FNV-1a, with a line break after each word.
std::uint32_t fingerprintOf(const WordTable& table) {
  std::uint32_t hash = 2166136261;
  for (const auto& [category, words] : table) {
    for (const WordStruct& word : words) {
      // The line break keeps "ab", "c" apart from "a", "bc". Whole code points are mixed in, not
      // bytes, and the product wraps at 32 bits. Ids and category numbers are not hashed; the main
      // test checks them separately.
      for (const char32_t character : word.word + U'\n') hash = (hash ^ character) * 16777619;
    }
  }
  return hash;
}

// Every tile must be revealed by a key from A to Z, or else need no guessing.
void expectPlayable(const WordStruct& word) {
  // The length counts code points, spaces and punctuation included.
  EXPECT_EQ(word.length, std::ssize(word.word));
  EXPECT_THAT(word.length, AllOf(Ge(2), Le(kTilesInARow)));
  int keyed = 0;
  for (int index = 0; index < word.length; ++index) {
    // The base is the plain capital behind an accented letter. Spaces, hyphens and apostrophes are
    // their own base and are not counted as keyed.
    const std::string key = Words::getLetterMapOnIndex(word.word, index).base;
    if (key == " " || key == "-" || key == "'") continue;
    EXPECT_TRUE(key.size() == 1 && key >= "A" && key <= "Z") << "at " << index;
    ++keyed;
  }
  EXPECT_EQ(word.letters, keyed);
}

TEST(WordLists, EveryLocaleHoldsItsWordsInOrderAndAllCanBePlayed) {
  for (const auto& [code, makeTable, sizes, fingerprint] : kLocales) {
    SCOPED_TRACE(code);
    const WordTable table = makeTable();
    // A mismatch here ends the whole test, so later locales are not looked at. It also guards the
    // lookups by category below.
    ASSERT_EQ(table.size(), sizes.size());
    EXPECT_EQ(fingerprintOf(table), fingerprint);

    for (const auto& [category, words] : table) {
      EXPECT_EQ(words.size(), sizes.at(static_cast<size_t>(category - 1))) << "category " << category;
      for (int id = 0; const WordStruct& word : words) {
        SCOPED_TRACE(testing::Message() << "category " << category << ", word " << id);
        // A word's id must equal its position in its category.
        EXPECT_EQ(word.id, id++);
        expectPlayable(word);
      }
    }
  }
}

TEST(WordLists, OnlyLettersCountAsLetters) {
  // The fields are id, text, letters and length. Here 13 characters less a space and an apostrophe
  // leave 11 letters.
  EXPECT_THAT(getWords_frFR()[7][0], FieldsAre(0, U"à l'intérieur", 11, 13));
  EXPECT_THAT(getWords_frCA()[7][57], FieldsAre(57, U"un zoo la nuit", 11, 14));
  // The trailing space is part of the word: it adds to the length but not to the letters.
  EXPECT_THAT(getWords_frCA()[14][12], FieldsAre(12, U"dallas ", 6, 7));
  EXPECT_THAT(getWords_enUS()[7][44], FieldsAre(44, U"x-men", 4, 5));
  EXPECT_THAT(getWords_test()[3][4], FieldsAre(4, U"aa eeeee", 7, 8));
}

}  // namespace
}  // namespace scarecrow
