// A program with one window that stays until it is closed (or a minute has
// passed). Built twice: as "a game" that takes the foreground, so a test can
// bring another program to the front, and (with STAND_IN_FOR_OPTION) as a
// hidden window titled as Option's main window, so a test can see whether
// the setup program closes a running Option.
#include <windows.h>

namespace {

#ifdef STAND_IN_FOR_OPTION
constexpr wchar_t kTitle[] = L"TALVO Gaming Mouse";
constexpr bool kInFront = false;
#else
constexpr wchar_t kTitle[] = L"A game";
constexpr bool kInFront = true;
#endif
constexpr wchar_t kClassName[] = L"TestWindowProgram";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER || message == WM_CLOSE) {
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  RegisterClassW(&windowClass);
  const DWORD style = WS_OVERLAPPEDWINDOW | (kInFront ? WS_VISIBLE : 0);
  HWND window = CreateWindowExW(0, kClassName, kTitle, style, 50, 50, 400, 300, nullptr, nullptr,
                                instance, nullptr);
  if (kInFront) {
    SetForegroundWindow(window);
  }
  SetTimer(window, 1, 60000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
  }
  return 0;
}
