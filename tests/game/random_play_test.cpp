// A finger that plays at random, with some knowledge of the board so that rounds are won as well as lost,
// while the game is checked for what must always hold.

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/app/stage.h"
#include "platform/scene/menu_item.h"
#include "platform/storage/settings.h"
#include "play/my_play_scene.h"
#include "screens/home_scene.h"
#include "support/game_driver.h"

namespace scarecrow {
namespace {

using platform::Vec2;
using testing_support::GameDriver;

// Defaults for a run whose environment names no seed or length.
constexpr unsigned long kSeed = 1229;
constexpr unsigned long kEvents = 250;
// The smallest phone, which is also the quickest to draw.
constexpr platform::Size kFrame{360, 640};
constexpr float kPatienceSeconds = 8;

// All choices are drawn from one generator, so a seed repeats a run as long as the game responds
// the same way. An added, removed or reordered draw changes everything the finger does afterwards.
// The standard distributions may also give other values with another standard library.
class RandomFinger {
 public:
  explicit RandomFinger(unsigned seed) : random_(seed) {}

  void act(GameDriver& game) {
    // In a round, the finger mostly plays.
    const int roll = between(game.findOf<MyPlayScene>() ? -50 : 0, 99);
    // Outside a round the roll is 0 to 99, so the bounds read as percentages: 50 for tapping an
    // item, 10 for a tap anywhere, 5 for a drag, and so on down to 22 for uneven frames. In a
    // round it starts at -50, which makes 100 of the 150 values item taps, or two in three.
    if (roll < 50) {
      tapSomething(game);
    } else if (roll < 60) {
      game.tapAt(anywhere());
    } else if (roll < 65) {
      game.drag(anywhere(), anywhere(), between(1, 8));
    } else if (roll < 69) {
      doubleTap(game);
    } else if (roll < 73) {
      pressBack(game);
    } else if (roll < 76) {
      game.goToBackground();
      game.advance(seconds(0, 3));
      game.comeToForeground();
    } else if (roll < 78) {
      game.step(seconds(0.2f, 4));  // A stall.
    } else {
      unevenFrames(game);
    }
  }

 private:
  int between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
  float seconds(float least, float most) { return std::uniform_real_distribution(least, most)(random_); }
  Vec2 anywhere() { return {seconds(0, 1000), seconds(0, 1334)}; }

  template <class T>
  T& pick(std::vector<T>& among) {
    // The list must not be empty: the range would then be 0 to -1, which the distribution does not
    // allow. Both callers return early when no item is shown.
    return among[static_cast<std::size_t>(between(0, static_cast<int>(among.size()) - 1))];
  }

  void tapSomething(GameDriver& game) {
    std::vector<platform::MenuItem*> items = shownItems(game);
    if (items.empty()) return;
    const auto* round = game.findOf<MyPlayScene>();
    std::vector<platform::MenuItem*> helpful =
        round ? keysOnTheBoard(*round, items) : onTheWayToARound(items);
    // A draw of 0 to 9 keeps to the helpful items 9 times in 10 during a round and 4 times in 10
    // elsewhere. Otherwise the pick is from everything shown, which lets the finger make wrong
    // moves too. With no helpful item, no number is drawn.
    if (!helpful.empty() && between(0, 9) < (round ? 9 : 4)) items = helpful;
    game.tap(*pick(items));
    game.advance(seconds(0, 1.5f));
  }

  void doubleTap(GameDriver& game) {
    std::vector<platform::MenuItem*> items = shownItems(game);
    if (items.empty()) return;
    platform::MenuItem& item = *pick(items);
    // The place is worked out once, before the first tap, because that tap may move or remove the
    // item. The second tap then lands on the same spot, whatever is there by now.
    const Vec2 where = GameDriver::centreOf(item);
    game.tapAt(where);
    game.tapAt(where);
  }

  // Back on the home screen ends the game, which the run then starts again.
  void pressBack(GameDriver& game) {
    // On the home screen one press in 20 goes through, so that most runs are not cut short.
    if (game.sceneAs<HomeScene>() && between(0, 19) != 0) return;
    game.pressBack();
  }

  void unevenFrames(GameDriver& game) {
    for (int frame = between(1, 90); frame > 0; --frame) game.step(seconds(0.001f, 0.1f));
  }

  static std::vector<platform::MenuItem*> shownItems(GameDriver& game) {
    std::vector<platform::MenuItem*> items;
    if (platform::Node* scene = game.runningScene()) {
      scene->walk([&](platform::Node& node) {
        auto* item = dynamic_cast<platform::MenuItem*>(&node);
        // Being shown says nothing about opacity, hence the separate test for fading. The pointers
        // collected here are not owned and should be used before the game moves on.
        if (item && item->isEnabled() && node.isShown() && !isFadedOut(node)) items.push_back(item);
      });
    }
    return items;
  }

