#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/host/host.h"

namespace platform {
namespace {

std::string_view firstVariableSet(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool isCode(std::string_view text, char first, char last) {
  return (text.size() == 2 || text.size() == 3) &&
         std::ranges::all_of(text, [=](char c) { return c >= first && c <= last; });
}

// Reads "pt_BR.UTF-8", "fr" or the first of "fr_CA:fr:en". "C" and "POSIX" name no language.
std::optional<DeviceLocale> parseLocale(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@:"));
  const std::string_view language = name.substr(0, name.find_first_of("_-"));
  const std::string_view country = name.substr(std::min(language.size() + 1, name.size()));
  if (!isCode(language, 'a', 'z')) return std::nullopt;
  return DeviceLocale{std::string(language), std::string(isCode(country, 'A', 'Z') ? country : "")};
}

// For devices that keep the language somewhere else than in the environment.
std::optional<DeviceLocale> askDevice() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || first->language == nullptr) return std::nullopt;
  return parseLocale(std::string(first->language) + '_' + (first->country != nullptr ? first->country : ""));
}

}  // namespace

// The variables rank as they do for gettext. SDL alone would overlook LC_ALL and put LANG before LANGUAGE.
DeviceLocale Host::systemLocale() {
  const std::string_view name = firstVariableSet({"LC_ALL", "LC_MESSAGES", "LANG"});
  if (name == "C" || name == "POSIX") return {};

  DeviceLocale locale = (name.empty() ? askDevice() : parseLocale(name)).value_or(DeviceLocale());
  const std::optional<DeviceLocale> preferred = parseLocale(firstVariableSet({"LANGUAGE"}));
  if (!preferred || (preferred->language == locale.language && preferred->country.empty())) return locale;
  return *preferred;
}

}  // namespace platform
