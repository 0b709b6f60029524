#include "option/app/win32/language_module.h"

#include "settings/win32/wide.h"
#include "support/lang/win32/language_module.h"

namespace mouse::app {

framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& path) {
  return win32::LoadLanguageModule(path);
}

std::filesystem::path ChosenLanguageModule(const std::filesystem::path& programFolder) {
  return LanguageModuleFile(programFolder, win32::ChosenLanguage(programFolder));
}

std::wstring LanguageCaption(const std::filesystem::path& module) {
  const Language* language = LanguageOfModuleFile(module);
  return std::wstring(win32::Wide((language ? *language : EnglishLanguage()).shortName));
}

}  // namespace mouse::app
