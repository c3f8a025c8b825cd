/*
 * Builds the flag button and the popup of language packs, and carries out the player's choice.
 * `init` reads the codes in use once, and the popup, its marker and the flag are all built against
 * them. Tapping an entry leads to `changeLanguage`, which either just hides the popup or switches
 * the language, tells the owner and replaces the whole scene with the loader. The enter and exit
 * callbacks tell the owner when the popup opens and closes.
 */
#include "screens/language_layer.h"

#include "framework/language/language.h"
#include "framework/text/converters.h"
#include "framework/util/my_helper.h"
#include "framework/util/node_lookup.h"
#include "platform/app/stage.h"
#include "platform/scene/draw_node.h"
#include "platform/scene/image_menu_item.h"
#include "platform/scene/text_menu_item.h"
#include "platform/storage/settings.h"
#include "screens/loader_scene.h"

namespace scarecrow {
namespace {

constexpr float kReloadFadeSeconds = 0.3f;

// The popup's entries stand in two columns, which start the higher the more packs there are.
constexpr float kColumnX = 180;
constexpr float kRowHeight = 129;
constexpr float kRisePerPack = 18;

// Where a piece stands, from the centre of its entry.
struct Placement {
  Vec2 offset;
  float scale;
};

constexpr Placement kMarker{{142, 0}, 4.4f};
constexpr Placement kFlag{{0, 0}, 0.8f};
constexpr Placement kLanguageLabel{{80, 38}, 0.7f};
constexpr Placement kCountryLabel{{82, -15}, 0.4f};
constexpr Placement kFlagInUse{{0, 0}, 0.7f};

// A piece that could not be made is left out.
void place(Node& menu, const IntrusivePtr<Node>& piece, const Placement& placement, Vec2 centre = {0, 0}) {
  if (!piece) return;
  // For an entry centred on (-180, 72), the language label's offset of (80, 38) puts it at (-100,
  // 110).
  piece->setPosition(centre + placement.offset);
  piece->setScale(placement.scale);
  menu.addChild(piece);
}

IntrusivePtr<Node> makeMarker() {
  const auto marker = make<platform::DrawNode>();
  // The rectangle lies left of the node's origin. Scaled by 4.4 and moved by 142, its sides come
  // to about -65 and 67, so it ends up nearly centred behind the entry, 88 high.
  marker->drawPolygon({{-47, -10}, {-47, 10}, {-17, 10}, {-17, -10}}, kSkyBlue, 1, kSkyBlue);
  return marker;
}

IntrusivePtr<Node> makeFlagButton(const std::string& packKey, const Callback& callback) {
  // The key is the language code and the country code with nothing between them, so "pt" and "BR"
  // ask for "flag-ptBR.png".
  const std::string frame = "common-images::flag-" + packKey + ".png";
  if (Node* const flag = MyHelper::createSpriteWithName(frame))
    return make<platform::ImageMenuItem>(flag, callback);
  log_once("cannot load the image [%s]", frame.c_str());
  return nullptr;
}

IntrusivePtr<Node> makeLabelButton(const std::string& text, const Callback& callback) {
  const auto label = platform::Label::create("fonts/bebas" + getResolutionSuffix() + ".fnt", text);
  if (!label) return nullptr;
  const auto button = make<platform::TextMenuItem>(label, callback);
  // Anchored at the top left corner, so that a longer name grows to the right and all names start
  // at the same x.
  button->setAnchor({0, 1});
  return button;
}

}  // namespace

bool LanguageLayer::init() {
  if (MyHelper::splitStr(Language::shared()->getLanguagesList(), ",").size() < 2) return false;

  load("language-layer/scene.xml");
  // Both codes must be known before the popup is filled, because `addEntry` compares each pack
  // with them.
  currentLanguageCode_ = Language::shared()->getLanguageCode();
  currentCountryCode_ = platform::Settings::get().getString(Language::kCountryCodeKey);

  if (Node* const menu = expectNode(*this, "popupLanguages/menu")) fillPopup(*menu);
  if (Node* const menu = expectNode(*this, "actual/menu")) {
    const Callback open = [this](Node&) { openLanguagePopupCallback(); };
    place(*menu, makeFlagButton(currentLanguageCode_ + currentCountryCode_, open), kFlagInUse);
  }
  return true;
}

void LanguageLayer::changeLanguage(Node&, const std::string& languageCode, const std::string& countryCode) {
  // The owner is told first on both paths, so its buttons work again whichever way the choice
  // goes.
  onExitCallback();
  if (isInUse(languageCode, countryCode)) {
    showPopup(false);
    return;
  }

  // The order matters. The language is set before the callback, so that an owner reloading its
  // data gets the new locale, while the two members still hold the old codes to pass on. The scene
  // is replaced last, once both are done.
  Language::shared()->setLanguage(languageCode, countryCode);
  if (changeLanguageCallback_) changeLanguageCallback_(*this, currentLanguageCode_, currentCountryCode_);
  platform::Stage::get().replace(LoaderScene::create(), kReloadFadeSeconds);
}

void LanguageLayer::setFlagPosition(Vec2 position) {
  if (Node* const flag = expectNode(*this, "actual")) flag->setPosition(position);
}

void LanguageLayer::fillPopup(Node& menu) {
  if (auto* const close = expectNode<platform::MenuItem>(*this, "popupLanguages/menu/close")) {
    close->setCallback([this](Node&) { closeLanguagePopupCallback(); });
  }

  const Language::Packs packs = Language::shared()->getLanguagePacks();
  // With four packs the first row stands at y 18 * 4 = 72. The entries go to (-180, 72), (180,
  // 72), (-180, -57) and (180, -57).
  Vec2 centre{-kColumnX, kRisePerPack * static_cast<float>(packs.size())};
  for (const auto& [key, pack] : packs) {
    addEntry(menu, pack, centre);
    // Only the right column ends a row, so y drops by 129 after every second entry.
    if (centre.x > 0) centre.y -= kRowHeight;
    centre.x = -centre.x;
  }
}

void LanguageLayer::addEntry(Node& menu, const Language::LanguageInfo& pack, Vec2 centre) {
  if (isInUse(pack.languageCode, pack.countryCode)) {
    place(menu, makeMarker(), kMarker, centre);
    runEvent("onSetLanguage-" + pack.languageCode);
  }

  // The codes are captured by value, because the button is pressed long after the local list of
  // packs in `fillPopup` has gone.
  const Callback choose = [this, language = pack.languageCode, country = pack.countryCode](Node& sender) {
    changeLanguage(sender, language, country);
  };
  place(menu, makeFlagButton(pack.languageCode + pack.countryCode, choose), kFlag, centre);
  place(menu, makeLabelButton(pack.languageLabel, choose), kLanguageLabel, centre);
  place(menu, makeLabelButton(pack.countryLabel, choose), kCountryLabel, centre);
}

// Both codes have to match, so packs that share a language but differ in country count as
// different.
bool LanguageLayer::isInUse(const std::string& languageCode, const std::string& countryCode) const {
  return languageCode == currentLanguageCode_ && countryCode == currentCountryCode_;
}

void LanguageLayer::openLanguagePopupCallback() {
  // A popup that is not there could never be closed, and would lock the home scene.
  if (!expectNode(*this, "popupLanguages")) return;
  onEnterCallback();
  showPopup(true);
}

void LanguageLayer::closeLanguagePopupCallback() {
  showPopup(false);
  onExitCallback();
}

void LanguageLayer::showPopup(bool shown) {
  if (Node* const popup = expectNode(*this, "popupLanguages")) popup->setVisible(shown);
}

}  // namespace scarecrow
