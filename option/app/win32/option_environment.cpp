/*
 * Fills an OptionEnvironment for the real program: the skin folder and Lang.dll beside the program
 * folder, the user's macro library, Helper looked up by window title, and web pages opened through
 * ShellExecuteW "open". The dialogs, pointers, clock and page factory keep their null defaults.
 */
#include "option/app/win32/option_environment.h"

#include <shellapi.h>

#include <string>

#include "option/buttons/win32/app_data_folder.h"
#include "option/skin/skin_files.h"
#include "settings/coordination.h"
#include "settings/win32/program_folder_win.h"
#include "settings/win32/wide.h"

namespace mouse::app {

OptionEnvironment OptionEnvironment::ForProgram() {
  OptionEnvironment environment;
  environment.programFolder = win32::ProgramFolder();
  environment.skinFolder =
      environment.programFolder / std::wstring(win32::Wide(skin::kSkinFolderName));
  environment.languageModule = environment.programFolder / "Lang.dll";
  environment.macroLibraryFile = win32::UserMacroLibraryFile();
  environment.findHelper = [] { return FindWindowW(nullptr, win32::WidePtr(kHelperWindowTitle)); };
  environment.openWebPage = [](std::wstring_view address) {
    const std::wstring target(address);
    ShellExecuteW(nullptr, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  };
  return environment;
}

}  // namespace mouse::app
