#pragma once

#include <string_view>

#include "platform/storage/settings.h"

// What is stored of a game from one round to the next.
namespace scarecrow::saved_game {

inline constexpr std::string_view kLivesKey = "lifes";
inline constexpr std::string_view kScoreKey = "score";
inline constexpr std::string_view kHighScoreKey = "highScore";

inline constexpr int kFullLives = 5;

inline int score() { return platform::Settings::get().getInt(kScoreKey); }
inline int highScore() { return platform::Settings::get().getInt(kHighScoreKey); }

// A player who has none left starts the next round with them all.
inline int lives() {
  const int stored = platform::Settings::get().getInt(kLivesKey, kFullLives);
  return stored < 1 ? kFullLives : stored;
}

// Keeps the better of this score and the stored one, which another copy of the game may have raised
// meanwhile.
inline void offerHighScore(int score) { platform::Settings::get().raiseInt(kHighScoreKey, score); }

inline void startAfresh() {
  platform::Settings::get().setInt(kLivesKey, kFullLives);
  platform::Settings::get().setInt(kScoreKey, 0);
}

}  // namespace scarecrow::saved_game
