#include "option/app/win32/option_app.h"

#include <utility>

#include "option/app/win32/language_module.h"
#include "option/app/win32/option_dlg.h"
#include "option/buttons/win32/app_data_folder.h"
#include "option/skin/win32/skin_cache.h"
#include "option/skin/win32/skin_messages.h"
#include "settings/coordination.h"
#include "settings/win32/wide.h"

namespace mouse::app {

namespace {

// What one start decoded of the skin, for the next: beside the user's other
// local files of ours.
std::filesystem::path SkinCacheFolder() {
  const std::filesystem::path local = win32::UserLocalAppDataFolder();
  return local.empty() ? local : local / "KORVANTIS" / "QM4821" / "SkinCache";
}

}  // namespace

bool COptionApp::InitInstance() {
  instanceMutex_.reset(CreateMutexW(nullptr, FALSE, win32::WidePtr(kOptionInstanceMutex)));
  if (!instanceMutex_ || GetLastError() == ERROR_ALREADY_EXISTS) {
    instanceMutex_.reset();
    return false;
  }
  skin::RegisterSkinMessages();
  skin::SetSkinCacheFolder(SkinCacheFolder());
  {
    OptionEnvironment environment = OptionEnvironment::ForProgram();
    environment.languageModule = ChosenLanguageModule(environment.programFolder);
    COptionDlg dialog(std::move(environment));
    dialog.DoModal(nullptr);
  }
  // The main window has closed: there is no message loop to run.
  return false;
}

int COptionApp::ExitInstance(int) {
  if (instanceMutex_) {
    ReleaseMutex(instanceMutex_.get());
    instanceMutex_.reset();
  }
  return 0;
}

}  // namespace mouse::app
