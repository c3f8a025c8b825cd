/*
 * Checks the questionnaire that asks a good player to rate the game. The Questionnaire fixture
 * launches a whole game, waits for the layer to appear on the home screen and records through the
 * host's hooks each URL, store visit and log line. RateMeButtons instead puts the layer in an
 * empty scene with a small scene file and calls the button handlers by their descriptions. Both
 * read the ratedTheApp setting, which decides whether RateMeLayer::create gives a layer at all.
 */
#include "screens/categories_scene.h"
#include "screens/home_scene.h"
#include "screens/rate_me_layer.h"
#include "screens/screens.h"

namespace scarecrow {
namespace {

using namespace screens_testing;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFeedbackRoot = "https://feedback.example.org";
// Goes into the hash of the feedback URL, and must never show up in a log line.
constexpr const char* kSalt = "abcdefghijkl";
// The MD5 of the salt followed by "uid=-1&aid=8".
constexpr const char* kFeedbackUrl =
    "https://feedback.example.org/feedbackCollector/newFeedback.php?hash=50b90c57759204f73a6983a5e918aecd"
    "&uid=-1&aid=8";

// A good player on the home screen, with a feedback page and a store to be sent to.
class Questionnaire : public testing::Test {
 protected:
  explicit Questionnaire(scarecrow::BuildSettings build = {.feedbackRoot = kFeedbackRoot,
                                                           .feedbackSalt = kSalt})
      : game({.settings = std::move(build), .hooks = hooks()}) {}

  void SetUp() override {
    // The score must be stored before the launch, since it is what makes this a good player. The
    // layer comes a little after the home screen, hence the wait of up to a second.
    settings().setInt("highScore", 5000);
    game.launchToHome();
    ASSERT_TRUE(game.advanceUntil([&] { return game.findOf<RateMeLayer>() != nullptr; }, 1));
    layer = game.findOf<RateMeLayer>();
    game.advance(0.5f);  // It has popped in.
  }

  // Each hook only records, so no test opens a page or a store. They hold this, and so must not
  // outlive the fixture.
  platform::Host::Hooks hooks() {
    platform::Host::Hooks hooks;
    hooks.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
    hooks.methods["openStorePage"] = [this] { ++storeVisits; };
    hooks.log = [this](platform::LogLevel, std::string_view, std::string_view line) {
      logged.emplace_back(line);
    };
    return hooks;
  }

  // Taps the answer named "yes" or "no" of the question shown.
  void answer(std::string_view button) { game.tap(button); }

  // isShown is true of a null pointer, so without a layer this would say that the questionnaire is
  // not over.
  bool isOver() const { return !isShown(layer); }

