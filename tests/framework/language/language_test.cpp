/*
 * Checks how Language reads the list of packs in lang/lang.xml, selects one and resolves #token#
 * texts from it. A test ships files into the engine's folder, launches a Language that reads them,
 * and compares the selection, the codes kept in Settings and the resolved texts. Settings outlive
 * a launch, so launching again on the same engine plays the part of restarting the game. Files
 * must therefore be in place before launch, and a change of device comes before both.
 */
#include "framework/language/language.h"

#include <gmock/gmock.h>

#include <optional>

#include "platform/storage/settings.h"
#include "support/test_engine.h"

namespace scarecrow {
namespace {

using platform::Settings;
using testing::HasSubstr;
using testing_support::TestEngine;

// The texts are plist key and value elements, placed unescaped in the dictionary.
std::string packFile(const std::string& texts) {
  return R"(<?xml version="1.0"?><plist version="1.0"><dict>)" + texts + "</dict></plist>";
}

// A device, and the list of packs that its game ships.
class Packs : public testing::Test {
 protected:
  // Overwrites the earlier list, which a Language already launched does not show; the next launch
  // reads the new one.
  void ship(const std::string& packs, const std::string& attributes = "") {
    engine->folder().write("lang/lang.xml",
                           "<lang><languages " + attributes + ">" + packs + "</languages></lang>");
  }

  void shipPack(const std::string& key, const std::string& texts = "") {
    engine->folder().write("lang/" + key + ".plist", packFile(texts));
  }

  // Each launch makes its own, as the game makes one.
  Language& launch() { return language.emplace(); }

  // Language goes before the engine it was made on. Call this before ship, so that the files are
  // written through the new engine.
  void useDevice(std::string languageCode, std::string countryCode) {
    language.reset();
    engine.reset();
    engine.emplace(TestEngine::Options{.locale = {std::move(languageCode), std::move(countryCode)}});
  }

  // A "-" stands for a code that is not stored, so "--" means that no choice has been saved yet.
  static std::string storedCodes() {
    return Settings::get().getString("languageCode", "-") + Settings::get().getString("countryCode", "-");
  }

  static std::string selected(const Language& language) {
    return language.getLanguageCode() + language.getCountryCode();
  }