  // A node, or one that holds it, at no opacity: visible, but not there for a finger.
  static bool isFadedOut(const platform::Node& node) {
    for (const platform::Node* step = &node; step; step = step->parent()) {
      if (step->opacity() == 0) return true;
    }
    return false;
  }

  static std::vector<platform::MenuItem*> onTheWayToARound(const std::vector<platform::MenuItem*>& items) {
    static const std::set<std::string> kForward = {"practice", "play", "close", "restart"};
    std::vector<platform::MenuItem*> buttons;
    for (platform::MenuItem* item : items) {
      if (kForward.contains(item->name())) buttons.push_back(item);
    }
    return buttons;
  }

  static std::vector<platform::MenuItem*> keysOnTheBoard(const MyPlayScene& round,
                                                         const std::vector<platform::MenuItem*>& items) {
    // Keys are matched by name with the base letter of each cell. The state of a cell is not
    // looked at, so a helpful key may be one that was pressed before.
    std::set<std::string> letters;
    for (const Board::Cell& cell : round.board().cells()) letters.insert(cell.letter.base);
    std::vector<platform::MenuItem*> keys;
    for (platform::MenuItem* item : items) {
      if (letters.contains(item->name())) keys.push_back(item);
    }
    return keys;
  }

  std::mt19937 random_;
};

// What must hold after every event.
class Watch {
 public:
  void check(GameDriver& game) {
    const int best = platform::Settings::get().getInt("highScore", 0);
    // The best score seen so far starts at 0 and rises with the stored one, so a drop between any
    // two events is caught.
    EXPECT_GE(best, bestScore_) << "the best score fell";
    bestScore_ = best;

    const int lives = platform::Settings::get().getInt("lifes", 5);
    EXPECT_THAT(lives, testing::AllOf(testing::Ge(0), testing::Le(5)));

    if (const auto* round = game.findOf<MyPlayScene>()) {
      std::set<std::u32string> texts;
      for (const auto& [row, word] : round->board().words()) {
        // Inserting a text that the set already holds returns false in second.
        EXPECT_TRUE(texts.insert(word.word).second) << "a board holds a word twice";
      }
      // An ended round can stay on screen for several events; remembering it counts it once. The
      // pointer is compared but never followed, since the scene may be gone by then.
      if (round->isGameOver() && round != lastEnded_) {
        lastEnded_ = round;
        ++endings_;
      }
    }
  }

  // Some input must work again soon: a button to press, or a scene on its way.
  static bool takesInputAgain(GameDriver& game) {
    // A game that has ended counts as success here, and the caller then leaves its loop.
    return game.advanceUntil(
        [&] { return platform::Stage::get().hasEnded() || platform::Stage::get().takesInput(); },
        kPatienceSeconds);
  }

  int endings() const { return endings_; }

 private:
  int bestScore_ = 0;
  int endings_ = 0;
  const MyPlayScene* lastEnded_ = nullptr;
};

// The suite plays a short run of one seed; a longer hunt names its own seed and length.
unsigned long fromEnvironment(const char* name, unsigned long fallback) {
  const char* given = std::getenv(name);
  // Text that does not start with a number is read as 0, not as the fallback.
  return given ? std::strtoul(given, nullptr, 10) : fallback;
}

TEST(RandomPlay, NeverCrashesHangsOrLosesProgress) {
  const auto seed = static_cast<unsigned>(fromEnvironment("SCARECROW_SEED", kSeed));
  const auto events = static_cast<int>(fromEnvironment("SCARECROW_EVENTS", kEvents));
  SCOPED_TRACE("SCARECROW_SEED=" + std::to_string(seed) + " repeats this run");
  GameDriver game({.frame = kFrame});
  game.launchToHome();
  RandomFinger finger(seed);
  Watch watch;
  // A failed expectation in the watch does not leave the test by itself, so the loop looks for
  // failures and stops at the first event that caused one.
  for (int event = 0; event < events && !testing::Test::HasFailure(); ++event) {
    finger.act(game);
    watch.check(game);
    ASSERT_TRUE(Watch::takesInputAgain(game)) << "no input works after event " << event;
    if (platform::Stage::get().hasEnded()) break;
  }
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
  std::printf("%d rounds ended\n", watch.endings());
  testing::Test::RecordProperty("rounds ended", watch.endings());
}

}  // namespace
}  // namespace scarecrow
