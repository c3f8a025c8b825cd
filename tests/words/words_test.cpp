/*
 * Tests how words and categories are drawn, how progress is kept in the settings, and how letters
 * map to keys. The fixture writes small language files, seeds the random engine and starts a Words
 * object on top of a settings store that outlives it. Tests plant or read the stored lists,
 * restart or change language, and then draw. The lists hold what has not been played yet, as
 * numbers joined by commas, under a key for each locale.
 */
#include "words/words.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "framework/language/language.h"
#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/files/assets.h"
#include "platform/storage/settings.h"
#include "support/logging_host.h"
#include "support/temp_folder.h"

namespace scarecrow {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

constexpr int kRows = 4;
constexpr int kFood = 1;
constexpr int kSongs = 10;
constexpr size_t kUsFoods = 49;
constexpr const char* kUsCategoriesKey = "notAnsweredCategoriesIndexes_enUS";
constexpr const char* kUsFoodKey = "notAnsweredWordsIndexes1_enUS";
constexpr const char* kAllCategories = "1,2,3,4,5,6,7,8,9,10,11,12,13,14";

std::string repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

// Words is created last, after the files, settings, seed and language it starts from. Members are
// destroyed in reverse, so it also goes before the settings and the folder.
struct WordStore : testing::Test {
  WordStore() {
    folder.write("lang/lang.xml", R"(<root><languages>
      <pack enUS="en.plist"/> <pack ptPT="pt.plist"/> <pack deDE="en.plist"/>
    </languages></root>)");
    folder.write("pt.plist", R"(<plist><dict>
      <key>Food</key> <string>Comida</string> <key>TV Shows</key> <string>Séries</string>
    </dict></plist>)");
    platform::randomEngine().seed(1);
    Language::shared()->setLanguage("en", "US");
    restart();
  }
  // The language service was made from this test's files, which go with it.
  ~WordStore() override { platform::ProcessState::forgetAll(); }

  // Destroys the old object before making a new one, so only what was stored in the settings
  // carries over.
  void restart() { words.emplace().onCreate(); }

  // Unlike a restart, this keeps the same Words object and only reloads it.
  void changeLanguage(const char* language, const char* country) {
    Language::shared()->setLanguage(language, country);
    words->reload();
  }

  // Drawing alone leaves a category in the stored list; saving it as answered is what takes it
  // out.
  int playCategory() {
    const int category = words->getRandomCategory();
    words->saveCategoryAsAnswered(category);
    return category;
  }

  // The different texts on a new board.
  std::set<std::u32string> dealBoard(int category) {
    Words::TakenWords taken;
    std::set<std::u32string> texts;
    for (int row = 0; row < kRows; ++row) {
      const WordStruct word = words->getRandomWordByCategory(category, taken);
      // Words dealt so far are passed to the next draw so that it can avoid them. The set drops
      // repeats and empty draws, so a size of kRows means four different words.
      taken[row] = word;
      if (!word.word.empty()) texts.insert(word.word);
    }
    return texts;
  }

