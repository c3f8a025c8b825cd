#pragma once

#include "framework/language/language.h"
#include "screens/dialog_layer.h"

namespace scarecrow {

// The flag of the language in use, and the popup that it opens to choose another.
class LanguageLayer : public DialogLayer {
 public:
  // Is given the codes of the pack that was in use before.
  using ChangeCallback =
      std::function<void(Node& sender, const std::string& languageCode, const std::string& countryCode)>;

  // Empty when there are not two packs to choose between.
  static IntrusivePtr<LanguageLayer> create() { return makeAndInit<LanguageLayer>(); }
  bool init() override;

  // For another pack, everything is loaded again. The pack in use only closes the popup.
  void changeLanguage(Node& sender, const std::string& languageCode, const std::string& countryCode);
  void setChangeLanguageCallback(ChangeCallback callback) { changeLanguageCallback_ = std::move(callback); }

  void setFlagPosition(Vec2 position);

 private:
  void fillPopup(Node& menu);
  void addEntry(Node& menu, const Language::LanguageInfo& pack, Vec2 centre);
  bool isInUse(const std::string& languageCode, const std::string& countryCode) const;

  void openLanguagePopupCallback();
  void closeLanguagePopupCallback();
  void showPopup(bool shown);

  std::string currentLanguageCode_;
  std::string currentCountryCode_;
  ChangeCallback changeLanguageCallback_;
};

}  // namespace scarecrow
