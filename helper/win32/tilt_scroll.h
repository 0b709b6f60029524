#pragma once

#include <windows.h>

namespace mouse::win32 {

// One horizontal scroll step from the mouse's tilt wheel, repeated as often
// as the profile's TiltSpeed says (taken within 1..8): `direction` +1
// scrolls left, -1 right. Nothing happens over the desktop or where nothing
// scrolls sideways.
void TiltScroll(int direction, int tiltSpeed);

}  // namespace mouse::win32
