// Option.exe as the end-to-end tests run it: started from a program folder,
// found by its window title, driven by synthetic mouse clicks at the
// centres of the rectangles its skin gives its controls, and watched from
// outside (captions, the mouse capture it holds while it waits for Helper,
// the dialogs it shows, its exit).
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace mouse::testing {

class OptionRun {
 public:
  explicit OptionRun(std::filesystem::path folder);
  // Ends Option if it still runs (closed, then ended by force).
  ~OptionRun();
  OptionRun(const OptionRun&) = delete;
  OptionRun& operator=(const OptionRun&) = delete;

  // Starts Option.exe and waits for its window to show with all its pages
  // built and be in front; false when any of these takes more than 15 s.
  bool Start();
  // Starts another Option.exe and returns its exit code (~0 when it did not
  // end within `timeoutMs`).
  DWORD RunSecond(DWORD timeoutMs = 10000) const;
  bool Running() const;
  bool WaitForExit(DWORD timeoutMs);

  // Whether a window belongs to this Option.
  bool Owns(HWND window) const;
  // The main window (found by its title); null when there is none.
  HWND Window() const;
  // The screen point at `clientX`, `clientY` of the main window.
  POINT ScreenPoint(int clientX, int clientY) const;
  // The centre of a control of "skin_main.ini", on the screen.
  POINT ControlCentre(int key) const;
  // The control at that centre and its text.
  HWND Control(int key) const;
  std::wstring Caption(int key) const;
  // A synthetic click at a control's centre, once Option's window is the
  // one under that point; false when it never was.
  bool Click(int key) const;
  // The same at a point of the screen, on whichever of Option's windows is
  // there (brought to the front first); handled before this returns.
  bool ClickAt(POINT screen) const;
  // Whether Option's main window holds the mouse capture (the apply wait).
  bool HoldsMouse() const;
  // After the request that starts an apply: waits until Option's wait for
  // Helper, if it began, has ended (the request may still be queued when
  // this is called). An apply that sends the mouse nothing and leaves the
  // files as they were is answered at once and can be over before this
  // looks, with nothing outside to show for it: the caller checks what the
  // apply did where it lands. False when a wait did not end within
  // `timeoutMs`.
  bool WaitForApplyToEnd(DWORD timeoutMs) const;
  // A visible pop-up dialog of Option's (not the main window); null if none.
  HWND Dialog() const;
  bool WaitForDialog(DWORD timeoutMs);
  bool WaitForNoDialog(DWORD timeoutMs);

 private:
  std::filesystem::path folder_;
  PROCESS_INFORMATION process_{};
};

// Synthetic input as a user gives it.
void ClickScreen(POINT point);
void PressKey(WORD virtualKey);
// The text of a window of any process.
std::wstring TextOf(HWND window);
void SetTextOf(HWND window, const std::wstring& text);
// The number of top-level windows with this exact title.
int WindowsTitled(const wchar_t* title);

}  // namespace mouse::testing
