// The low-level keyboard hook through which Option receives keystrokes
// while it captures a shortcut or records a macro. Every key event is
// posted to the target window as message 1034 (wParam = virtual key,
// lParam = flags & 0x81: bit 0 extended key, bit 7 released) and swallowed,
// so no application sees it while the hook is installed. One hook per
// process; it runs on the thread that installed it, which must pump
// messages.
#pragma once

#include <windows.h>

namespace mouse::win32 {

// Installs the hook for `target`; installing again only changes the target
// (the first hook is kept, never leaked). False when Windows refused.
bool InstallKeyHook(HWND target);

// Removes the hook; nothing to remove is harmless.
void RemoveKeyHook();

bool KeyHookInstalled();

// The hook as the pages ask for it, so a test can stand in for Windows
// (one that refuses, as Windows rarely does).
class KeyHook {
 public:
  virtual ~KeyHook() = default;
  virtual bool Install(HWND target) = 0;
  virtual void Remove() = 0;
};
// The process's hook above.
KeyHook& SystemKeyHook();

// The hook procedure. Events with a negative code, and every event once the
// target window is gone, go on to the next hook untouched, so a page that
// died while capturing never leaves the keyboard dead.
LRESULT CALLBACK KeyHookProcedure(int code, WPARAM wParam, LPARAM lParam);

}  // namespace mouse::win32
