/*
 * Sorts a message into a pop-up action: only Enter and Escape count. A key-down or system key-down
 * acts, and the matching release is swallowed.
 */
#include "option/app/win32/popup_keys.h"

namespace mouse::app {

PopupKey ClassifyPopupKey(const MSG& message) {
  if (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE) {
    return PopupKey::kNone;
  }
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return message.wParam == VK_RETURN ? PopupKey::kConfirm : PopupKey::kCancel;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return PopupKey::kSwallow;
    default:
      return PopupKey::kNone;
  }
}

}  // namespace mouse::app