  testing_support::LoggingHost device;
  testing_support::TempFolder folder;
  platform::Assets assets{{folder.path()}};
  platform::Settings settings{folder.path() / "settings.db"};
  std::optional<Words> words;
};

TEST_F(WordStore, NoWordComesBackBeforeAllHaveBeenDrawnEvenAcrossRestarts) {
  for (int pass = 0; pass < 2; ++pass) {
    std::set<int> drawn;
    for (size_t draw = 0; draw < kUsFoods; ++draw) {
      // Restarts before draws 5, 15, 25, 35 and 45 of each pass, so the rest of the list has to
      // come from the settings.
      if (draw % 10 == 5) restart();
      const WordStruct word = words->getRandomWordByCategory(kFood, {});
      EXPECT_EQ(word, words->getEspecificWordForTest(kFood, word.id));
      drawn.insert(word.id);
    }
    EXPECT_THAT(drawn, SizeIs(kUsFoods));
    // The default differs from the expected text, which proves the key is stored as an empty list
    // and not missing. The second pass then has to start from that empty list.
    EXPECT_EQ(settings.getString(kUsFoodKey, "absent"), "");
  }
}

TEST_F(WordStore, NoBoardHoldsAWordTwiceEvenWhereAListDoes) {
  changeLanguage("pt", "PT");
  for (int round = 0; round < 300; ++round) ASSERT_THAT(dealBoard(kSongs), SizeIs(kRows));

  // Only four ids are left, fewer than four texts may be behind them, and still the board must be
  // full and include both of these words.
  settings.setString("notAnsweredWordsIndexes10_ptPT", "27,28,32,33");
  restart();
  EXPECT_THAT(dealBoard(kSongs), AllOf(SizeIs(kRows), testing::IsSupersetOf({U"o tempo", U"regras"})));
}

TEST_F(WordStore, EverySelectedCategoryIsPlayedBeforeAnyComesBack) {
  EXPECT_EQ(settings.getString(kUsCategoriesKey), kAllCategories);
  std::set<int> played;
  for (int round = 0; round < 3; ++round) {
    restart();
    // The selection is given again after each restart, while the three different results rest on
    // the stored list alone.
    words->setUserCategoriesSelection("2,5,14,");
    played.insert(playCategory());
  }
  EXPECT_THAT(played, ElementsAre(2, 5, 14));
  EXPECT_EQ(settings.getString(kUsCategoriesKey), "1,3,4,6,7,8,9,10,11,12,13");

  // All three selected categories are used up, so this draw refills the list. As the draw is not
  // saved as answered, all fourteen stay in it.
  EXPECT_THAT(played, testing::Contains(words->getRandomCategory()));
  EXPECT_EQ(settings.getString(kUsCategoriesKey), kAllCategories);
}

TEST_F(WordStore, AStoredListOfNoCategoryStaysAsItIsUntilADrawFindsNone) {
  // The list has pieces but none is a valid category. Loading leaves it alone; the first draw that
  // finds nothing to offer replaces it.
  settings.setString(kUsCategoriesKey, "0,0");
  restart();
  EXPECT_EQ(settings.getString(kUsCategoriesKey), "0,0");
  words->setUserCategoriesSelection("2,");
  EXPECT_EQ(words->getRandomCategory(), 2);
  EXPECT_EQ(settings.getString(kUsCategoriesKey), kAllCategories);

  // A list with no pieces at all is filled as it is read.
  settings.setString(kUsCategoriesKey, ",");
  restart();
  EXPECT_EQ(settings.getString(kUsCategoriesKey), kAllCategories);
}

TEST_F(WordStore, ASelectionThatNamesNoCategoryStandsForAll) {
  // The last selection has numbers just outside 1 to 14 and a piece that is no number. Fourteen
  // rounds must then give fourteen different categories.
  for (const char* selection : {"", ",", "0,-2,15,x"}) {
    words->setUserCategoriesSelection(selection);
    std::set<int> played;
    for (int round = 0; round < Words::kCategoryCount; ++round) played.insert(playCategory());
    EXPECT_THAT(played, AllOf(SizeIs(Words::kCategoryCount), Each(AllOf(Ge(1), Le(14))))) << selection;
  }
}

TEST_F(WordStore, LocalesKeepTheirProgressApart) {
  settings.setString(kUsCategoriesKey, "3,,5,");
  settings.setString(kUsFoodKey, "4,0");
  settings.setString("notAnsweredCategoriesIndexes_ptPT", "7,8,9");
  settings.setString("notAnsweredWordsIndexes1_ptPT", "0");
  restart();
  words->initNotAnsweredWordsMap();

  changeLanguage("pt", "PT");
  // The same category is answered in both locales. Only the Portuguese list holds 8, so "7,8,9"
  // becomes "7,9", while the US list loses nothing but its empty pieces.
  words->saveCategoryAsAnswered(8);
  EXPECT_EQ(settings.getString("notAnsweredCategoriesIndexes_ptPT"), "7,9");
  EXPECT_EQ(words->getRandomWordByCategory(kFood, {}).word, U"acarajé");

  changeLanguage("en", "US");
  words->saveCategoryAsAnswered(8);
  EXPECT_EQ(settings.getString(kUsCategoriesKey), "3,5");
  // Ids 4 and 0 are left for US food. With bacon already on the board, the draw has to be brisket.
  EXPECT_EQ(words->getRandomWordByCategory(kFood, {{0, {.word = U"bacon"}}}).word, U"brisket");
}

TEST_F(WordStore, AResetRefillsTheWordsOfTheCurrentLocaleAndNothingElse) {
  for (const char* key :
       {kUsCategoriesKey, "notAnsweredWordsIndexes14_enUS", "notAnsweredWordsIndexes14_ptPT"}) {
    settings.setString(key, "3");
  }
  words->reset();
  // The US list of category 14 has 42 words, so a full refill runs from 0 to 41.
  EXPECT_THAT(settings.getString("notAnsweredWordsIndexes14_enUS"),
              AllOf(testing::StartsWith("0,1,2,"), testing::EndsWith(",40,41")));
  EXPECT_EQ(settings.getString("notAnsweredWordsIndexes14_ptPT"), "3");
  EXPECT_EQ(settings.getString(kUsCategoriesKey), "3");
}

TEST_F(WordStore, DamagedProgressStillDealsARound) {
  // Each text is stored both as the category list and as the food list. For food, 49 is one past
  // the last id; other entries are too large for an integer type, repeat one id many times or hold
  // no number.
  const std::string damagedLists[] = {
      ",,,",
      "0",
      "nonsense",
      "-1,49,2147483647",
      "99999999999999999999",
      "15",
      "2,999",
      repeated("2,", 100'000),
  };
  for (const std::string& damaged : damagedLists) {
    SCOPED_TRACE(damaged.substr(0, 20));
    settings.setString(kUsCategoriesKey, damaged);
    settings.setString(kUsFoodKey, damaged);
    restart();
    // Of these two only 1 is a category, so food must come up whatever the stored list says.
    words->setUserCategoriesSelection("1,15,");
    EXPECT_EQ(playCategory(), kFood);
    EXPECT_THAT(dealBoard(kFood), SizeIs(kRows));
  }
}

TEST_F(WordStore, WhereThereAreNoWordsADrawIsEmpty) {
  EXPECT_EQ(words->getRandomWordByCategory(15, {}), WordStruct());

  // A reload for a locale without words keeps the table already in memory. A new object has no
  // earlier table to keep, so its draws are empty.
  changeLanguage("de", "DE");
  EXPECT_THAT(dealBoard(kFood), SizeIs(kRows)) << "the last table is kept";
  restart();
  EXPECT_EQ(words->getRandomWordByCategory(kFood, {}), WordStruct());
}

TEST_F(WordStore, CategoriesAreNamedInThePlayersLanguage) {
  changeLanguage("pt", "PT");
  // The language file is keyed by the English category name, so number 1 is looked up as "Food".
  EXPECT_EQ(words->getCategoryName(kFood), "Comida");
  EXPECT_EQ(words->getCategoryName(14), "Séries");
  EXPECT_EQ(words->getCategoryName(0), "");
  EXPECT_EQ(words->getCategoryName(15), "");
}

TEST(LetterFolding, EachCharacterHasAKeyAndACapitalToShow) {
  const std::u32string word = U"az -'àáâãçèéêëíîïñòóôõùúûüÉZ";
  std::string keys;
  std::string tiles;
  for (int index = 0; index < std::ssize(word); ++index) {
    const auto [base, shown] = Words::getLetterMapOnIndex(word, index);
    // The base is the key to guess and the second part is what the tile shows, so "é" gives "E"
    // and "É".
    keys += base;
    tiles += shown;
  }
  EXPECT_EQ(keys, "AZ -'AAAACEEEEIIINOOOOUUUUEZ");
  EXPECT_EQ(tiles, "AZ -'ÀÁÂÃÇÈÉÊËÍÎÏÑÒÓÔÕÙÚÛÜÉZ");
  // Index 3 is one past the end of the word; there, and below zero, both parts are empty.
  EXPECT_THAT(Words::getLetterMapOnIndex(U"cat", 3), FieldsAre("", ""));
  EXPECT_THAT(Words::getLetterMapOnIndex(U"cat", -1), FieldsAre("", ""));
}

}  // namespace
}  // namespace scarecrow
