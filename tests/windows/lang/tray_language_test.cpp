// Helper, the display program and Option in the user's language, end to
// end under Wine with the virtual mouse: the tray menu Helper opens is read
// item by item inside Helper (a menu belongs to its process), and the
// display's notice, while the choice in config.ini changes under the
// running programs; and the choice made by clicks on Option's language
// caption, which switches Option at once and Helper with it.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "option_run.h"
#include "settings/coordination.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"
#include "support/lang/languages.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

// The popup menu a process shows, null while it shows none.
HWND PopupMenuOf(DWORD process) {
  for (HWND menu = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menu != nullptr;
       menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
    if (IsWindowVisible(menu) && ProcessOf(menu) == process) return menu;
  }
  return nullptr;
}

// The window titled "Menu reader" that menu_reader_hook.dll sends the items
// of each menu to, from inside the program it hooks.
class MenuReader {
 public:
  MenuReader() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"MenuReaderWindow";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, L"MenuReaderWindow", L"Menu reader", WS_POPUP, 0, 0, 1, 1, nullptr,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~MenuReader() {
    if (hook_) UnhookWindowsHookEx(hook_);
    if (library_) FreeLibrary(library_);
    DestroyWindow(window_);
  }
  MenuReader(const MenuReader&) = delete;
  MenuReader& operator=(const MenuReader&) = delete;

  // Hooks the thread of `window` (another program's).
  bool Hook(HWND window) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    library_ =
        LoadLibraryW((std::filesystem::path(self).parent_path() / "menu_reader_hook.dll").c_str());
    const auto procedure = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(GetProcAddress(library_, "ReadMenuHook")));
    if (procedure == nullptr) return false;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, procedure, library_,
                              GetWindowThreadProcessId(window, nullptr));
    return hook_ != nullptr;
  }
  // The menus read so far, each as its items.
  const std::vector<std::vector<std::wstring>>& Menus() const { return menus_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<MenuReader*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_COPYDATA && self != nullptr) {
      const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      const std::wstring text(static_cast<const wchar_t*>(data->lpData),
                              data->cbData / sizeof(wchar_t));
      std::vector<std::wstring> items;
      for (std::size_t start = 0, end; (end = text.find(L'\n', start)) != std::wstring::npos;
           start = end + 1) {
        items.push_back(text.substr(start, end - start));
      }
      self->menus_.push_back(std::move(items));
      return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  HWND window_ = nullptr;
  HMODULE library_ = nullptr;
  HHOOK hook_ = nullptr;
  std::vector<std::vector<std::wstring>> menus_;
};

class TrayLanguage : public ::testing::Test {
 protected:
  void Choose(const char16_t* code) {
    ASSERT_TRUE(StoreLanguage(system.Folder(), win32::WindowsCodePage(), *LanguageByCode(code)));
  }

  // Opens Helper's tray menu as a right click on the icon does, and closes
  // it again once it shows; the items Helper put into it.
  std::vector<std::wstring> TrayMenu() {
    const HWND helper = system.HelperWindow();
    const std::size_t before = reader.Menus().size();
    PostMessageW(helper, kMsgTrayNotify, 0, WM_RBUTTONDOWN);
    EXPECT_TRUE(PumpUntil([&] { return PopupMenuOf(ProcessOf(helper)) != nullptr; }, 5000))
        << "no menu";
    PostMessageW(helper, WM_CANCELMODE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return PopupMenuOf(ProcessOf(helper)) == nullptr; }, 5000));
    if (!PumpUntil([&] { return reader.Menus().size() > before; }, 5000)) {
      ADD_FAILURE() << "the menu was not read";
      return {};
    }
    return reader.Menus().back();
  }

  SystemRun system;
  MenuReader reader;
};

TEST_F(TrayLanguage, TrayMenuAndDisplayFollowTheStoredChoice) {
  ASSERT_TRUE(system.Mouse().Start());
  Choose(u"de");
  system.Option();  // a stand-in, told of the read-back
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(reader.Hook(system.HelperWindow()));
  ASSERT_TRUE(system.WaitForOption(kMsgReadBackDone, 1, 40000));
  ASSERT_TRUE(system.TrayIconShown());

  // German from the start, then chosen anew while both run: the next menu
  // and the next notice (the mouse's profile button) follow.
  const struct {
    const char16_t* code;
    std::vector<std::wstring> menu;
    const wchar_t* notice;
  } cases[] = {
      {u"de", {L"Mauseinstellungen \u00F6ffnen", L"", L"Beenden"}, L"Profil 2"},
      {u"fr", {L"Ouvrir les r\u00E9glages de la souris", L"", L"Quitter"}, L"Profil 3"},
      {u"en", {L"Open mouse settings", L"", L"Exit"}, L"Profile 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.code));
    Choose(c.code);
    EXPECT_EQ(TrayMenu(), c.menu);
    ASSERT_EQ(system.Mouse().Ctl(L"press profile").ExitCode, 0u);
    EXPECT_TRUE(PumpUntil([&] { return system.DisplayText() == c.notice; }, 5000))
        << "the display shows " << ::testing::PrintToString(system.DisplayText());
  }
}

// The language caption of Option's main window (its "BUTTONINFO" key) and
// the key of its Apply button.
constexpr int kLanguageKey = 20, kApplyKey = 4, kLanguageHeadingKey = 18;

// A click on the entry at `index` of the popup menu Option shows: the
// entries are the menu's lines, 20 pixels each.
bool ClickMenuEntry(const OptionRun& option, int index) {
  HWND menu = nullptr;
  if (!PumpUntil([&] { return (menu = PopupMenuOf(ProcessOf(option.Window()))) != nullptr; },
                 5000)) {
    return false;
  }
  RECT client{};
  GetClientRect(menu, &client);
  POINT entry{client.right / 2, 20 * index + 10};
  ClientToScreen(menu, &entry);
  return option.ClickAt(entry);
}

TEST_F(TrayLanguage, OptionsLanguageCaptionSwitchesOptionAndHelperFollows) {
  ASSERT_TRUE(system.Mouse().Start());
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(reader.Hook(system.HelperWindow()));
  ASSERT_TRUE(system.WaitForReadBack());
  OptionRun option(system.Folder());
  ASSERT_TRUE(option.Start());
  // Nothing stored, an English display language: English.
  EXPECT_EQ(option.Caption(kLanguageKey), L"EN");
  EXPECT_EQ(option.Caption(kApplyKey), L"Apply");

  // The caption, then "Fran\u00E7ais", the last of English, Deutsch,
  // Fran\u00E7ais.
  ASSERT_TRUE(option.Click(kLanguageKey));
  ASSERT_TRUE(ClickMenuEntry(option, 2));
  EXPECT_TRUE(PumpUntil([&] { return option.Caption(kLanguageKey) == L"FR"; }, 5000))
      << "the caption shows " << ::testing::PrintToString(option.Caption(kLanguageKey));
  EXPECT_EQ(option.Caption(kApplyKey), L"Envoyer");
  EXPECT_EQ(option.Caption(kLanguageHeadingKey), L"Langue");
  EXPECT_EQ(StoredLanguageCode(system.Config()), u"fr");

  // Helper follows no later than the next apply.
  ASSERT_TRUE(option.Click(kApplyKey));
  ASSERT_TRUE(option.WaitForApplyToEnd(30000));
  EXPECT_EQ(TrayMenu(),
            (std::vector<std::wstring>{L"Ouvrir les r\u00E9glages de la souris", L"", L"Quitter"}));
}

}  // namespace
}  // namespace mouse::testing
