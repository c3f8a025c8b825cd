/*
 * Splits a character of a word into the plain capital that reveals it and the capital that its
 * tile shows. Accented letters come from a table, and what is not in it goes through toCapital.
 */
#include "words/words.h"

namespace scarecrow {
namespace {

struct AccentedLetter {
  std::u32string_view forms;
  const char* base;
  const char* shown;
};

constexpr AccentedLetter kAccentedLetters[] = {
    {U"Àà", "A", "À"}, {U"Áá", "A", "Á"}, {U"Ââ", "A", "Â"}, {U"Ãã", "A", "Ã"}, {U"Çç", "C", "Ç"},
    {U"Èè", "E", "È"}, {U"Éé", "E", "É"}, {U"Êê", "E", "Ê"}, {U"Ëë", "E", "Ë"}, {U"Íí", "I", "Í"},
    {U"Îî", "I", "Î"}, {U"Ïï", "I", "Ï"}, {U"Ññ", "N", "Ñ"}, {U"Òò", "O", "Ò"}, {U"Óó", "O", "Ó"},
    {U"Ôô", "O", "Ô"}, {U"Õõ", "O", "Õ"}, {U"Ùù", "U", "Ù"}, {U"Úú", "U", "Ú"}, {U"Ûû", "U", "Û"},
    {U"Üü", "U", "Ü"},
};

// The C library's answer would depend on the device's locale.
char toCapital(char32_t character) {
  // Moves a small letter to its capital, as 'c' is 99 - 97 + 65 = 67, 'C'. Digits, spaces and
  // hyphens pass unchanged.
  return static_cast<char>(character >= U'a' && character <= U'z' ? character - U'a' + U'A' : character);
}

}  // namespace

Words::LetterPair Words::getLetterMapOnIndex(std::u32string_view word, int index) {
  if (index < 0 || index >= std::ssize(word)) return {};
  const char32_t character = word[static_cast<size_t>(index)];
  // Either case matches, so index 1 of "ação" gives "C" and "Ç".
  for (const auto& [forms, base, shown] : kAccentedLetters) {
    if (forms.find(character) != forms.npos) return {base, shown};
  }
  const std::string plain(1, toCapital(character));
  return {plain, plain};
}

}  // namespace scarecrow
