/*
 * Registers the window class once, through a function-local static set on the first call, and
 * returns its name to every caller.
 */
#include "option/skin/win32/control_class.h"

#include <windows.h>

#include "framework/window.h"

namespace mouse::skin {

const wchar_t* DoubleClickControlClass() {
  static constexpr wchar_t kName[] = L"SkinDoubleClickControl";
  static const bool registered =
      framework::RegisterWindowClass({.name = kName, .style = CS_DBLCLKS});
  (void)registered;
  return kName;
}

}  // namespace mouse::skin
