#pragma once

#include "screens/screen.h"

namespace scarecrow {

// Explains the game, and leads on to the categories. No other screen opens it yet.
class TutorialScene : public Screen {
 public:
  static TutorialScene* createScene() { return create(); }
  static TutorialScene* create() { return createPooled<TutorialScene>(); }

  bool init() override;
  void onKeyReleased(platform::Key key) override;
  Callback get_callback_by_description(const std::string& name) override;

 private:
  static void tutorialPlayCallback(Node& sender);
};

}  // namespace scarecrow
