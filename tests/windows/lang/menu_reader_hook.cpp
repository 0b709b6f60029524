// A hook library for the tests: set as a thread hook on another program's
// window thread, it runs inside that program and reads each popup menu the
// program is about to show (WM_INITMENUPOPUP to its window). It sends the
// items' texts, each ended by a line break (a separator gives an empty
// line), to the window titled "Menu reader" as WM_COPYDATA.
#include <windows.h>

#include <string>

extern "C" __declspec(dllexport) LRESULT CALLBACK
    ReadMenuHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (call->message == WM_INITMENUPOPUP) {
      const auto menu = reinterpret_cast<HMENU>(call->wParam);
      std::wstring items;
      for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[256] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
        items += text;
        items += L'\n';
      }
      if (HWND reader = FindWindowW(nullptr, L"Menu reader")) {
        COPYDATASTRUCT data{0, static_cast<DWORD>(items.size() * sizeof(wchar_t)), items.data()};
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(reader, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                            SMTO_ABORTIFHUNG, 5000, &ignored);
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
