// Everything outside its window that Option's main window uses: where the
// program's files are, the file dialogs, the pointer settings, how Helper
// is found, how a web page opens. The program takes the real ones
// (ForProgram); tests run the main window on a folder of their own with
// dialogs that answer by themselves.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "device/clock.h"
#include "option/app/win32/file_dialogs.h"
#include "option/app/win32/page_factory.h"
#include "settings/pointer_settings.h"

namespace mouse::app {

struct OptionEnvironment {
  // config.ini and config\ are here.
  std::filesystem::path programFolder;
  std::filesystem::path skinFolder;
  std::filesystem::path languageModule;
  // sequence.dat; empty: the macro library lives in memory only.
  std::filesystem::path macroLibraryFile;
  // Not owned; null: the system's dialogs.
  FileDialogs* fileDialogs = nullptr;
  // Not owned; null: the registry of the current user.
  PointerStore* pointers = nullptr;
  // Helper's window, looked up before each apply; null when it is not
  // running.
  std::function<HWND()> findHelper;
  std::function<void(std::wstring_view address)> openWebPage;
  // Where the pages come from; null: the program's pages (page_factory.h).
  PageFactory createPage;
  // Not owned; null: steady time. The apply wait and the macro recorder
  // measure with it.
  const Clock* clock = nullptr;
  // How long a copy to or from Helper's shared block waits for the block
  // mutex before it is skipped. Helper holds it only to copy, so a longer
  // hold means Helper is stuck: the window must not hang with it.
  unsigned sharedBlockWaitMs = 3000;

  // The program's own: files beside Option.exe, the user's macro library,
  // Helper found by its window title, the shell's "open".
  static OptionEnvironment ForProgram();
};

}  // namespace mouse::app
