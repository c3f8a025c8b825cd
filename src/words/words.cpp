/*
 * Deals categories and words at random and remembers in the settings which are still to come.
 * allWords_ holds the full table of the locale, while the two notAnswered members hold what is
 * left, which shrinks with each draw and is written back as ids joined by commas. A draw goes from
 * getRandomWordByCategory to drawWord and, when that runs dry, through the settings and then the
 * full list. The full table has to be loaded before any stored word id is read, since an id means
 * nothing without it.
 */
#include "words/words.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "framework/language/language.h"
#include "framework/text/converters.h"
#include "framework/util/my_helper.h"
#include "platform/core/random.h"
#include "platform/storage/settings.h"

namespace scarecrow {
namespace {

// Holds the function and not its table, so only the words of the locale in use get built.
struct LocaleWords {
  std::string_view locale;
  WordTable (*makeTable)();
};

constexpr LocaleWords kLocales[] = {
    {"enUS", getWords_enUS}, {"enGB", getWords_enGB}, {"ptBR", getWords_ptBR}, {"ptPT", getWords_ptPT},
    {"esES", getWords_esES}, {"esAR", getWords_esAR}, {"esMX", getWords_esMX}, {"itIT", getWords_itIT},
    {"frFR", getWords_frFR}, {"frCA", getWords_frCA},
};

// Language "pt" and country "BR" give "ptBR", which has to match an entry of kLocales letter for
// letter.
std::string currentLocale() {
  return Language::shared()->getLanguageCode() + Language::shared()->getCountryCode();
}

// With category 3 in Brazil the full key is "notAnsweredWordsIndexes3_ptBR", so one locale's
// progress never overwrites another's.
std::string localKey(const std::string& key) { return key + '_' + currentLocale(); }

std::string wordsKey(int category) { return Words::wordsKeyPrefix + intToStr(category); }

bool isCategory(int id) { return id >= 1 && id <= Words::kCategoryCount; }

std::vector<int> allCategories() {
  std::vector<int> ids(Words::kCategoryCount);
  std::iota(ids.begin(), ids.end(), 1);
  return ids;
}

std::vector<int> splitIds(const std::string& text) {
  std::vector<int> ids;
  for (const std::string& piece : MyHelper::splitStr(text, ",")) ids.push_back(strToInt(piece));
  return ids;
}

// The ids 1, 2 and 14 become "1,2,14", and an empty list becomes an empty text.
std::string joinIds(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) {
    if (!text.empty()) text += ',';
    text += intToStr(id);
  }
  return text;
}

// The pointer leads into the list itself, so it holds only as long as the list is not changed.
const WordStruct* wordAt(const WordList& words, int id) {
  return id >= 0 && id < std::ssize(words) ? &words[static_cast<size_t>(id)] : nullptr;
}

// By text and not by id, since a list may hold the same text twice.
bool isTaken(const WordStruct& word, const Words::TakenWords& taken) {
  return std::ranges::any_of(taken, [&](const auto& row) { return row.second.word == word.word; });
}

// The items must not be empty: the range would then run from 0 to -1, which the distribution does
// not allow.
template <class T>
auto pickRandom(const std::vector<T>& items) {
  std::uniform_int_distribution<int> index(0, static_cast<int>(items.size()) - 1);
  return items.begin() + index(platform::randomEngine());
}

}  // namespace

// The words left are not read here. Each category's list stays empty until its first draw, which
// then loads it from the settings.
void Words::onCreate() {
  initAllWordsMap();
  initNotAnsweredCategoriesMap();
}

// The table comes first because stored ids are looked up in it. The words left must be read anew
// as well, or words of the former language would still be dealt.
void Words::reload() {
  initAllWordsMap();
  initNotAnsweredCategoriesMap();
  initNotAnsweredWordsMap();
}

void Words::reset() {
  for (const int category : allCategories()) resetNotAnsweredWordsMapByCategory(category);
}

void Words::setUserCategoriesSelection(const std::string& selection) {
  selectedCategories_ = splitIds(selection);
  // Drops ids outside 1 to 14, so that after a reset each selected id is sure to be a candidate.
  std::erase_if(selectedCategories_, [](int id) { return !isCategory(id); });
}

int Words::getRandomCategory() {
  // With 3 and 5 selected and only 1 left, there is no candidate. All fourteen then come back, the
  // unselected ones too, and the draw is between 3 and 5.
  if (candidateCategories().empty()) resetNotAnsweredCategoriesMap();
  const std::vector<int> candidates = candidateCategories();
  return *pickRandom(candidates);
}

