// Waiting while the user sees the wait cursor: the mouse is captured by a
// window of the program (so clicks go nowhere else and the cursor keeps its
// shape) until the wait ends.
//
//   // After posting the apply request, until Helper answers:
//   framework::WaitWithWaitCursor(hwnd(), 30000, [&] { return applied_; });
#pragma once

#include <windows.h>

#include <functional>

#include "framework/message_loop.h"

namespace framework {

// Shows the wait cursor and captures the mouse for `window` while it
// exists; afterwards the arrow cursor is back and the capture released
// (when this window still holds it).
class WaitCursor {
 public:
  explicit WaitCursor(HWND window);
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

  // Shows the wait cursor again (after something changed it).
  void Restore() const;

 private:
  HWND window_;
  HCURSOR wait_;
};

// WaitPumpingMessages under a WaitCursor for `window`.
WaitResult WaitWithWaitCursor(HWND window, DWORD timeoutMs, const std::function<bool()>& stop);

}  // namespace framework
