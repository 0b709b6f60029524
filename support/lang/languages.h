// The languages of the interface. Each has a language module in the program
// folder, a resource-only library with the same text numbers (text_ids.h);
// English, the first, is "Lang.dll" and stands in whenever another module is
// missing. The user's choice is kept in config.ini, section "Interface", key
// "Language", as the language's code; Helper, Option and the display
// program read it there.
//
// Which language a program shows (ChooseLanguage):
//   1. the stored choice, when it names a known language;
//   2. otherwise the user's Windows display language, when it is one of ours
//      (German Windows, Swiss or Austrian too: German);
//   3. otherwise English.
// A chosen language whose module is not in the folder gives English.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/ini_document.h"
#include "settings/text_encoding.h"

namespace mouse {

struct Language {
  std::u16string_view code;       // as stored in config.ini: "en", "de", "fr"
  std::u16string_view name;       // in the language itself: "Deutsch"
  std::u16string_view shortName;  // the main window's caption: "DE"
  std::string_view moduleFile;    // in the program folder
  std::uint16_t windowsLanguage;  // Windows' primary language id (LANG_GERMAN)
};

// Every language in the order a chooser lists them; English first.
inline constexpr Language kLanguages[] = {
    {u"en", u"English", u"EN", "Lang.dll", 0x09},
    {u"de", u"Deutsch", u"DE", "Lang_DE.dll", 0x07},
    {u"fr", u"Fran\u00E7ais", u"FR", "Lang_FR.dll", 0x0C},
};

inline constexpr std::u16string_view kInterfaceSection = u"Interface";
inline constexpr std::u16string_view kLanguageKey = u"Language";

// English, the language of last resort.
const Language& EnglishLanguage();

// The language with this code (case ignored, blanks around it too); null for
// any other text.
const Language* LanguageByCode(std::u16string_view code);

// The language of a Windows language id (LANGID: the primary language in its
// low ten bits, the region above); null when it is none of ours.
const Language* LanguageOfWindows(std::uint16_t languageId);

// The rule above: `stored` is the stored code (empty: none), `windowsLanguage`
// the user's display language, `installed` tells whether a language's module
// is in the program folder.
const Language& ChooseLanguage(std::u16string_view stored, std::uint16_t windowsLanguage,
                               const std::function<bool(const Language&)>& installed);

// The language whose module a file is (its name compared without regard to
// case); null for any other file.
const Language* LanguageOfModuleFile(const std::filesystem::path& file);

// The module file of a language in `programFolder`.
std::filesystem::path LanguageModuleFile(const std::filesystem::path& programFolder,
                                         const Language& language);

// The languages whose module is a file in `programFolder`, in the order of
// kLanguages.
std::vector<const Language*> InstalledLanguages(const std::filesystem::path& programFolder);

// The stored code of config.ini (empty when there is none).
std::u16string StoredLanguageCode(const IniDocument& config);

// The language the programs in `programFolder` show, for a user whose
// display language is `windowsLanguage`: reads config.ini there and looks
// for the modules.
const Language& LanguageOfProgramFolder(const std::filesystem::path& programFolder,
                                        const AnsiCodePage& ansi, std::uint16_t windowsLanguage);

// Keeps `language` as the choice in config.ini of `programFolder`, every
// other key as it was. False when config.ini could not be written.
bool StoreLanguage(const std::filesystem::path& programFolder, const AnsiCodePage& ansi,
                   const Language& language);

}  // namespace mouse
