/*
 * Empties the graphics caches, loads the sheets named in the resource file behind a progress bar,
 * and moves on to the home scene. The file is read during `init`, through `loadXmlEntity`, which
 * fills `resourceGroups_`; `onEnter` then hands the "images" group to a LoaderLayer, so it relies
 * on `init` having run.
 */
#include "screens/loader_scene.h"

#include "framework/language/language.h"
#include "framework/loader/xml_loader.h"
#include "framework/sprites/image_manager.h"
#include "framework/text/converters.h"
#include "framework/text/xml_file.h"
#include "platform/actions/groups.h"
#include "platform/app/stage.h"
#include "platform/graphics/texture_cache.h"
#include "platform/scene/draw_node.h"
#include "screens/home_scene.h"

namespace scarecrow {
namespace {

constexpr int kLoaderZOrder = 999;
constexpr int kLoaderTag = 291;
constexpr float kEmblemScale = 1.3f;
constexpr float kLingerSeconds = 1.0f;

}  // namespace

LoaderScene::LoaderScene() {
  setName("LoaderScene");
  instance_ = this;
  // The caches are emptied here, before `init` makes anything, so that this scene's own pictures
  // are not thrown away.
  ImageManager::shared()->unloadReservedPlists();
  platform::TextureCache::get().removeAll();
}

bool LoaderScene::init() {
  // Set before the load, because `loadXmlEntity` expands macros in the paths as it reads them.
  xmlLoader::macros::set("countryCode", Language::shared()->getCountryCode());
  load("config/resources.xml");
  addBackground();
  return true;
}

bool LoaderScene::loadXmlEntity(const std::string& tag, pugi::xml_node element) {
  if (tag != "resources") return Screen::loadXmlEntity(tag, element);

  for (const pugi::xml_node group : elements(element)) {
    // A group name that appears a second time starts from an empty list, so the later group
    // replaces the earlier one.
    auto& entries = resourceGroups_[group.attribute("name").value()] = {};
    for (const pugi::xml_node entry : elements(group)) {
      // The language's text is looked up first and macros are expanded afterwards, so that text
      // may itself contain macros.
      const std::string path = Language::shared()->string(entry.attribute("path").value());
      entries.push_back({xmlLoader::macros::parse(path), entry.attribute("name").value()});
    }
  }
  return true;
}

void LoaderScene::onEnter() {
  Screen::onEnter();
  createLoading();
}

void LoaderScene::addBackground() {
  const Vec2 half = platform::View::get().designSize().extent() / 2.0f;

  const auto sky = make<platform::DrawNode>();
  // The corners are laid out around the origin, and moving the node by half the design size makes
  // them cover the whole area.
  sky->drawPolygon({-half, {-half.x, half.y}, half, {half.x, -half.y}}, kSkyBlue, 1, kSkyBlue);
  sky->setPosition(half);
  addChild(sky);

  if (const auto emblem =
          ImageManager::sprite("scenes/loading/progressBarBg" + getResolutionSuffix() + ".png")) {
    emblem->setPosition(half);
    emblem->setScale(kEmblemScale);
    addChild(emblem);
  }
}

void LoaderScene::createLoading() {
  const auto& sheets = resourceGroups_["images"];
  LoaderLayer* const loader = LoaderLayer::create({}, [this] { onLoadingFinished(); });
  loader->addPlists(sheets);
  for (const LoaderLayer::Entry& sheet : sheets) {
    // This has to come before loading starts, as the loader registers each new sheet under the
    // same name.
    ImageManager::shared()->unload_plist(sheet.name);
    ImageManager::shared()->addUnloadPlist(sheet.name);
  }

  addChild(loader, kLoaderZOrder, kLoaderTag);
  loader->loadCurrentTexture();
  // The loader does not call back for an empty list, and without this call the scene would never
  // move on.
  if (sheets.empty()) onLoadingFinished();
}

void LoaderScene::onLoadingFinished() {
  if (Node* const loader = getChildByTag(kLoaderTag)) loader->setVisible(false);
  runAction(platform::actions::after(kLingerSeconds, callNextScene));
}

void LoaderScene::callNextScene() {
  platform::Stage::get().replace(HomeScene::createScene(), kScreenFadeSeconds);
}

}  // namespace scarecrow
