#include "platform/host/host.h"

#include <gmock/gmock.h>

#include "support/logging_host.h"
#include "support/scoped_environment.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Host, TheLocaleVariablesGiveLanguageAndCountry) {
  const struct {
    const char* all;
    const char* lang;
    const char* language;
    const char* expected;
  } cases[] = {
      {"", "pt_BR.UTF-8", "", "ptBR"},
      {"", "fr_FR@euro", "", "frFR"},
      {"", "it", "", "it"},
      {"es_MX.UTF-8", "pt_BR.UTF-8", "", "esMX"},
      {"", "en_GB.UTF-8", "fr_CA:fr:en", "frCA"},
      {"", "en_GB.UTF-8", "en", "enGB"},
      {"C", "pt_BR.UTF-8", "fr_CA", "enUS"},
      {"", "C.UTF-8", "", "enUS"},
      {"", "../nonsense", "", "enUS"},
      {"", "", "", "enUS"},
  };
  testing_support::ScopedEnvironment environment;
  environment.unset("LC_MESSAGES");
  for (const auto& [all, lang, language, expected] : cases) {
    environment.set("LC_ALL", all);
    environment.set("LANG", lang);
    environment.set("LANGUAGE", language);
    const DeviceLocale locale = Host::systemLocale();
    EXPECT_EQ(locale.language + locale.country, expected) << all << '|' << lang << '|' << language;
  }
}

TEST(Host, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  Host::Hooks hooks;
  hooks.openUrl = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  const Host host(hooks);

  for (const char* url : {"", "/page", "http://", "file:///etc/passwd", "javascript:go()", "--help",
                          " http://a.test", "http://a.test/b c", "http://a.test/\n"}) {
    EXPECT_FALSE(host.openUrl(url)) << url;
  }
  EXPECT_TRUE(host.openUrl("http://a.test/?b=1&c=2"));
  EXPECT_TRUE(host.openUrl("HTTPS://a.test"));
  EXPECT_THAT(opened, ElementsAre("http://a.test/?b=1&c=2", "HTTPS://a.test"));
}

TEST(Host, MethodsAreCalledByName) {
  int calls = 0;
  Host::Hooks hooks;
  hooks.methods["openStorePage"] = [&] { ++calls; };
  const Host host(hooks);

  EXPECT_TRUE(host.callMethod("openStorePage"));
  EXPECT_FALSE(host.callMethod("openTheDoor"));
  EXPECT_EQ(calls, 1);
}

TEST(Host, ALineOfAnyLengthReachesTheLogWhole) {
  testing_support::LoggingHost device;
  const std::string name(10000, 'x');
  logWarning("[%s] %d", name.c_str(), 7);
  logInfo("a report");
  logDebug("a detail");
  EXPECT_THAT(device.lines, ElementsAre(std::pair(LogLevel::kWarning, '[' + name + "] 7"),
                                        std::pair(LogLevel::kInfo, std::string("a report")),
                                        std::pair(LogLevel::kDebug, std::string("a detail"))));
}

}  // namespace
}  // namespace platform
