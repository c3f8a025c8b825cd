/*
 * Checks the home screen: bringing stored progress up to date, the best score, the language popup,
 * the request for an opinion and the sound switch. What the screen decides at launch is tested by
 * storing settings first and launching after; that order matters, since a value stored later can
 * go unnoticed. Sound is judged by the loudness of the recorded mix as well as by the buttons
 * shown. The last tests launch with faulty files and require that the way into a game stays open.
 */
#include <optional>

#include "framework/language/language.h"
#include "framework/loader/xml_loader.h"
#include "platform/app/stage.h"
#include "platform/input/input.h"
#include "platform/scene/label.h"
#include "screens/categories_scene.h"
#include "screens/home_scene.h"
#include "screens/language_layer.h"
#include "screens/rate_me_layer.h"
#include "screens/screens.h"
#include "support/sound_recording.h"

namespace scarecrow {
namespace {

using namespace screens_testing;
using testing::IsEmpty;

// Progress of the first category, as a player who has answered all but its first word leaves it.
constexpr const char* kProgressKey = "notAnsweredWordsIndexes1_enUS";
// The value is a comma-separated list of word indexes, here only the first. It differs from a
// fresh list, which begins "0,1,2,", so kept and reset progress can be told apart.
constexpr const char* kOneWordLeft = "0";

// One stored data version and what a launch makes of it. An empty storedVersion means that the
// setting is absent, which is not the same case as a stored 0.
struct Migration {
  std::optional<int> storedVersion;
  bool resetsProgress;
  int versionAfter;
};

void PrintTo(const Migration& migration, std::ostream* out) {
  *out << "version " << (migration.storedVersion ? std::to_string(*migration.storedVersion) : "absent");
}

class HomeMigration : public testing::TestWithParam<Migration> {};

// Versions below 6 lose their progress and become 6, except -1, which becomes 6 but keeps it.
// Version 6 is left alone, and the newer 7 is neither lowered nor reset.
INSTANTIATE_TEST_SUITE_P(Versions, HomeMigration,
                         testing::Values(Migration{std::nullopt, true, 6}, Migration{-1, false, 6},
                                         Migration{-2, true, 6}, Migration{0, true, 6}, Migration{5, true, 6},
                                         Migration{6, false, 6}, Migration{7, false, 7}));

TEST_P(HomeMigration, BringsStoredProgressUpToTheDataVersion) {
  GameDriver game;
  // Both settings must be in place before the launch, where the migration runs. For the absent
  // case nothing is written, so the key really does not exist.
  if (GetParam().storedVersion) settings().setInt("version", *GetParam().storedVersion);
  settings().setString(kProgressKey, kOneWordLeft);
  game.launchToHome();

  EXPECT_EQ(settings().getInt("version"), GetParam().versionAfter);
  const std::string progress = settings().getString(kProgressKey);
  if (GetParam().resetsProgress) {
    EXPECT_THAT(progress, testing::StartsWith("0,1,2,"));
  } else {
    EXPECT_EQ(progress, kOneWordLeft);
  }
}

TEST(Home, ShowsTheBestScoreAndAgainWhenThePlayerComesBackWithABetterOne) {
  GameDriver game;
  settings().setInt("highScore", 1200);
  game.launchToHome();
  const auto* label = dynamic_cast<platform::Label*>(game.find("highScore"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "1200");

  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  settings().setInt("highScore", 3400);
  game.pressBack();
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  // Looked up again, so the check reads the label now on the screen and not one remembered from
  // before the visit to the categories.
  label = dynamic_cast<platform::Label*>(game.find("highScore"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "3400");
  // The scene file's macro keeps what it had when the scene was made.
  EXPECT_EQ(xmlLoader::macros::parse("##highScore##"), "1200");
}

// Back does not close the popup first: with it open, one press still ends the game.
TEST(Home, TheBackKeyEndsTheGameEvenWithAPopupOpen) {
  GameDriver game;
  game.launchToHome();
  ASSERT_TRUE(game.advanceUntil([&] { return game.findOf<LanguageLayer>() != nullptr; }, 1));
  game.tap(*game.findPath("language/actual/menu")->getChildren().front());
  game.pressBack();
  EXPECT_TRUE(platform::Stage::get().hasEnded());
}

TEST(Home, OtherKeysDoNothing) {
  GameDriver game;
  game.launchToHome();
  platform::Input::get().keyReleased(platform::Key::kOther);
  game.advance(0.1f);
  EXPECT_FALSE(platform::Stage::get().hasEnded());
}

class LanguagePopup : public testing::Test {
 protected:
  // The language layer is not there as soon as the home screen is, so it has to be waited for. The
  // popup exists from then on but stays hidden until the flag is tapped.
  void SetUp() override {
    game.launchToHome();
    ASSERT_TRUE(game.advanceUntil([&] { return game.findOf<LanguageLayer>() != nullptr; }, 1));
    popup = game.findPath("language/popupLanguages");
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(isShown(popup));
  }

  // A failed ASSERT here leaves only this helper, and the test that called it runs on.
  void open() {
    game.tap(*game.findPath("language/actual/menu")->getChildren().front());
    ASSERT_TRUE(isShown(popup));
  }

  GameDriver game;
  // Not owned: the node belongs to the home screen, so it must not be used once that scene is
  // gone. The tests look at it only while the home screen is on stage.
  platform::Node* popup = nullptr;
};

TEST_F(LanguagePopup, TakesTheTouchesOfTheHomeScreenWhileOpen) {
  open();
  // The practice button is here: the same spot opens the categories in HomeAsksForAnOpinion when
  // nothing covers it. The second tap is watched through the "muted" setting.
  game.tapAt({500, 160});
  game.tapAt({750, 1268});
  game.advance(1.5f);
  EXPECT_NE(game.sceneAs<HomeScene>(), nullptr);
  EXPECT_FALSE(settings().getBool("muted"));
  EXPECT_TRUE(isShown(popup));
}

TEST_F(LanguagePopup, CloseHidesItAndGivesTheHomeScreenBack) {
  open();
  game.tap("close");
  EXPECT_FALSE(isShown(popup));
  game.tap("practice");
  EXPECT_TRUE(arriveAt<CategoriesScene>(game));
}

TEST_F(LanguagePopup, ThePackInUseOnlyClosesIt) {
  open();
  // enUS, the second pack of ten, stands on the right of the first row.
  Node* const entries = game.findPath("language/popupLanguages/menu");
  // Index 1 of 10: row 0, right column, so x 180 and y 18 * 10 = 180.
  game.tapAt(entries->toWorld({180, 180}));
  EXPECT_FALSE(isShown(popup));
  // Another pack would have started a reload by now; the pack in use must leave the home screen
  // where it is.
  game.advance(1);
  EXPECT_NE(game.sceneAs<HomeScene>(), nullptr);
  EXPECT_FALSE(game.isChangingScene());
  game.tap("practice");
  EXPECT_TRUE(arriveAt<CategoriesScene>(game));
  EXPECT_THAT(game.warnings(), IsEmpty());
}

// Each callback notes whether the popup is visible at that moment. Enter comes before it is shown
// and exit after it is hidden, so a listener sees it hidden both times.
TEST_F(LanguagePopup, TellsTheHomeScreenAsItOpensAndCloses) {
  auto* const layer = game.findOf<LanguageLayer>();
  std::vector<std::string> steps;
  layer->setEnterCallback(
      [&](Node&) { steps.emplace_back(isShown(popup) ? "enter, shown" : "enter, hidden"); });
  layer->setExitCallback([&](Node&) { steps.emplace_back(isShown(popup) ? "exit, shown" : "exit, hidden"); });
  open();
  game.tap("close");
  EXPECT_THAT(steps, testing::ElementsAre("enter, hidden", "exit, hidden"));
}

// Fixes the order of a language change. Exit comes while the old language is still stored; then
// the new one is stored, and the change callback gets the old codes as arguments while the
// settings already hold the new ones. The scene change begins only after that callback.
TEST_F(LanguagePopup, AnotherPackIsStoredAndAnnouncedBeforeEverythingIsLoadedAgain) {
  auto* const layer = game.findOf<LanguageLayer>();
  std::vector<std::string> steps;
  layer->setExitCallback([&](Node&) { steps.push_back("exit in " + settings().getString("languageCode")); });
  layer->setChangeLanguageCallback([&](Node&, const std::string& language, const std::string& country) {
    steps.push_back("changed from " + language + country + " to " + settings().getString("languageCode") +
                    settings().getString("countryCode"));
    EXPECT_FALSE(game.isChangingScene());
  });
  open();
  // frFR, the seventh pack, stands on the left of the fourth row.
  game.tapAt(game.findPath("language/popupLanguages/menu")->toWorld({-180, 180 - 3 * 129}));
  EXPECT_THAT(steps, testing::ElementsAre("exit in en", "changed from enUS to frFR"));
  EXPECT_TRUE(game.isChangingScene());
  EXPECT_TRUE(arriveAt<HomeScene>(game));
  EXPECT_EQ(Language::shared()->getCountryCode(), "FR");
}

TEST(Home, OffersNoLanguagesWhenThereIsOnlyOne) {
  GameDriver game;
  game.folder().write("lang/lang.xml", R"(<lang><languages defaultLanguageCode="en" defaultCountryCode="US">
      <pack enUS="lang/enUS.plist" languageLabel="English" countryLabel="United States"/>
    </languages></lang>)");
  game.launchToHome();
  // Where there are more languages the layer appears within this second, so its absence afterwards
  // means that it is not offered.
  game.advance(1);
  EXPECT_EQ(game.findOf<LanguageLayer>(), nullptr);
  game.tap("practice");
  EXPECT_TRUE(arriveAt<CategoriesScene>(game));
}

// One best score, whether the player has answered before, and whether the questions should then
// appear.
struct Opinion {
  int bestScore;
  bool answeredBefore;
  bool asked;
};

void PrintTo(const Opinion& opinion, std::ostream* out) {
  *out << "best " << opinion.bestScore << (opinion.answeredBefore ? ", answered before" : "");
}

class HomeAsksForAnOpinion : public testing::TestWithParam<Opinion> {};

// The limit is 5000 and includes 5000 itself: 4999 is not enough. An earlier answer rules the
// questions out even at a sufficient score.
INSTANTIATE_TEST_SUITE_P(BestScores, HomeAsksForAnOpinion,
                         testing::Values(Opinion{4999, false, false}, Opinion{5000, false, true},
                                         Opinion{12000, false, true}, Opinion{5000, true, false}));

TEST_P(HomeAsksForAnOpinion, OfAGoodPlayerWhoHasNotAnsweredYet) {
  GameDriver game;
  settings().setInt("highScore", GetParam().bestScore);
  settings().setBool("ratedTheApp", GetParam().answeredBefore);
  game.start();
  // Stops as soon as the home scene takes the stage, even while the change to it is running,
  // because the times below count from that moment.
  ASSERT_TRUE(game.advanceUntil([&] { return game.sceneAs<HomeScene>() != nullptr; }));

  // The questions come between 0.25 and 0.35 seconds after the home scene: not yet at the first
  // look, there at the second.
  game.advance(0.25f);
  EXPECT_EQ(game.findOf<RateMeLayer>(), nullptr);
  game.advance(0.1f);
  EXPECT_EQ(game.findOf<RateMeLayer>() != nullptr, GetParam().asked);

  // Its questions lie over the home screen, which takes no touches meanwhile.
  ASSERT_TRUE(game.advanceUntil([&] { return !game.isChangingScene(); }));
  game.tapAt({500, 160});
  // The tap lands on the practice button, so the categories must open exactly when no questions
  // were put over it.
  EXPECT_EQ(arriveAt<CategoriesScene>(game, 1.5f), !GetParam().asked);
}

// The score passes the limit only after the home screen was made, and coming back to that screen
// does not ask.
TEST(Home, ABestScoreReachedInPlayWaitsForTheNextHomeScreen) {
  GameDriver game;
  game.launchToHome();
  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  settings().setInt("highScore", 6000);
  game.pressBack();
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  game.advance(1);
  EXPECT_EQ(game.findOf<RateMeLayer>(), nullptr);
}

// The sound switch, with the mix heard as a speaker would hear it.
class HomeSound : public testing::Test {
 protected:
  // Loudness above which music counts as heard. Silence is checked as exactly 0, so a faint
  // remainder would fail too.
  static constexpr float kAudible = 0.01f;

  // The setting is stored before the launch, so the game starts with it as it would after a
  // restart.
  void launchMuted(bool muted) {
    settings().setBool("muted", muted);
    game.launchToHome();
  }
  float loudness(float seconds = 0.5f) {
    // Drops what was recorded so far; otherwise sound from before a tap would count in the new
    // measurement.
    recording.skip();
    return recording.listen(seconds).loudest();
  }
  bool showsAsMuted() {
    // The button names the action and not the state: "unmute" is visible while the sound is off.
    // The check below fails if both buttons are visible or neither is.
    const bool muted = isShown(game.findPath("utilMenu/unmute"));
    EXPECT_NE(muted, isShown(game.findPath("utilMenu/mute")));
    return muted;
  }

  // Members are destroyed in reverse order, so the recording also outlives the game.
  testing_support::SoundRecording recording;  // Before the game, which opens the speakers.
  GameDriver game;
};

TEST_F(HomeSound, TheSwitchMutesTheMusicAndRemembersIt) {
  launchMuted(false);
  EXPECT_FALSE(showsAsMuted());
  EXPECT_GT(loudness(), kAudible);

  game.tap("mute");
  EXPECT_TRUE(showsAsMuted());
  EXPECT_TRUE(settings().getBool("muted"));
  EXPECT_EQ(loudness(), 0);

  game.tap("unmute");
  EXPECT_FALSE(showsAsMuted());
  // The default of true makes an absent setting fail, so only a stored false passes.
  EXPECT_FALSE(settings().getBool("muted", true));
  EXPECT_GT(loudness(), kAudible);
}

TEST_F(HomeSound, AGameMutedBeforeARestartStartsSilent) {
  launchMuted(true);
  EXPECT_TRUE(showsAsMuted());
  EXPECT_EQ(loudness(), 0);
  game.tap("unmute");
  EXPECT_GT(loudness(), kAudible);
}

// Coming to the foreground brings the music back, as the next test shows, and it must not do so
// for a muted game.
TEST_F(HomeSound, AMutedGameStaysSilentAfterTheBackground) {
  launchMuted(true);
  game.goToBackground();
  game.comeToForeground();
  game.advance(0.1f);
  EXPECT_EQ(loudness(), 0);
  EXPECT_TRUE(settings().getBool("muted"));
}

// The tenth of a second after the return gives the music time to start again before it is
// measured.
TEST_F(HomeSound, TheMusicPausesInTheBackgroundAndComesBack) {
  launchMuted(false);
  game.goToBackground();
  EXPECT_EQ(loudness(), 0);
  game.comeToForeground();
  game.advance(0.1f);
  EXPECT_GT(loudness(), kAudible);
}

}  // namespace
}  // namespace scarecrow

namespace scarecrow {
namespace {

using namespace screens_testing;

// Scene files with faults that the home screen must survive: each is logged once.
TEST(HomeWithBrokenFiles, ShowsWhatItCanAndStillLeadsToAGame) {
  GameDriver game;
  game.folder().write("scenes/home/scene.xml", R"(<scene><children>
      <node type="menu" name="menu"><children>
        <node template="widgets/main-button.xml" name="practice" callback="cb_practice"/>
      </children></node>
    </children></scene>)");
  // An empty layer lacks both of the menus it is searched for, and the home file above has no
  // utilMenu. That makes the four faults expected below.
  game.folder().write("language-layer/scene.xml", "<layer/>");
  settings().setBool("muted", true);
  game.launchToHome();
  // Lets the language layer arrive, whose warnings belong to the count taken below.
  game.advance(1);
  EXPECT_THAT(
      game.warnings(),
      testing::IsSupersetOf({testing::HasSubstr("utilMenu/mute"), testing::HasSubstr("utilMenu/unmute"),
                             testing::HasSubstr("popupLanguages/menu"), testing::HasSubstr("actual/menu")}));
  // Other warnings are allowed above, so the total is what shows that coming back to the home
  // screen logs nothing a second time.
  const std::size_t warnings = game.warnings().size();
  game.tap("practice");
  ASSERT_TRUE(arriveAt<CategoriesScene>(game));
  game.pressBack();
  ASSERT_TRUE(arriveAt<HomeScene>(game));
  EXPECT_EQ(game.warnings().size(), warnings);
}

TEST(HomeWithBrokenFiles, APackWithoutAFlagIsOfferedWithoutOne) {
  GameDriver game;
  // Two packs, so the languages are offered. The second borrows the file of enUS and lacks only
  // its flag picture, which accounts for the single warning.
  game.folder().write("lang/lang.xml", R"(<lang><languages defaultLanguageCode="en" defaultCountryCode="US">
      <pack enUS="lang/enUS.plist" languageLabel="English" countryLabel="United States"/>
      <pack enZZ="lang/enUS.plist" languageLabel="English" countryLabel="Nowhere"/>
    </languages></lang>)");
  game.launchToHome();
  ASSERT_TRUE(game.advanceUntil([&] { return game.findOf<LanguageLayer>() != nullptr; }, 1));
  EXPECT_THAT(game.warnings(), testing::ElementsAre(testing::HasSubstr("flag-enZZ.png")));
  game.tap(*game.findPath("language/actual/menu")->getChildren().front());
  game.tap("close");
  game.tap("practice");
  EXPECT_TRUE(arriveAt<CategoriesScene>(game));
}

}  // namespace
}  // namespace scarecrow
