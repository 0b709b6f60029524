// Option's start-up figures for whoever listens. The start-up benchmark
// creates a named mapping of one StartupTraceRecord and puts its name in
// the environment variable OPTION_STARTUP_TRACE of the program it starts;
// the program then charges its start to phases (startup_phases.h) and
// stamps the end of its first complete paint there. Without the variable
// nothing is opened and every call returns at once.
//
//   int WINAPI wWinMain(...) {
//     mouse::skin::startup_trace::Begin();
//     ...
//   }
//   {
//     const mouse::skin::startup_trace::Phase phase(mouse::skin::StartupPhase::kPictures);
//     ... decode ...
//   }
#pragma once

#include <windows.h>

#include "option/skin/startup_phases.h"

namespace mouse::skin::startup_trace {

inline constexpr wchar_t kVariable[] = L"OPTION_STARTUP_TRACE";

// Opens the record named by the environment, if any, and starts the clock
// in the application phase. Call once, at the program's entry.
void Begin();
// Whether a listener's record is open.
bool Active();

// Charges the time of its scope to `phase` (the enclosing phase resumes
// afterwards).
class Phase {
 public:
  explicit Phase(StartupPhase phase);
  ~Phase();
  Phase(const Phase&) = delete;
  Phase& operator=(const Phase&) = delete;

 private:
  StartupPhase previous_;
  bool active_;
};

// From now on the time goes to `phase` (until the next switch or scope).
void Switch(StartupPhase phase);

void Count(StartupCount count, unsigned by = 1);
// `window` has painted: when no window of the thread has anything left to
// paint, the first complete paint is over (FirstPaintDone).
void PaintEnded(HWND window);
// The first complete paint is over: stops the clock, stamps the time and
// the number of windows below `mainWindow`. Later calls change nothing.
void FirstPaintDone(HWND mainWindow);

}  // namespace mouse::skin::startup_trace
