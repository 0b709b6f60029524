// Option: the skin-shaped configuration window of the gaming mouse.
#include <windows.h>

#include "option/app/win32/option_app.h"
#include "option/skin/win32/startup_trace.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  mouse::skin::startup_trace::Begin();
  mouse::app::COptionApp app;
  return app.Main();
}
