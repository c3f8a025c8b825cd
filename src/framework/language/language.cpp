/*
 * Reads the list of language packs, selects one, and replaces keys in texts by that pack's
 * strings. Loading fills the packs and the default codes first, since the selection that ends it
 * searches the former and falls back on the latter. Each successful selection is written to the
 * settings, from which the next start takes its codes unless the file forces a language.
 */
#include "framework/language/language.h"

#include "framework/text/xml_file.h"
#include "platform/files/assets.h"
#include "platform/host/host.h"
#include "platform/storage/settings.h"

namespace scarecrow {
namespace {

using platform::Settings;

constexpr const char* kListPath = "lang/lang.xml";
constexpr std::size_t kCodeLength = 2;

}  // namespace

void Language::setLanguage(const std::string& languageCode, const std::string& countryCode) {
  const LanguageInfo* info = nearestPack(languageCode, countryCode);
  if (!info) {
    info = defaultLanguageCode_.empty() ? nearestPack("en", "US")
                                        : nearestPack(defaultLanguageCode_, defaultCountryCode_);
  }
  if (!info) return;

  // The codes come from the pack found, not from the request: asking for "pt" and "PT" when only
  // "ptBR" exists selects and stores "pt" and "BR".
  selectedPack_ = info->pack;
  selectedLanguageCode_ = info->languageCode;
  selectedCountryCode_ = info->countryCode;
  Settings::get().setString(kCountryCodeKey, selectedCountryCode_);
  Settings::get().setString(kLanguageCodeKey, selectedLanguageCode_);
}

std::string Language::getLanguageCode() const {
  if (!selectedLanguageCode_.empty()) return selectedLanguageCode_;
  // Reached before any pack is selected, as during load; the device's locale serves when nothing
  // is stored.
  return Settings::get().getString(kLanguageCodeKey, platform::Host::get().locale().language);
}

std::string Language::getCountryCode() const {
  if (!selectedCountryCode_.empty()) return selectedCountryCode_;
  return Settings::get().getString(kCountryCodeKey, platform::Host::get().locale().country);
}

std::string Language::string(const std::string& text) const {
  // A lone "#" has no closing mark, so the search below would return it without asking the pack.
  if (text == "#") return resolve(text);

  const std::size_t open = text.find('#');
  if (open == std::string::npos) return text;
  const std::size_t close = text.find('#', open + 1);
  if (close == std::string::npos) return text;
  // In "Hi #name#!" the marks are at 3 and 8: "Hi " is kept, "#name#" is resolved and "!" follows.
  return text.substr(0, open) + resolve(text.substr(open, close - open + 1)) + text.substr(close + 1);
}

std::string Language::getLanguagesList() const {
  std::string list;
  for (const auto& [key, info] : packs_) list += (list.empty() ? "" : ",") + key;
  return list;
}

void Language::load() {
  pugi::xml_document document;
  load_file(document, kListPath);
  // Loading goes on after the warning: the null nodes of an empty document give no entries and
  // empty codes, and the selection then changes nothing.
  if (!document.first_child()) {
    platform::logWarning("WARNING!!! Language wasnt loaded. Cannot open laguages path [%s]",
                         platform::Assets::get().fullPath(kListPath).c_str());
  }

  const pugi::xml_node languages = document.first_child().child("languages");
  for (const pugi::xml_node entry : languages) {
    // The key is the name of the entry's first attribute and the path is its value, so that
    // attribute must stand before the labels.
    const std::string key = entry.first_attribute().name();
    const char* const path = entry.first_attribute().value();
    // A shorter key holds no whole language code, and substr would throw on an empty one.
    if (key.size() < kCodeLength) continue;
    // "ptBR" is cut into "pt" and "BR", while "en" gives an empty country. A repeated key replaces
    // the earlier pack.
    packs_[key] = {loadPack(path), key.substr(0, kCodeLength), entry.attribute("languageLabel").value(),
                   key.substr(kCodeLength, kCodeLength), entry.attribute("countryLabel").value()};
    platform::logInfo("language added: [%s] [%s]", key.c_str(), path);
  }
  defaultLanguageCode_ = languages.attribute("defaultLanguageCode").value();
  defaultCountryCode_ = languages.attribute("defaultCountryCode").value();

  if (const std::string forced = languages.attribute("forcedLanguageCode").value(); !forced.empty()) {
    setLanguage(forced, languages.attribute("forcedCountryCode").value());
  } else {
    setLanguage(getLanguageCode(), getCountryCode());
  }
}

Language::Pack Language::loadPack(const std::string& path) {
  return std::make_shared<Texts>(platform::Assets::get().readPropertyList(path).values);
}

// The result points into packs_, so it lasts only while that entry does. Without an exact match
// the order of the keys decides: "ptBR" comes before "ptPT".
const Language::LanguageInfo* Language::nearestPack(const std::string& languageCode,
                                                    const std::string& countryCode) const {
  if (const auto exact = packs_.find(languageCode + countryCode); exact != packs_.end())
    return &exact->second;
  for (const auto& [key, info] : packs_) {
    if (info.languageCode == languageCode) return &info;
  }
  return nullptr;
}

std::string Language::resolve(const std::string& token) const {
  if (!selectedPack_) return {};
  // "#name#" looks up "name"; "#" and "##" look up the empty key. A key that the pack lacks gives
  // the token back with its marks.
  const auto found = selectedPack_->find(token.size() > 2 ? token.substr(1, token.size() - 2) : "");
  return found == selectedPack_->end() ? token : found->second;
}

}  // namespace scarecrow
