#include "option/buttons/pages/foreign_foreground.h"

#include <windows.h>

namespace mouse::buttons {

bool ForeignWindowInFront() {
  const HWND front = GetForegroundWindow();
  if (front == nullptr) {
    return false;  // nobody in front (a desktop without a window manager)
  }
  DWORD process = 0;
  GetWindowThreadProcessId(front, &process);
  return process != 0 && process != GetCurrentProcessId();
}

}  // namespace mouse::buttons
