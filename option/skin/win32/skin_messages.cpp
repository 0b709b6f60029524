/*
 * Registers the named window messages once per process and caches each identifier in a
 * function-local static.
 */
#include "option/skin/win32/skin_messages.h"

namespace mouse::skin {

UINT BitmapEditKillFocusMessage() {
  static const UINT message = RegisterWindowMessageW(L"BitmapEdit_KillFocus");
  return message;
}

UINT BitmapEditChangeMessage() {
  static const UINT message = RegisterWindowMessageW(L"BitmapEdit_Change");
  return message;
}

// Calling both early fixes the identifiers before any control uses them.
void RegisterSkinMessages() {
  BitmapEditKillFocusMessage();
  BitmapEditChangeMessage();
}

}  // namespace mouse::skin