void Words::saveCategoryAsAnswered(int category) {
  const auto found = std::ranges::find(notAnsweredCategories_, category);
  if (found != notAnsweredCategories_.end()) notAnsweredCategories_.erase(found);
  save(categoriesKey, joinIds(notAnsweredCategories_));
}

std::string Words::getCategoryName(int category) const {
  const auto found = categoryNames.find(category);
  if (found == categoryNames.end()) return {};
  return Language::shared()->string("#" + found->second + "#");
}

WordStruct Words::getRandomWordByCategory(int category, const TakenWords& taken) {
  if (const auto word = drawWord(category, taken)) return *word;
  // The list in memory is empty, either never loaded or used up by words on the board. Reading the
  // settings covers the first case and brings back words passed over since the last save.
  initNotAnsweredWordsMapByCategory(category);
  if (const auto word = drawWord(category, taken)) return *word;
  // All that the settings had left is on the board already.
  resetNotAnsweredWordsMapByCategory(category);
  // Still finds nothing when the category has no words or each of them is on the board.
  return drawWord(category, taken).value_or(WordStruct());
}

WordStruct Words::getEspecificWordForTest(int category, int index) const {
  const WordStruct* word = wordAt(wordsOf(category), index);
  return word != nullptr ? *word : WordStruct();
}

void Words::initAllWordsMap() {
  const auto found = std::ranges::find(kLocales, currentLocale(), &LocaleWords::locale);
  if (found != std::end(kLocales)) allWords_ = found->makeTable();
}

// A list of nothing but 0 reads as empty, and stays stored as it is until a draw finds no category.
void Words::initNotAnsweredCategoriesMap() {
  notAnsweredCategories_ = splitIds(load(categoriesKey));
  if (notAnsweredCategories_.empty()) {
    resetNotAnsweredCategoriesMap();
    return;
  }
  std::erase(notAnsweredCategories_, 0);
}

void Words::resetNotAnsweredCategoriesMap() {
  notAnsweredCategories_ = allCategories();
  save(categoriesKey, joinIds(notAnsweredCategories_));
}

void Words::initNotAnsweredWordsMap() {
  for (const int category : allCategories()) initNotAnsweredWordsMapByCategory(category);
}

// A damaged setting may name words that do not exist, or the same word without end.
void Words::initNotAnsweredWordsMapByCategory(int category) {
  WordList& left = notAnsweredWords_[category];
  left.clear();
  for (const int id : splitIds(load(wordsKey(category)))) {
    const WordStruct* word = wordAt(wordsOf(category), id);
    // Ids past the end of the list and repeats are skipped, so "2,2,999" leaves one word at most.
    if (word != nullptr && std::ranges::count(left, id, &WordStruct::id) == 0) left.push_back(*word);
  }
  if (left.empty()) resetNotAnsweredWordsMapByCategory(category);
}

void Words::resetNotAnsweredWordsMapByCategory(int category) {
  notAnsweredWords_[category] = wordsOf(category);
  saveNotAnsweredWords(category);
}

void Words::save(const std::string& key, const std::string& value) {
  platform::Settings::get().setString(localKey(key), value);
}

std::string Words::load(const std::string& key) { return platform::Settings::get().getString(localKey(key)); }

const WordList& Words::wordsOf(int category) const {
  // Static, so that the reference returned for an unknown category stays valid after the call.
  static const WordList kNone;
  const auto found = allWords_.find(category);
  return found != allWords_.end() ? found->second : kNone;
}

std::vector<int> Words::candidateCategories() const {
  std::vector<int> candidates;
  // Keeps the order of the selection, and an id selected twice is twice as likely to be picked.
  for (const int selected : selectedCategories_.empty() ? allCategories() : selectedCategories_) {
    for (const int left : notAnsweredCategories_) {
      if (left == selected) candidates.push_back(selected);
    }
  }
  return candidates;
}

// A word that is passed over for being on the board counts as drawn.
std::optional<WordStruct> Words::drawWord(int category, const TakenWords& taken) {
  WordList& left = notAnsweredWords_[category];
  while (!left.empty()) {
    const auto picked = pickRandom(left);
    // The copy has to come before the erase, which makes the iterator invalid.
    WordStruct word = *picked;
    left.erase(picked);
    if (isTaken(word, taken)) continue;
    // Saved only when a word is found. This also stores the loss of those passed over on the way.
    saveNotAnsweredWords(category);
    return word;
  }
  return std::nullopt;
}

void Words::saveNotAnsweredWords(int category) {
  std::vector<int> ids;
  for (const WordStruct& word : notAnsweredWords_[category]) ids.push_back(word.id);
  save(wordsKey(category), joinIds(ids));
}

}  // namespace scarecrow
