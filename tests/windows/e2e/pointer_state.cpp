// Prints the system's pointer settings as a program that starts now sees
// them, a line each:
//   double-click <milliseconds>
//   wheel <lines a notch scrolls, -1 for one screen>
//   mouse <threshold 1> <threshold 2> <acceleration>
#include <windows.h>

#include <cstdio>

int main() {
  std::printf("double-click %u\n", GetDoubleClickTime());
  UINT lines = 0;
  if (SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) {
    // One screen is WHEEL_PAGESCROLL; Wine hands it to a program started
    // later as the largest int.
    const bool oneScreen = lines >= 0x7FFFFFFFu;
    std::printf("wheel %d\n", oneScreen ? -1 : static_cast<int>(lines));
  }
  int mouse[3] = {};
  if (SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0)) {
    std::printf("mouse %d %d %d\n", mouse[0], mouse[1], mouse[2]);
  }
  return 0;
}
