#pragma once

#include "screens/screen.h"

namespace scarecrow {

// The title screen: the way to a game, the best score, the sound switch, and the two dialogs that can lie
// over it, for the language and for the player's opinion.
class HomeScene : public Screen {
 public:
  // Brings stored progress up to the present data version.
  HomeScene();
  ~HomeScene() override;

  static HomeScene* createScene() { return create(); }
  static HomeScene* create() { return createPooled<HomeScene>(); }

  bool init() override;
  void onEnter() override;
  void onKeyReleased(platform::Key key) override;
  Callback get_callback_by_description(const std::string& name) override;

 private:
  void setAsMuted();
  void setAsUnmuted();
  void showSoundButton(bool muted);

  void getUserId();
  void loginCallback(bool failed);

  void showLanguageLayer();
  void languageLayerEnterCallback() { dialogOpen_ = true; }
  void languageLayerExitCallback() { dialogOpen_ = false; }
  static void languageChangedCallback();
  void openRateMeWindowIfNeeded();
  void showRateMeLayer();
  void rateMeLayerExitCallback() { dialogOpen_ = false; }

  static void homePlayCallback() {}
  void homePracticeCallback() const;
  void homeMuteCallback();
  void homeUnmuteCallback();

  bool dialogOpen_ = false;
};

}  // namespace scarecrow
