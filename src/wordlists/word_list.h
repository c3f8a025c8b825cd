#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace scarecrow {

// One playable word.
struct WordStruct {
  int id = 0;           // Its position in its list.
  std::u32string word;  // In lower case, each accented letter a single character.
  int letters = 0;      // What the player has to find: all but spaces, hyphens and apostrophes.
  int length = 0;       // One tile for each character.

  bool operator==(const WordStruct&) const = default;
};

// The words of one category.
using WordList = std::vector<WordStruct>;

// The words of one locale, by category id.
using WordTable = std::map<int, WordList>;

// Numbers the texts from 0 and counts their characters.
WordList makeWordList(std::initializer_list<const char32_t*> texts);

// Builds each list and files it under its category id, counted from 1.
WordTable makeWordTable(std::initializer_list<WordList (*)()> categories);

}  // namespace scarecrow
