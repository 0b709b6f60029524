// Option's main window showing one of the speed, system and settings pages
// with a profile of real values, for screenshots (screenshots.sh):
//   page_screens.exe FOLDER PAGE   PAGE: speed, system, settings
// FOLDER receives the profile files the window shows. The window stays
// until it is closed or a minute has passed.
#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <string>

#include "dist_folder.h"
#include "framework/com.h"
#include "framework/message_loop.h"
#include "option/app/win32/option_dlg.h"
#include "option/page_contract/page_types.h"
#include "option/skin/win32/skin_messages.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/profile_file.h"
#include "settings/win32/windows_code_page.h"

namespace {

using namespace mouse;

// No registry: the window shows the pointer values of the files.
class NoPointers final : public PointerStore {
 public:
  std::unique_ptr<PointerKey> Open(PointerKeyId) override { return nullptr; }
};

void WriteProfiles(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "config");
  for (int i = 0; i < kProfileCount; ++i) {
    ProfileRecord p{};
    ResetProfileDefaults(p, i);
    if (i == 0) {
      SetFixedText(p.ProFileName, u"Arena");
      p.XYSynchronous = 1;
      p.Sensitivity_X = p.Sensitivity_Y = 14;
      const int levels[] = {9, 22, 37, 56};
      for (int k = 0; k < 4; ++k) p.CpiLevel_X[k] = levels[k];
      p.dpiStepFlag[3] = 0;  // the fourth level switched off
      p.CpiStep = 2;
      p.PollingRate = 3;
      p.OTGSpeed = 120;
      p.DbleClickSpeed = 450;
      p.MouseSpeed = 12;
      p.AccelerationFlag = 1;
      p.Acceleration = 8;
      p.ScrollWheelSpeed = 5;
      p.TiltSpeed = 2;
    }
    WriteProfileFile(p, folder / "config" / ("Default" + std::to_string(i) + ".gmp"),
                     win32::WindowsCodePage());
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count < 3) {
    return 2;
  }
  const std::filesystem::path folder = arguments[1];
  const std::wstring page = arguments[2];
  LocalFree(arguments);
  const app::ContentPage shown = page == L"speed"    ? app::ContentPage::kSpeed
                                 : page == L"system" ? app::ContentPage::kSystem
                                                     : app::ContentPage::kSettings;
  WriteProfiles(folder);

  framework::ComInitializer com;
  skin::RegisterSkinMessages();
  NoPointers pointers;
  app::OptionEnvironment environment;
  environment.programFolder = folder;
  environment.skinFolder = testing::DistFolder() / "Skins";
  environment.languageModule = testing::DistFolder() / "Lang.dll";
  environment.pointers = &pointers;
  environment.findHelper = [] { return HWND{}; };
  environment.openWebPage = [](std::wstring_view) {};
  app::COptionDlg window(environment);
  if (!window.CreateModeless(nullptr)) {
    return 1;
  }
  ShowWindow(window.hwnd(), SW_SHOW);
  PostMessageW(window.hwnd(), kMsgShowTab, static_cast<WPARAM>(shown), 0);
  framework::WaitPumpingMessages(60000, [&] { return window.hwnd() == nullptr; });
  return 0;
}
