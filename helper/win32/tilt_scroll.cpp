/*
 * Sends sideways scrolling to the window under the cursor when the wheel tilts. TiltScroll takes
 * the window under the cursor, chooses a method by that window's class name and asks
 * CFindScrollBar for the horizontal target. It then acts `repeat` times by one of three routes:
 * synthetic clicks on the target's scroll arrow, WM_HSCROLL posted to the scroll bar's parent, or,
 * by default, arrow keys to Mozilla windows and WM_HSCROLL to any other window.
 */
#include "helper/win32/tilt_scroll.h"

#include <string>

#include "helper/host_actions.h"
#include "helper/win32/find_scroll_bar.h"
#include "helper/win32/window_text.h"
#include "settings/win32/wide.h"

namespace mouse::win32 {

namespace {

// Key messages of the arrow keys, with the scan code and repeat count
// Windows itself would give them.
constexpr LPARAM kLeftDown = 0x014B0001;
constexpr LPARAM kLeftUp = static_cast<LPARAM>(0xC14B0001u);
constexpr LPARAM kRightDown = 0x014D0001;
constexpr LPARAM kRightUp = static_cast<LPARAM>(0xC14D0001u);

void ClickPrimaryButton(int times) {
  // SendInput's button flags name physical buttons, which the system swaps when SM_SWAPBUTTON is
  // set, so the flags are swapped here too to give a primary click either way.
  const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
  const DWORD down = swapped ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
  const DWORD up = swapped ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
  for (int i = 0; i < times; ++i) {
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = down;
    inputs[1].type = INPUT_MOUSE;
    inputs[1].mi.dwFlags = up;
    // Down and up go in one call, so each pass is a whole click: times 3 sends three clicks, six
    // events.
    SendInput(2, inputs, sizeof(INPUT));
  }
}

// Spreadsheets scroll when their horizontal scroll bar's arrow is clicked.
void ClickScrollBarCorner(HWND target, int direction, int repeat, POINT back) {
  RECT rect{};
  GetWindowRect(target, &rect);
  // Five pixels inside the near corner: with left 100 and right 400, direction +1 clicks x 105 and
  // -1 clicks x 395, both at top + 5.
  const int x = direction > 0 ? rect.left + 5 : rect.right - 5;
  SetCursorPos(x, rect.top + 5);
  ClickPrimaryButton(repeat);
  // The user's cursor goes back to where it was before the clicks moved it.
  SetCursorPos(back.x, back.y);
}

}  // namespace

void TiltScroll(int direction, int tiltSpeed) {
  const int repeat = TiltRepeatCount(tiltSpeed);
  POINT cursor{};
  // Without a cursor position there is no window to scroll, so nothing is sent.
  if (!GetCursorPos(&cursor)) {
    return;
  }
  HWND under = WindowFromPoint(cursor);
  if (!IsTiltCandidate(under)) {
    return;
  }
  const std::wstring className = ClassNameOf(under);
  // The method follows the class of the window under the cursor, not the class of the target found
  // below.
  const TiltMethod method = TiltMethodForClass(Utf16(className));
  const bool mozilla = className == L"MozillaWindowClass";
  const CFindScrollBar finder(cursor);
  HWND target = finder.FindHorizontalTarget(under);
  if (target == nullptr) {
    return;
  }
  // +1 maps to SB_LINELEFT and -1 to SB_LINERIGHT.
  const WPARAM scroll = direction > 0 ? SB_LINELEFT : SB_LINERIGHT;
  switch (method) {
    case TiltMethod::ClickScrollBar:
      ClickScrollBarCorner(target, direction, repeat, cursor);
      break;
    case TiltMethod::ScrollBarParent:
      for (int i = 0; i < repeat; ++i) {
        // lParam carries the bar's handle, as a scroll bar control's own WM_HSCROLL to its parent
        // does.
        PostMessageW(GetParent(target), WM_HSCROLL, scroll, reinterpret_cast<LPARAM>(target));
      }
      break;
    case TiltMethod::Default:
      for (int i = 0; i < repeat; ++i) {
        if (mozilla) {
          const WPARAM key = direction > 0 ? VK_LEFT : VK_RIGHT;
          PostMessageW(target, WM_KEYDOWN, key, direction > 0 ? kLeftDown : kRightDown);
          PostMessageW(target, WM_KEYUP, key, direction > 0 ? kLeftUp : kRightUp);
        } else {
          // Other windows get WM_HSCROLL with lParam 0, posted to the window under the cursor
          // rather than to the target.
          PostMessageW(under, WM_HSCROLL, scroll, 0);
        }
      }
      break;
  }
}

}  // namespace mouse::win32
