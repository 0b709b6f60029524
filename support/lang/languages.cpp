/*
 * Looks up, chooses and stores the interface language using the kLanguages table. Lookups by code,
 * by Windows language id or by module file name scan the table in order and return a pointer into
 * it, or null when nothing matches. LanguageOfProgramFolder ties them together. It lists the
 * modules present in the folder and reads the stored code from config.ini. Then ChooseLanguage
 * falls back from that code to the Windows language, and then to English. StoreLanguage writes
 * only the code back, through UpdateIniFile.
 */
#include "support/lang/languages.h"

#include <system_error>

#include "settings/ini_file.h"
#include "settings/text_case.h"

namespace mouse {

namespace {

std::filesystem::path ConfigIni(const std::filesystem::path& programFolder) {
  return programFolder / "config.ini";
}

}  // namespace

const Language& EnglishLanguage() { return kLanguages[0]; }

const Language* LanguageByCode(std::u16string_view code) {
  code = TrimWhiteSpace(code);
  for (const Language& language : kLanguages) {
    if (EqualIgnoringCase(code, language.code)) {
      return &language;
    }
  }
  return nullptr;
}

const Language* LanguageOfWindows(std::uint16_t languageId) {
  // Keeps the low ten bits, the primary language, so each regional variant matches its one entry:
  // 0x0807 gives 0x07, German.
  const std::uint16_t primary = languageId & 0x3FF;
  for (const Language& language : kLanguages) {
    if (primary == language.windowsLanguage) {
      return &language;
    }
  }
  return nullptr;
}

const Language& ChooseLanguage(std::u16string_view stored, std::uint16_t windowsLanguage,
                               const std::function<bool(const Language&)>& installed) {
  const Language* chosen = LanguageByCode(stored);
  if (chosen == nullptr) {
    chosen = LanguageOfWindows(windowsLanguage);
  }
  // The installed check comes after the fallback, so a stored language whose module is missing
  // gives English, not the Windows language.
  if (chosen == nullptr || !installed(*chosen)) {
    return EnglishLanguage();
  }
  return *chosen;
}

const Language* LanguageOfModuleFile(const std::filesystem::path& file) {
  const std::u16string name = file.filename().u16string();
  for (const Language& language : kLanguages) {
    const std::string_view module = language.moduleFile;
    // Each byte of the narrow module name becomes one UTF-16 unit, which matches the ASCII names
    // listed in kLanguages.
    if (EqualIgnoringCase(name, std::u16string(module.begin(), module.end()))) {
      return &language;
    }
  }
  return nullptr;
}

std::filesystem::path LanguageModuleFile(const std::filesystem::path& programFolder,
                                         const Language& language) {
  return programFolder / std::string(language.moduleFile);
}

std::vector<const Language*> InstalledLanguages(const std::filesystem::path& programFolder) {
  std::vector<const Language*> installed;
  for (const Language& language : kLanguages) {
    // Errors such as a missing or unreadable folder are swallowed, so that language simply counts
    // as not installed.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(LanguageModuleFile(programFolder, language), ignored)) {
      installed.push_back(&language);
    }
  }
  return installed;
}

std::u16string StoredLanguageCode(const IniDocument& config) {
  return config.GetString(kInterfaceSection, kLanguageKey);
}

const Language& LanguageOfProgramFolder(const std::filesystem::path& programFolder,
                                        const AnsiCodePage& ansi, std::uint16_t windowsLanguage) {
  const std::vector<const Language*> installed = InstalledLanguages(programFolder);
  return ChooseLanguage(StoredLanguageCode(LoadIniFile(ConfigIni(programFolder), ansi)),
                        windowsLanguage, [&installed](const Language& language) {
                          for (const Language* present : installed) {
                            if (present == &language) return true;
                          }
                          return false;
                        });
}

bool StoreLanguage(const std::filesystem::path& programFolder, const AnsiCodePage& ansi,
                   const Language& language) {
  return UpdateIniFile(ConfigIni(programFolder), ansi, [&language](IniDocument& config) {
    config.SetString(kInterfaceSection, kLanguageKey, language.code);
  });
}

}  // namespace mouse
