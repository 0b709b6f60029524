// Option: the skin-shaped configuration window of the gaming mouse.
#include <windows.h>

#include "option/app/win32/option_app.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  mouse::app::COptionApp app;
  return app.Main();
}
