// The yardstick of the start-up benchmark: the least a Win32 program does
// to show a window of Option's size, painted in one colour.
#include <windows.h>

namespace {

// Shows a borderless 770 x 680 popup, centred on the primary screen and filled with one solid
// colour, and ends its message loop once the window is destroyed; the start-up benchmark calls it
// painted when that colour shows at the window's centre.
constexpr COLORREF kColour = RGB(200, 30, 30);

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      // The brush is created and deleted within each paint, so no GDI object outlives the message.
      const HBRUSH brush = CreateSolidBrush(kColour);
      FillRect(dc, &paint.rcPaint, brush);
      DeleteObject(brush);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassW(&windowClass);
  const int width = 770, height = 680;
  CreateWindowExW(0, L"MinimalWindow", L"Minimal window", WS_POPUP | WS_VISIBLE,
                  (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                  (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr,
                  instance, nullptr);
  MSG message;
  // GetMessageW returns 0 after PostQuitMessage and -1 on failure, and either ends the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    DispatchMessageW(&message);
  }
  return 0;
}
