// Stands in for Option.exe: one window titled as Option's main window that
// closes on WM_CLOSE (or after a minute), so a test can see whether the
// setup program closes a running Option.
#include <windows.h>

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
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
  windowClass.lpszClassName = L"OptionStandIn";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"OptionStandIn", L"TALVO Gaming Mouse", WS_OVERLAPPEDWINDOW, 50,
                                50, 400, 300, nullptr, nullptr, instance, nullptr);
  SetTimer(window, 1, 60000, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
  }
  return 0;
}
