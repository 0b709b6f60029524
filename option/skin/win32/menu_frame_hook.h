// The frame of every popup menu of the program's thread: a red line around
// it and the interface's background inside. A window hook of the thread
// sees each popup menu window ("#32768") being created and subclasses it.
//
// Option's application object installs it at start and removes it at the
// end:
//
//   bool COptionApp::InitInstance() { mouse::skin::MenuFrameHook::Install(); ... }
//   int COptionApp::ExitInstance(int code) { mouse::skin::MenuFrameHook::Remove(); ... }
#pragma once

#include <windows.h>

#include <cstddef>

#include "option/skin/skin_colours.h"

namespace mouse::skin {

class MenuFrameHook {
 public:
  inline static constexpr COLORREF kFrameColour = kAccentRed;
  inline static constexpr COLORREF kInnerColour = kPanelColour;

  // Installs the hook for the calling thread (once; true when it is in
  // place).
  static bool Install();
  // Gives every menu window still framed its own drawing back and removes
  // the hook.
  static void Remove();
  static bool Installed();
  // Menu windows framed right now (for tests).
  static std::size_t FramedWindows();

  // Draws the frame into a menu window's DC (window coordinates).
  static void DrawFrame(HWND menu, HDC dc);
};

}  // namespace mouse::skin