  // Declared before language, so that it is built first and destroyed last.
  std::optional<TestEngine> engine{std::in_place};
  // Each emplace destroys the former Language, so references returned by an earlier launch must
  // not be used after the next one.
  std::optional<Language> language;
};

// The attribute name is the pack's key. ptPT stands before ptBR here, which lets a test tell key
// order from list order, and its element is named p to show that the element's name does not
// matter.
constexpr const char* kFourPacks =
    R"(<pack enGB="lang/enGB.plist" languageLabel="English" countryLabel="United Kingdom"/>
       <pack enUS="lang/enUS.plist" languageLabel="English"/>
       <p ptPT="lang/ptPT.plist"/>
       <pack ptBR="lang/ptBR.plist" languageLabel="Português" countryLabel="Brasil"/>)";

TEST_F(Packs, APackIsChosenByItsKeyElseByItsLanguageElseByTheDefault) {
  for (const char* key : {"enGB", "enUS", "ptPT", "ptBR"})
    shipPack(key, "<key>id</key><string>" + std::string(key) + "</string>");
  const struct {
    const char* defaults;
    const char* languageCode;
    const char* countryCode;
    const char* chosen;
  } cases[] = {
      {"", "pt", "PT", "ptPT"},
      {"", "pt", "AO", "ptBR"},  // The first key of that language, in key order.
      {"", "en", "AU", "enGB"},
      {"", "de", "DE", "enUS"},  // Without a default, "en" and "US".
      {"", "p", "t", "enUS"},    // A language matches the first two letters of a key as a whole.
      {R"(defaultLanguageCode="pt" defaultCountryCode="PT")", "de", "DE", "ptPT"},
      {R"(defaultLanguageCode="pt" defaultCountryCode="XX")", "de", "DE", "ptBR"},
  };
  // All cases share one engine, so each launch begins with the choice the previous case stored;
  // setLanguage then has to replace it. In the last case deDE has no pack, nor has the default
  // ptXX, so the default's language alone decides and ptBR comes first in key order.
  for (const auto& [defaults, languageCode, countryCode, chosen] : cases) {
    SCOPED_TRACE(testing::Message() << defaults << " " << languageCode << countryCode);
    ship(kFourPacks, defaults);
    Language& packs = launch();
    packs.setLanguage(languageCode, countryCode);
    EXPECT_EQ(selected(packs), chosen);
    EXPECT_EQ(storedCodes(), chosen);
    EXPECT_EQ(packs.string("#id#"), chosen);
  }
}

TEST_F(Packs, WhenNeitherTheChoiceNorItsFallbackHasAPackTheSelectionStays) {
  shipPack("ptBR", "<key>id</key><string>ptBR</string>");
  // frFR would be first in key order, so falling back to just any listed pack would show up as a
  // changed selection.
  ship(R"(<pack ptBR="lang/ptBR.plist"/><pack frFR="lang/frFR.plist"/>)",
       R"(defaultLanguageCode="de" defaultCountryCode="DE")");
  Language& packs = launch();
  packs.setLanguage("pt", "BR");
  packs.setLanguage("es", "ES");  // Nor is "en" tried after a default that has no pack.
  EXPECT_EQ(selected(packs), "ptBR");
  EXPECT_EQ(storedCodes(), "ptBR");
  EXPECT_EQ(packs.string("#id#"), "ptBR");
}

TEST_F(Packs, TheFirstLaunchTakesTheDevicesLanguage) {
  useDevice("pt", "PT");
  ship(kFourPacks);
  EXPECT_EQ(selected(launch()), "ptPT");
  EXPECT_EQ(storedCodes(), "ptPT");
}

TEST_F(Packs, LaterLaunchesStartFromTheStoredChoice) {
  useDevice("fr", "FR");  // No pack of its own, and no default: English.
  ship(kFourPacks);
  // Shipping a list stores nothing; it is the launch that saves a selection.
  EXPECT_EQ(storedCodes(), "--");
  EXPECT_EQ(selected(launch()), "enUS");
  EXPECT_EQ(storedCodes(), "enUS");

  launch().setLanguage("pt", "BR");
  // The device is French and the fallback is English, so ptBR can only come from the stored codes.
  EXPECT_EQ(selected(launch()), "ptBR");
}

TEST_F(Packs, AForcedPackReplacesThePlayersChoiceAtTheNextLaunch) {
  ship(kFourPacks, R"(forcedLanguageCode="pt" forcedCountryCode="BR")");
  Language& first = launch();
  EXPECT_EQ(selected(first), "ptBR");
  // Forcing acts at launch only: within the session the player's choice is applied and stored as
  // usual.
  first.setLanguage("en", "GB");
  EXPECT_EQ(storedCodes(), "enGB");

  // This launch overwrites the stored enGB as well, and ends the life of the Language that first
  // refers to.
  EXPECT_EQ(selected(launch()), "ptBR");
  EXPECT_EQ(storedCodes(), "ptBR");
}

TEST_F(Packs, ResolveOnlyTheFirstTokenOfAText) {
  shipPack("enUS", "<key>hello</key><string>Hi</string><key>n</key><integer>7</integer>");
  ship(R"(<pack enUS="lang/enUS.plist"/>)");
  const Language& packs = launch();
  // A token is the text between the first two # signs. If it has no entry, the whole text stays as
  // it is, and later tokens are not tried: "say #missing# and #hello#" keeps both. In "##hello##"
  // the first token is the empty one between the leading signs, so hello is never reached.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"plain", "plain"},
      {"#hello#", "Hi"},
      {"x#hello#", "xHi"},
      {"say #hello# and #hello#", "say Hi and #hello#"},
      {"#missing#", "#missing#"},
      {"say #missing# and #hello#", "say #missing# and #hello#"},
      {"50 # off", "50 # off"},
      {"#hello", "#hello"},
      {"#", "#"},
      {"##", "##"},
      {"##hello##", "##hello##"},
      {"#n#", "7"},
      {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(packs.string(text), shown) << '"' << text << '"';
}

TEST_F(Packs, WithoutAListTheFirstTokenBecomesEmptyAndTheDeviceGivesTheCodes) {
  useDevice("it", "IT");
  engine->folder().write("lang/lang.xml", "");
  const Language& packs = launch();
  EXPECT_THAT(engine->warnings(),
              testing::Contains(HasSubstr("WARNING!!! Language wasnt loaded. Cannot open laguages path [")));
  EXPECT_EQ(packs.getLanguagesList(), "");
  EXPECT_EQ(selected(packs), "itIT");
  EXPECT_EQ(storedCodes(), "--");  // Reading the codes stores nothing.
  // The codes are looked up again at each call and separately: the language now comes from
  // Settings, while the country, still not stored, comes from the device.
  Settings::get().setString("languageCode", "fr");
  EXPECT_EQ(selected(packs), "frIT");

  // With no packs the first token is cut out instead of kept, which leaves two spaces in "say
  // now". A text of just "#" becomes empty too, though the single sign inside "a#b" stays.
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"#hello#", ""}, {"say #hello# now", "say  now"}, {"#", ""}, {"plain", "plain"}, {"a#b", "a#b"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(packs.string(text), shown) << '"' << text << '"';
}

TEST_F(Packs, AreListedInKeyOrderWithTheirLabels) {
  ship(R"(<pack enUS="lang/old.plist" languageLabel="Old"/>)" + std::string(kFourPacks) +
       R"(<nokey/><pack x="lang/x.plist"/>)");
  const Language& packs = launch();
  EXPECT_EQ(packs.getLanguagesList(), "enGB,enUS,ptBR,ptPT");

  const Language::Packs listed = packs.getLanguagePacks();
  // Neither the element without attributes nor the one-letter key x is listed, and the two enUS
  // entries count once.
  ASSERT_EQ(listed.size(), 4U);
  const Language::LanguageInfo& british = listed.at("enGB");
  EXPECT_EQ(british.languageCode, "en");
  EXPECT_EQ(british.countryCode, "GB");
  EXPECT_EQ(british.languageLabel, "English");
  EXPECT_EQ(british.countryLabel, "United Kingdom");
  EXPECT_EQ(listed.at("enUS").countryLabel, "");  // A later pack of one key replaces the earlier whole.
  EXPECT_EQ(listed.at("enUS").languageLabel, "English");
  EXPECT_EQ(listed.at("ptPT").languageLabel, "");
  // Each pack read is reported on the console log.
  EXPECT_THAT(engine->log(),
              testing::Contains(std::pair(platform::LogLevel::kInfo,
                                          std::string("language added: [ptPT] [lang/ptPT.plist]"))));

  // A new launch starts from an empty list, so none of the packs read before carry over.
  ship(R"(<pack ptBR="lang/ptBR.plist"/>)");
  EXPECT_EQ(launch().getLanguagesList(), "ptBR");
}

TEST_F(Packs, APackThatCannotBeReadIsSelectableAndLeavesTokensAsWritten) {
  ship(R"(<pack enUS="lang/missing.plist"/>)");
  const Language& packs = launch();
  EXPECT_EQ(selected(packs), "enUS");
  // Once a pack is selected, an unknown token is kept as written, unlike the case without any
  // list, where it is cut out.
  EXPECT_EQ(packs.string("#hello#"), "#hello#");
}

TEST_F(Packs, AreReadOnlyFromALanguagesElementUnderTheRoot) {
  engine->folder().write("lang/lang.xml", R"(<languages><pack enUS="lang/enUS.plist"/></languages>)");
  // Here languages is itself the root, so its pack is not found.
  EXPECT_EQ(launch().getLanguagesList(), "");
}

}  // namespace
}  // namespace scarecrow
