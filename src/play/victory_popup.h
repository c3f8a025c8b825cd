#pragma once

#include "framework/loader/node_ext.h"

namespace scarecrow {

// Closes every round, won or lost: it shows the stars and the score, and offers the next round, a new game
// or the way out.
class VictoryPopup : public Node, public NodeExt {
 public:
  // The popup adds itself to the play layer.
  static IntrusivePtr<VictoryPopup> create(Node& playLayer, bool victory, int score, int stars);
  bool init(Node& playLayer, bool victory, int score, int stars);

  // Back starts the next round. The play layer, being under the popup, then hears nothing of that key.
  void onKeyReleased(platform::Key key) override;

 private:
  using NodeExt::init;

  // An empty caption leaves the button's label alone.
  void wireButton(const std::string& name, const std::string& caption, Callback callback);
  void countScore(int score);

  static void cb_close(Node& sender);
  static void cb_exit(Node& sender);
  static void cb_restart(Node& sender);
};

}  // namespace scarecrow
