/*
 * Loads the language module through the Windows helpers and picks its file from the program
 * folder; LanguageTexts::Load swaps the held module and its language, and Text reads strings from
 * whichever module is held.
 */
#include "option/app/win32/language_module.h"

#include "support/lang/win32/language_module.h"

namespace mouse::app {

framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& path) {
  return win32::LoadLanguageModule(path);
}

std::filesystem::path ChosenLanguageModule(const std::filesystem::path& programFolder) {
  return LanguageModuleFile(programFolder, win32::ChosenLanguage(programFolder));
}

bool LanguageTexts::Load(const std::filesystem::path& module) {
  framework::ModuleHandle loaded = LoadLanguageModule(module);
  // A failed load keeps an earlier module; with none held, the language still changes and the
  // texts stay empty.
  if (!loaded && module_) {
    return false;
  }
  const Language* language = LanguageOfModuleFile(module);
  shown_ = language != nullptr ? language : &EnglishLanguage();
  module_ = std::move(loaded);
  return static_cast<bool>(module_);
}

std::u16string LanguageTexts::Text(int id) const { return win32::ModuleText(module_.get(), id); }

}  // namespace mouse::app
