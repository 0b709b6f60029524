/*
 * Loads a language's module as a data image, so none of its code runs, and reads numbered texts
 * from it. FollowedLanguageModule keeps the last chosen language and its module together.
 */
#include "support/lang/win32/language_module.h"

#include "settings/win32/module_text_source.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::win32 {

framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& file) {
  return framework::ModuleHandle(LoadLibraryExW(
      file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

const Language& ChosenLanguage(const std::filesystem::path& programFolder) {
  return LanguageOfProgramFolder(programFolder, WindowsCodePage(), GetUserDefaultUILanguage());
}

std::u16string ModuleText(HMODULE module, int id) { return ModuleTextSource(module).Text(id); }

bool FollowedLanguageModule::Follow(const std::filesystem::path& programFolder) {
  const Language& chosen = ChosenLanguage(programFolder);
  // Languages are compared by address: when the same Language entry is returned again, the loaded
  // module still fits and nothing reloads.
  if (&chosen == current_) {
    return false;
  }
  current_ = &chosen;
  module_ = LoadLanguageModule(LanguageModuleFile(programFolder, chosen));
  return true;
}

}  // namespace mouse::win32
