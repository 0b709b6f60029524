/*
 * Shows the wait cursor and captures the mouse for a window during a scoped wait, then brings back
 * the arrow. WaitWithWaitCursor puts the wait cursor back on each check of the message-pumping
 * wait.
 */
#include "framework/wait_cursor.h"

namespace framework {

WaitCursor::WaitCursor(HWND window) : window_(window), wait_(LoadCursorW(nullptr, IDC_WAIT)) {
  if (window_ != nullptr) {
    SetCapture(window_);
  }
  Restore();
}

WaitCursor::~WaitCursor() {
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  // Capture is released only while this window still holds it.
  if (window_ != nullptr && GetCapture() == window_) {
    ReleaseCapture();
  }
}

void WaitCursor::Restore() const {
  if (GetCursor() != wait_) {
    SetCursor(wait_);
  }
}

WaitResult WaitWithWaitCursor(HWND window, DWORD timeoutMs, const std::function<bool()>& stop) {
  const WaitCursor cursor(window);
  return WaitPumpingMessages(timeoutMs, [&] {
    // A message handler may have shown another cursor.
    cursor.Restore();
    return stop && stop();
  });
}

}  // namespace framework
