// Which language the programs show: the stored choice, the Windows display
// language, English; the modules a program folder holds; the choice kept in
// config.ini beside the other programs' keys.
#include "support/lang/languages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "settings/ini_file.h"
#include "temp_folder.h"

namespace mouse {
namespace {

// Windows language identifiers passed as the windows argument. The two German IDs differ only
// above their low ten bits, the primary-language part, and so do the two French ones.
constexpr std::uint16_t kEnglishUs = 0x0409;
constexpr std::uint16_t kGermanGermany = 0x0407;
constexpr std::uint16_t kGermanSwitzerland = 0x0807;
constexpr std::uint16_t kFrenchFrance = 0x040C;
constexpr std::uint16_t kFrenchCanada = 0x0C0C;
constexpr std::uint16_t kItalian = 0x0410;

// Turns a language's UTF-16 code into UTF-8, so gtest can print it and a std::set<std::string> can
// hold it.
std::string Code(const Language& language) { return ToUtf8(language.code); }

TEST(Languages, ListHasEnglishFirstAndNoTwoLanguagesShareACodeOrAModule) {
  // English must be element 0 of kLanguages, and EnglishLanguage returns a reference into that
  // table itself.
  EXPECT_EQ(&EnglishLanguage(), &kLanguages[0]);
  EXPECT_EQ(EnglishLanguage().moduleFile, "Lang.dll") << "older installations rely on the name";
  std::set<std::u16string_view> codes;
  std::set<std::string_view> modules;
  std::set<std::uint16_t> windows;
  for (const Language& language : kLanguages) {
    EXPECT_TRUE(codes.insert(language.code).second) << Code(language);
    EXPECT_TRUE(modules.insert(language.moduleFile).second) << Code(language);
    // Each language keeps a single Windows ID, so Swiss German and Canadian French have no entries
    // under their own IDs, yet the cases below still expect them to give de and fr.
    EXPECT_TRUE(windows.insert(language.windowsLanguage).second) << Code(language);
    EXPECT_FALSE(language.name.empty()) << Code(language);
    EXPECT_EQ(language.shortName.size(), 2u) << Code(language);
  }
}

TEST(Languages, ChoiceFollowsStoredThenWindowsThenEnglish) {
  const std::set<std::string> all = {"en", "de", "fr"};
  // Each case gives a stored code, a Windows language, the modules reported installed and the
  // expected code. A known stored code wins if its module is installed and otherwise falls to
  // English. With no stored code, or an unknown one, the Windows language is used if installed,
  // else English.
  const struct {
    const char* what;
    std::u16string_view stored;
    std::uint16_t windows;
    std::set<std::string> installed;
    const char* expected;
  } cases[] = {
      {"English Windows, nothing stored", u"", kEnglishUs, all, "en"},
      {"German Windows", u"", kGermanGermany, all, "de"},
      {"Swiss German Windows", u"", kGermanSwitzerland, all, "de"},
      {"French Windows", u"", kFrenchFrance, all, "fr"},
      {"Canadian French Windows", u"", kFrenchCanada, all, "fr"},
      {"a Windows language we lack", u"", kItalian, all, "en"},
      {"stored beats Windows", u"fr", kGermanGermany, all, "fr"},
      {"stored English beats German Windows", u"en", kGermanGermany, all, "en"},
      {"stored in another case, with blanks", u" DE ", kEnglishUs, all, "de"},
      {"an unknown stored code counts as none", u"xx", kFrenchFrance, all, "fr"},
      {"stored module missing", u"de", kFrenchFrance, {"en", "fr"}, "en"},
      {"Windows language's module missing", u"", kGermanGermany, {"en"}, "en"},
  };
  for (const auto& c : cases) {
    // The predicate decides whether a language is installed from the case's set alone, so no files
    // are touched.
    const Language& chosen = ChooseLanguage(c.stored, c.windows, [&](const Language& language) {
      return c.installed.count(Code(language)) > 0;
    });
    EXPECT_EQ(Code(chosen), c.expected) << c.what;
  }
}

TEST(Languages, CodesAndWindowsIdsAreLookedUp) {
  ASSERT_NE(LanguageByCode(u"fr"), nullptr);
  EXPECT_EQ(LanguageByCode(u"fr")->moduleFile, "Lang_FR.dll");
  EXPECT_EQ(LanguageByCode(u""), nullptr);
  // Codes must match whole: one letter or three letters find nothing.
  EXPECT_EQ(LanguageByCode(u"d"), nullptr);
  EXPECT_EQ(LanguageByCode(u"deu"), nullptr);
  ASSERT_NE(LanguageOfWindows(kGermanSwitzerland), nullptr);
  EXPECT_EQ(Code(*LanguageOfWindows(kGermanSwitzerland)), "de");
  // Zero and an ID with no language in the list both give null.
  EXPECT_EQ(LanguageOfWindows(0), nullptr);
  EXPECT_EQ(LanguageOfWindows(kItalian), nullptr);
  // The module lookup uses the file name only and ignores case. An extra trailing extension finds
  // nothing.
  ASSERT_NE(LanguageOfModuleFile("folder/LANG_de.DLL"), nullptr);
  EXPECT_EQ(Code(*LanguageOfModuleFile("folder/LANG_de.DLL")), "de");
  EXPECT_EQ(Code(*LanguageOfModuleFile("Lang.dll")), "en");
  EXPECT_EQ(LanguageOfModuleFile("Lang_DE.dll.bak"), nullptr);
  EXPECT_EQ(LanguageOfModuleFile(""), nullptr);
}

class LanguageFolder : public ::testing::Test {
 protected:
  // Creates a small file under the given name in the temp folder.
  void Touch(const std::filesystem::path& name) { std::ofstream(folder() / name) << "MZ"; }
  void WriteConfig(std::u16string_view text) {
    ASSERT_TRUE(WriteTextFileAtomically(folder() / "config.ini", text));
  }
  IniDocument Config() const { return LoadIniFile(folder() / "config.ini", ansi_); }
  const std::filesystem::path& folder() const { return temp_.path(); }

