#pragma once

#include "framework/ui/smart_scene.h"
#include "play/my_play_scene.h"

namespace scarecrow {

// The round as the game plays it, with the scarecrow that gains a part for every tenth of the letters found.
class AppPlayScene : public MyPlayScene {
 public:
  // A scene whose main layer, named "play", is a new round.
  static IntrusivePtr<SmartScene> createScene(const std::string& selection);
  static IntrusivePtr<AppPlayScene> create(const std::string& selection);

  bool init(const std::string& selection) override;
  bool revealChosenLetter(const std::string& letter) override;

 private:
  struct part {
    std::string eventName;
    bool done = false;
  };

  void onFindLetter(float remaining, float total);

  std::map<int, part> parts_;
};

}  // namespace scarecrow
