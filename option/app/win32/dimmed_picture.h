// A copy of a picture faded toward a colour, for the look of a control that
// cannot be used (the skin's disabled picture of the main window is its
// normal one, so a disabled arrow would look usable).
#pragma once

#include <windows.h>

#include "framework/handles.h"

namespace mouse::app {

// `source` blended `percent` (0..100) of the way toward `toward`; nothing
// without a source.
framework::GdiBitmap DimmedCopy(HBITMAP source, COLORREF toward, int percent);

}  // namespace mouse::app
