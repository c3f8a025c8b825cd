#pragma once

#include "screens/loader_layer.h"
#include "screens/screen.h"

namespace scarecrow {

// The first scene of every launch, and the one after a change of language. It forgets the sprite sheets
// that were loaded before, loads those of "config/resources.xml" and fades to the home scene.
class LoaderScene : public Screen {
 public:
  LoaderScene();
  ~LoaderScene() override { instance_ = nullptr; }

  static LoaderScene* create() { return createPooled<LoaderScene>(); }
  // The newest loading scene, until any is destroyed.
  static LoaderScene* getInstance() { return instance_; }

  bool init() override;
  bool loadXmlEntity(const std::string& tag, pugi::xml_node element) override;
  void onEnter() override;

 private:
  void addBackground();
  void createLoading();
  void onLoadingFinished();
  static void callNextScene();

  static inline LoaderScene* instance_ = nullptr;

  std::map<std::string, std::vector<LoaderLayer::Entry>> resourceGroups_;
};

}  // namespace scarecrow
