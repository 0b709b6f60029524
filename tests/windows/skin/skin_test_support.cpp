/*
 * Builds what the skin toolkit's Windows tests draw, read and drive. Pictures come from a pixel
 * function, either as an in-memory 32-bit DIB section or as a bottom-up 24-bit BMP file, with each
 * COLORREF split into blue, green, red byte order. Pixels are read back from bitmaps, windows or
 * the whole screen by copying one pixel into a 1x1 bitmap. Synthetic input goes through SendInput.
 * Helpers that end in Pump let the input be handled before they return, while the Send* ones leave
 * it queued for a system modal loop.
 */
#include "skin_test_support.h"

#include <cstdlib>
#include <fstream>

#include "framework/dc.h"
#include "framework/message_loop.h"
#include "settings/win32/program_folder_win.h"

namespace mouse::skin::testing {

framework::GdiBitmap MakePicture(int width, int height, const PixelFunction& pixel) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row y is row y
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  framework::GdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  auto* p = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF c = pixel(x, y);
      // 32-bit rows need no padding, so pixel (x, y) starts at byte (y * width + x) * 4. For
      // example, (2, 1) in a picture 10 wide starts at byte 48. Alpha is left at zero.
      std::uint8_t* px = p + (static_cast<std::size_t>(y) * width + x) * 4;
      px[0] = GetBValue(c);
      px[1] = GetGValue(c);
      px[2] = GetRValue(c);
      px[3] = 0;
    }
  }
  return bitmap;
}

void WriteBmpFile(const std::filesystem::path& path, int width, int height,
                  const PixelFunction& pixel) {
  // Each 24-bit row is padded to a multiple of four bytes. A width of 5 gives 15 bytes, which
  // rounds up to 16.
  const int stride = (width * 3 + 3) & ~3;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;  // bottom-up, as BMP files usually are
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = static_cast<DWORD>(stride * height);
  file.bfType = 0x4D42;
  // A 24-bit image has no palette, so the pixel rows follow the two headers directly.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + header.biSizeImage;
  std::vector<std::uint8_t> rows(header.biSizeImage, 0);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom-up, so picture row y lands in file row height - 1 - y and the top row
    // is written last.
    std::uint8_t* row = rows.data() + static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      const COLORREF c = pixel(x, y);
      row[x * 3 + 0] = GetBValue(c);
      row[x * 3 + 1] = GetGValue(c);
      row[x * 3 + 2] = GetRValue(c);
    }
  }
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(rows.data()), static_cast<std::streamsize>(rows.size()));
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
  framework::MemoryDC dc;
  // The bitmap stays selected into the memory DC while `select` lives, so GetPixel reads from it.
  framework::SelectObjectGuard select(dc, bitmap);
  return GetPixel(dc, x, y);
}

COLORREF WindowPixel(HWND window, int x, int y) {
  // Through a copy: the window's own DC gives what is on the screen.
  const framework::WindowDC source(window);
  framework::MemoryDC target(source);
  framework::GdiBitmap one(CreateCompatibleBitmap(source, 1, 1));
  framework::SelectObjectGuard select(target, one.get());
  // Only the one pixel at (x, y) is copied into the 1x1 bitmap. The mask then keeps the low 24
  // colour bits.
  BitBlt(target, 0, 0, 1, 1, source, x, y, SRCCOPY);
  return GetPixel(target, 0, 0) & 0xFFFFFF;
}

// Each cell gets its own colour. Column 2, row 1 gives RGB(60, 100, 160), and the largest cell (8,
// 2) stays within 255 at RGB(180, 160, 160).
COLORREF ScrollCellColour(int column, int row) { return RGB(20 + column * 20, 40 + row * 60, 160); }

framework::GdiBitmap MakeScrollPicture() {
  // Integer division picks the cell: pixel (30, 20) lies in column 2, row 1.
  return MakePicture(117, 48, [](int x, int y) { return ScrollCellColour(x / 13, y / 16); });
}