  testing::TempFolder temp_;
  CodePage1252 ansi_;
};

TEST_F(LanguageFolder, InstalledLanguagesAreTheModuleFilesInListOrder) {
  EXPECT_TRUE(InstalledLanguages(folder()).empty());
  Touch("Lang_FR.dll");
  Touch("Lang.dll");
  // A directory bearing a module's name does not count as an installed language.
  std::filesystem::create_directory(folder() / "Lang_DE.dll");  // no module
  const auto installed = InstalledLanguages(folder());
  ASSERT_EQ(installed.size(), 2u);
  // The result follows the list order, English first, not the order in which the files were made.
  EXPECT_EQ(Code(*installed[0]), "en");
  EXPECT_EQ(Code(*installed[1]), "fr");
  EXPECT_EQ(LanguageModuleFile(folder(), *installed[1]), folder() / "Lang_FR.dll");
}

TEST_F(LanguageFolder, ProgramFolderLanguageReadsTheStoredChoiceAndLooksForItsModule) {
  Touch("Lang.dll");
  Touch("Lang_DE.dll");
  // With no config.ini there is no stored choice, so German Windows picks de, whose module exists.
  EXPECT_EQ(Code(LanguageOfProgramFolder(folder(), ansi_, kGermanGermany)), "de")
      << "no config.ini: the Windows language";
  WriteConfig(u"[Setting]\r\nCurrentProfile=2\r\n[Interface]\r\nLanguage=en\r\n");
  EXPECT_EQ(Code(LanguageOfProgramFolder(folder(), ansi_, kGermanGermany)), "en");
  WriteConfig(u"[Interface]\r\nLanguage=fr\r\n");
  // A stored fr without Lang_FR.dll falls back to English, not to the German Windows language.
  EXPECT_EQ(Code(LanguageOfProgramFolder(folder(), ansi_, kGermanGermany)), "en")
      << "French is chosen but its module is missing";
  Touch("Lang_FR.dll");
  EXPECT_EQ(Code(LanguageOfProgramFolder(folder(), ansi_, kGermanGermany)), "fr");
}

TEST_F(LanguageFolder, StoringTheChoiceKeepsEveryOtherKey) {
  WriteConfig(u"[Setting]\r\nCurrentProfile=3\r\nDevice=1\r\n[OSDData]\r\nMessage=CPI: 800\r\n");
  ASSERT_TRUE(StoreLanguage(folder(), ansi_, *LanguageByCode(u"de")));
  ASSERT_TRUE(StoreLanguage(folder(), ansi_, *LanguageByCode(u"fr")));
  const IniDocument config = Config();
  EXPECT_EQ(StoredLanguageCode(config), u"fr");
  // Storing twice replaces the Language key instead of adding a second one, so the Interface
  // section holds one key, and the keys of other sections survive.
  EXPECT_EQ(config.Keys(kInterfaceSection).size(), 1u);
  EXPECT_EQ(config.GetInt(u"Setting", u"CurrentProfile", -1), 3);
  EXPECT_EQ(config.GetInt(u"Setting", u"Device", -1), 1);
  EXPECT_EQ(config.GetString(u"OSDData", u"Message"), u"CPI: 800");
}

TEST_F(LanguageFolder, StoringIntoAFolderWithoutConfigMakesIt) {
  ASSERT_TRUE(StoreLanguage(folder(), ansi_, EnglishLanguage()));
  EXPECT_EQ(StoredLanguageCode(Config()), u"en");
  // A missing folder is not created, and the store reports failure.
  EXPECT_FALSE(StoreLanguage(folder() / "missing", ansi_, EnglishLanguage()));
}

}  // namespace
}  // namespace mouse
