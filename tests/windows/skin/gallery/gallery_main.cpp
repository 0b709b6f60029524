// The gallery of the skin toolkit: every control in every state on one
// shaped page, for screenshots and for the developers of the pages.
//
//   skin_gallery.exe          the page; Esc or closing ends it
//   skin_gallery.exe --menu   the popup menu opens by itself after a moment
#include <windows.h>

#include <cwchar>
#include <filesystem>
#include <string>

#include "framework/message_loop.h"
#include "gallery_page.h"
#include "gallery_pictures.h"
#include "option/skin/win32/menu_frame_hook.h"
#include "option/skin/win32/skin_messages.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
  const bool openMenu = commandLine != nullptr && std::wcsstr(commandLine, L"--menu") != nullptr;
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored) /
                                       (L"skin-gallery-" + std::to_wstring(GetCurrentProcessId()));
  if (!gallery::WriteSkinFolder(folder)) {
    return 1;
  }
  mouse::skin::RegisterSkinMessages();
  mouse::skin::MenuFrameHook::Install();
  int result = 0;
  {
    gallery::GalleryPage page;
    page.SetSkinFolder(folder);
    if (!page.CreateModeless(nullptr)) {
      result = 2;
    } else {
      page.SetQuitOnDestroy(true);
      ShowWindow(page.hwnd(), SW_SHOW);
      SetForegroundWindow(page.hwnd());
      if (openMenu) {
        page.RunAfter(1, 800, [&page] { page.OpenMenu(); });
      }
      result = framework::RunMessageLoop();
    }
  }
  mouse::skin::MenuFrameHook::Remove();
  std::filesystem::remove_all(folder, ignored);
  return result;
}
