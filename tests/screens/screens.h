#pragma once

#include <gmock/gmock.h>

#include "platform/storage/settings.h"
#include "support/game_driver.h"

namespace scarecrow::screens_testing {

using testing_support::GameDriver;

inline platform::Settings& settings() { return platform::Settings::get(); }

// True once a scene of class T is shown and the fade to it is over.
template <class T>
bool arriveAt(GameDriver& game, float seconds = 10) {
  return game.advanceUntil([&] { return game.sceneAs<T>() && !game.isChangingScene(); }, seconds);
}

// Whether the node and all that hold it are visible; true of no node at all.
inline bool isShown(const platform::Node* node) { return !node || node->isShown(); }

}  // namespace scarecrow::screens_testing