  // These records stand before game, so they exist when its hooks first run and are still there
  // while it is destroyed.
  std::vector<std::string> opened;
  std::vector<std::string> logged;  // Every line, debug lines too.
  int storeVisits = 0;
  GameDriver game;
  RateMeLayer* layer = nullptr;
};

// The answers to the two questions, and what they must open. The first answer chooses between
// feedback and store, and a "yes" to the second agrees to go there.
struct Answers {
  const char* first;
  const char* second;
  bool opensFeedback;
  bool opensStore;
};

void PrintTo(const Answers& answers, std::ostream* out) {
  *out << answers.first << " then " << answers.second;
}

class EveryAnswer : public Questionnaire, public testing::WithParamInterface<Answers> {};

INSTANTIATE_TEST_SUITE_P(Questions, EveryAnswer,
                         testing::Values(Answers{"no", "yes", true, false}, Answers{"no", "no", false, false},
                                         Answers{"yes", "yes", false, true},
                                         Answers{"yes", "no", false, false}));

TEST_P(EveryAnswer, EndsTheQuestionnaireForGoodAndOpensWhatThePlayerAgreedTo) {
  answer(GetParam().first);
  EXPECT_FALSE(settings().getBool("ratedTheApp"));
  EXPECT_FALSE(isOver());

  answer(GetParam().second);
  EXPECT_TRUE(settings().getBool("ratedTheApp"));
  EXPECT_TRUE(isOver());
  // The answer is stored at once, but the page opens later: nothing has opened after 0.4 seconds,
  // and it must have by 0.6.
  game.advance(0.4f);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_EQ(storeVisits, 0);

  game.advance(0.2f);
  if (GetParam().opensFeedback) {
    EXPECT_THAT(opened, ElementsAre(kFeedbackUrl));
  } else {
    EXPECT_THAT(opened, IsEmpty());
  }
  EXPECT_EQ(storeVisits, GetParam().opensStore ? 1 : 0);

  // The home screen is the player's again.
  game.tap("practice");
  EXPECT_TRUE(arriveAt<CategoriesScene>(game));
  // Asked again after the change of scene, to show that the store was not opened a second time.
  EXPECT_EQ(storeVisits, GetParam().opensStore ? 1 : 0);
  EXPECT_THAT(game.warnings(), IsEmpty());
  // Each also holds for an empty list, so without this line the check for the salt could pass with
  // nothing logged.
  EXPECT_THAT(logged, testing::Not(IsEmpty()));
  EXPECT_THAT(logged, testing::Each(testing::Not(testing::HasSubstr(kSalt))));
}

TEST_F(Questionnaire, AnAnswerToTheFirstQuestionAloneAsksAgainNextTime) {
  answer("yes");
  EXPECT_FALSE(settings().getBool("ratedTheApp"));
  // create gives null once the questionnaire is done for good, so a layer here means that the
  // player will be asked again.
  EXPECT_NE(RateMeLayer::create(), nullptr);
}

class QuestionnaireWithoutAFeedbackPage : public Questionnaire {
 protected:
  // The empty settings take the place of the default argument, and with it of the feedback root
  // and the salt.
  QuestionnaireWithoutAFeedbackPage() : Questionnaire({}) {}
};

TEST_F(QuestionnaireWithoutAFeedbackPage, OpensNothing) {
  answer("no");
  answer("yes");
  // Well past the half second or so after which a page would have opened.
  game.advance(1);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_TRUE(settings().getBool("ratedTheApp"));
  EXPECT_THAT(game.warnings(), IsEmpty());
}

// The layer on its own, with a scene file that counts how often each event runs.
class RateMeButtons : public testing::Test {
 protected:
  void SetUp() override {
    // Written before create, which needs it. onEnd hides the layer, and the tests below take that
    // as the end of the questionnaire.
    engine.folder().write("rateme/scene.xml", R"(<layer>
        <children><node type="node" name="counter"/></children>
        <actions><action name="count" value="MoveBy[0,1,0]"/></actions>
        <events>
          <event name="onInit"><runaction action="count" target="counter"/></event>
          <event name="onAnswerFirstQuestion-x"><runaction action="count" target="counter"/></event>
          <event name="onEnd"><setproperty property="visible" value="no"/></event>
        </events>
      </layer>)");
    engine.show(make<platform::Scene>());
    layer = RateMeLayer::create();
    ASSERT_NE(layer, nullptr);
    engine.runningScene()->addChild(layer);
    engine.advance(0.1f);
  }

  // Each run of the count action moves the counter by 1 along x, so x is the number of runs.
  int count() const { return static_cast<int>(layer->getChildByName("counter")->position().x); }
  // Asks for a new callback on each call, so pressing the same handler twice is like pressing two
  // buttons. The 0.1 seconds let the action run.
  void press(const std::string& handler) {
    Callback callback = layer->get_callback_by_description(handler);
    ASSERT_TRUE(callback);
    callback(*layer);
    engine.advance(0.1f);
  }

  testing_support::TestEngine engine;
  IntrusivePtr<RateMeLayer> layer;
};

// The tests below therefore start counting from 2.
TEST_F(RateMeButtons, RunOnInitTwiceAsTheLayerIsMade) { EXPECT_EQ(count(), 2); }

TEST_F(RateMeButtons, EachButtonActsOnlyOnce) {
  const Callback first = layer->get_callback_by_description("cb_submit_question-1-x");
  // The same description gives a separate button. The second call of first adds nothing, so the
  // count goes from 2 to 3, and second still takes it to 4: what has been used up belongs to the
  // callback, not to the layer.
  const Callback second = layer->get_callback_by_description("cb_submit_question-1-x");
  first(*layer);
  first(*layer);
  engine.advance(0.1f);
  EXPECT_EQ(count(), 3);
  second(*layer);
  engine.advance(0.1f);
  EXPECT_EQ(count(), 4);
}

TEST_F(RateMeButtons, TheLastAnswerTellsTheHomeScreenFirstThenEndsAndIsStored) {
  int exits = 0;
  layer->setExitCallback([&](Node& sender) {
    ++exits;
    EXPECT_EQ(&sender, layer.get());
    EXPECT_TRUE(layer->isVisible()) << "the questionnaire ended before the home screen was told";
    EXPECT_FALSE(settings().getBool("ratedTheApp"));
  });
  press("cb_submit_question-2-x");
  // Also proves that the checks inside the callback were run at all.
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(layer->isVisible());
  EXPECT_TRUE(settings().getBool("ratedTheApp"));
  EXPECT_EQ(RateMeLayer::create(), nullptr);
}

TEST_F(RateMeButtons, UnknownHandlersAreEmpty) {
  // There is no third question, and case matters: question-1-x has a handler while question-1-X
  // has none.
  EXPECT_FALSE(layer->get_callback_by_description("cb_submit_question-3-v"));
  EXPECT_FALSE(layer->get_callback_by_description("cb_submit_question-1-X"));
}

}  // namespace
}  // namespace scarecrow
