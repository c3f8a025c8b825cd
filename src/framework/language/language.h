#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/singlton.h"

namespace scarecrow {

// The language packs of "lang/lang.xml", and the one in use: the one that the file forces, or else the one
// that was chosen last, or else the device's.
class Language final : public Singlton<Language> {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;
  using Pack = std::shared_ptr<const Texts>;

  struct LanguageInfo {
    Pack pack;
    std::string languageCode;
    std::string languageLabel;
    std::string countryCode;
    std::string countryLabel;
  };
  // By pack key, which is the two codes joined: "ptBR".
  using Packs = std::map<std::string, LanguageInfo>;

  // The settings that hold the codes chosen last.
  static constexpr std::string_view kLanguageCodeKey = "languageCode";
  static constexpr std::string_view kCountryCodeKey = "countryCode";

  Language() { load(); }

  // Selects that pack, or else the first of its language, or else the default, and stores the codes of the
  // one selected. When even the default is missing nothing changes.
  void setLanguage(const std::string& languageCode, const std::string& countryCode);

  std::string getLanguageCode() const;
  std::string getCountryCode() const;

  // Replaces the first "#key#" of a text by the pack's text for that key.
  std::string string(const std::string& text) const;

  // The pack keys, joined by commas.
  std::string getLanguagesList() const;
  Packs getLanguagePacks() const { return packs_; }

 private:
  void load();
  static Pack loadPack(const std::string& path);

  const LanguageInfo* nearestPack(const std::string& languageCode, const std::string& countryCode) const;
  std::string resolve(const std::string& token) const;

  std::string defaultLanguageCode_;
  std::string defaultCountryCode_;
  std::string selectedLanguageCode_;
  std::string selectedCountryCode_;
  Packs packs_;
  Pack selectedPack_;
};

}  // namespace scarecrow
