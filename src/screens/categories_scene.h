#pragma once

#include "screens/screen.h"

namespace scarecrow {

// Where the player chooses the categories that rounds may draw from. The choice lasts as long as the scene.
class CategoriesScene : public Screen {
 public:
  CategoriesScene();

  static CategoriesScene* createScene() { return create(); }
  static CategoriesScene* create() { return createPooled<CategoriesScene>(); }

  bool init() override;
  void onKeyReleased(platform::Key key) override;
  Callback get_callback_by_description(const std::string& name) override;

 private:
  static void categoriesBackCallback(Node& sender);
  void categoriesPlayCallback() const;
  // The button's name is its category's id.
  void toggleCategoryCallback(Node& button);

  // The chosen ids in ascending order, each followed by a comma.
  std::string selectionText() const;

  std::map<int, bool> categorySelection_;
};

}  // namespace scarecrow
