// Prints the system's double-click time in milliseconds, as a program that
// starts now sees it.
#include <windows.h>

#include <cstdio>

int main() {
  std::printf("%u\n", GetDoubleClickTime());
  return 0;
}
