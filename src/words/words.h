#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singlton.h"
#include "wordlists/wordlists.h"

namespace scarecrow {

// Deals categories and words in the current language. What has not been dealt yet is kept in the settings,
// for each locale apart, so that a player meets every word of a category before any comes back.
class Words final : public Singlton<Words> {
 public:
  using WordStruct = scarecrow::WordStruct;

  // The words already on the board, by row.
  using TakenWords = std::map<int, WordStruct>;

  // One character of a word, in capitals and in UTF-8.
  struct LetterPair {
    std::string base;   // The key that reveals it: "C".
    std::string shown;  // What its tile shows: "Ç".

    bool operator==(const LetterPair&) const = default;
  };

  static constexpr int kCategoryCount = 14;

  // The settings that keep what has not been dealt: the categories, and, followed by a category's id, the
  // words of that category.
  static constexpr const char* categoriesKey = "notAnsweredCategoriesIndexes";
  static constexpr const char* wordsKeyPrefix = "notAnsweredWordsIndexes";

  // The key of each category's name in the language packs, by id.
  static inline const std::map<int, std::string> categoryNames = {
      {1, "Food"},     {2, "Animals"},    {3, "House"},        {4, "Cities"},    {5, "Body"},
      {6, "Sports"},   {7, "Movies"},     {8, "Fruits"},       {9, "Brands"},    {10, "Songs"},
      {11, "Objects"}, {12, "Countries"}, {13, "Professions"}, {14, "TV Shows"},
  };

  void onCreate() override;

  // Takes up the words and the progress of the language that has just been chosen.
  void reload();

  // Puts every word of the current locale back into play.
  void reset();

  // Takes ids joined by commas. A selection that names no category stands for all of them.
  void setUserCategoriesSelection(const std::string& selection);

  // One of the selected categories not yet played. When there is none, all come back into play.
  int getRandomCategory();
  void saveCategoryAsAnswered(int category);

  // In the player's language; empty for an unknown id.
  std::string getCategoryName(int category) const;

  // Draws a word that is not taken, and stores that it was drawn. Empty when the category has none to give.
  WordStruct getRandomWordByCategory(int category, const TakenWords& taken);

  // Each is empty for an index out of range.
  WordStruct getEspecificWordForTest(int category, int index) const;
  static LetterPair getLetterMapOnIndex(std::u32string_view word, int index);

  // Keeps the table that it has when the locale has none.
  void initAllWordsMap();

  // An `init` reads progress from the settings, and falls back on its `reset`, which stores the full list.
  void initNotAnsweredCategoriesMap();
  void resetNotAnsweredCategoriesMap();
  void initNotAnsweredWordsMap();
  void initNotAnsweredWordsMapByCategory(int category);
  void resetNotAnsweredWordsMapByCategory(int category);
  void checkAllIndexes() const {}

  // A setting of the current locale.
  static void save(const std::string& key, const std::string& value);
  static std::string load(const std::string& key);

 private:
  const WordList& wordsOf(int category) const;
  std::vector<int> candidateCategories() const;
  std::optional<WordStruct> drawWord(int category, const TakenWords& taken);
  void saveNotAnsweredWords(int category);

  WordTable allWords_;
  WordTable notAnsweredWords_;
  std::vector<int> notAnsweredCategories_;
  std::vector<int> selectedCategories_;
};

}  // namespace scarecrow