// Channels are compared one by one, so a tolerance of 0 demands equal red, green and blue.
bool NearColour(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
         std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

bool HostWindow::CreateAt(int x, int y, int width, int height, COLORREF background) {
  // Stored before Create so that the first WM_PAINT already fills with it.
  background_ = background;
  if (!Create({.style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
               .x = x,
               .y = y,
               .width = width,
               .height = height})) {
    return false;
  }
  // Made foreground and active so that synthetic keys and clicks go to this window. UpdateWindow
  // paints it at once.
  SetForegroundWindow(hwnd());
  SetActiveWindow(hwnd());
  UpdateWindow(hwnd());
  return true;
}

// Returns copies of the matching records, in the order they arrived.
std::vector<HostWindow::Received> HostWindow::Of(UINT message) const {
  std::vector<Received> matching;
  for (const Received& r : received_) {
    if (r.message == message) matching.push_back(r);
  }
  return matching;
}

LRESULT HostWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Recorded before the swallow check, so swallowed messages still show in Of.
  received_.push_back({message, wParam, lParam});
  for (const UINT swallowed : swallow) {
    if (swallowed == message) return 0;
  }
  if (message == WM_ERASEBKGND) {
    // Reporting the background as erased leaves OnPaint's fill as the only background drawing.
    return 1;
  }
  return Window::OnMessage(message, wParam, lParam);
}

void HostWindow::OnPaint() {
  framework::PaintDC paint(hwnd());
  const framework::GdiBrush brush(CreateSolidBrush(background_));
  // Fills only the invalid part with the stored background colour.
  FillRect(paint, &paint.invalid(), brush.get());
}

void Pump(DWORD milliseconds) { framework::WaitPumpingMessages(milliseconds); }

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  // True only when `done` returned true before the timeout ran out.
  return framework::WaitPumpingMessages(timeoutMs, done) == framework::WaitResult::Stopped;
}

namespace {

// Button events keep dx and dy at zero, so they press or release at the current cursor position.
void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

void SendKey(WORD virtualKey, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  // The scan code is sent along with the virtual key.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void SendMoveTo(POINT screen) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  // Absolute coordinates run over 0..65535 across the primary screen; the
  // centre of each pixel avoids rounding onto its neighbour.
  const LONG dx = static_cast<LONG>((screen.x * 65536LL + 32768) / width);
  // Example with a screen 1080 pixels high: y = 540 gives (540 * 65536 + 32768) / 1080 = 32798.
  const LONG dy = static_cast<LONG>((screen.y * 65536LL + 32768) / height);
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, dx, dy);
}

void MoveMouseTo(POINT screen) {
  SendMoveTo(screen);
  // The 30 ms pump lets the move be delivered and handled before the caller's next step.
  Pump(30);
}

void SendClickAt(POINT screen) {
  SendMoveTo(screen);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  // No pumping between the move and the press, so a modal loop running underneath handles them.
  SendMouse(MOUSEEVENTF_LEFTUP);
}

COLORREF ScreenPixel(POINT screen) {
  // A null window gives the DC of the whole screen.
  const framework::WindowDC source(nullptr);
  framework::MemoryDC target(source);
  framework::GdiBitmap one(CreateCompatibleBitmap(source, 1, 1));
  framework::SelectObjectGuard select(target, one.get());
  BitBlt(target, 0, 0, 1, 1, source, screen.x, screen.y, SRCCOPY);
  return GetPixel(target, 0, 0) & 0xFFFFFF;
}

void LeftDown() {
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  Pump(30);
}

void LeftUp() {
  SendMouse(MOUSEEVENTF_LEFTUP);
  Pump(30);
}

void RightDown() {
  SendMouse(MOUSEEVENTF_RIGHTDOWN);
  Pump(30);
}

void RightUp() {
  SendMouse(MOUSEEVENTF_RIGHTUP);
  Pump(30);
}

void ClickAt(POINT screen) {
  MoveMouseTo(screen);
  LeftDown();
  LeftUp();
}

void DoubleClickAt(POINT screen) {
  const UINT previous = GetDoubleClickTime();
  // Raised to 5000 ms only for the two clicks. Each press and release pumps 30 ms, and the old
  // time is restored afterwards.
  SetDoubleClickTime(5000);
  MoveMouseTo(screen);
  LeftDown();
  LeftUp();
  LeftDown();
  LeftUp();
  SetDoubleClickTime(previous);
}

void KeyDown(WORD virtualKey) {
  SendKey(virtualKey, 0);
  Pump(20);
}

void KeyUp(WORD virtualKey) {
  SendKey(virtualKey, KEYEVENTF_KEYUP);
  Pump(20);
}

void TypeKey(WORD virtualKey) {
  KeyDown(virtualKey);
  KeyUp(virtualKey);
}

POINT ScreenPoint(HWND window, int x, int y) {
  POINT point{x, y};
  // Converts client coordinates of `window` to screen coordinates.
  ClientToScreen(window, &point);
  return point;
}

std::filesystem::path TestProgramFolder() { return win32::ProgramFolder(); }

}  // namespace mouse::skin::testing
