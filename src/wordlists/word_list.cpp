/*
 * Turns text literals into numbered, measured words, and a row of list builders into a table. In
 * both, the order of the arguments is what gives the ids.
 */
#include "wordlists/word_list.h"

#include <algorithm>
#include <string_view>

namespace scarecrow {
namespace {

bool isLetter(char32_t character) { return character != U' ' && character != U'-' && character != U'\''; }

}  // namespace

WordList makeWordList(std::initializer_list<const char32_t*> texts) {
  WordList list;
  list.reserve(texts.size());
  for (const std::u32string_view text : texts) {
    // The size before the push is the new word's position. "micro-ondas" gets length 11 and
    // letters 10.
    list.push_back({.id = static_cast<int>(list.size()),
                    .word = std::u32string(text),
                    .letters = static_cast<int>(std::ranges::count_if(text, isLetter)),
                    .length = static_cast<int>(text.size())});
  }
  return list;
}

WordTable makeWordTable(std::initializer_list<WordList (*)()> categories) {
  WordTable table;
  int id = 0;
  // The increment comes first, so the first list gets key 1.
  for (const auto makeList : categories) table[++id] = makeList();
  return table;
}

}  // namespace scarecrow
