// The popup menu of the macro manager's event list: record before and
// after, insert delay, the mouse-button events (one submenu per button with
// press, release and click), edit (only for a delay line) and delete.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "option/skin/win32/ex_menu.h"

namespace mouse::buttons {

class EventMenu {
 public:
  // `text` gives text N of the language module.
  EventMenu(const std::function<std::wstring(int)>& text, bool offerEdit);

  // Shows the menu at a screen point; the chosen command, 0 for none.
  UINT Track(HWND owner, POINT screen) { return menu_.Track(owner, screen); }
  const skin::CExMenu& Menu() const { return menu_; }

 private:
  skin::CExMenu menu_;
  skin::CExMenu mouseEvents_;
  std::array<skin::CExMenu, 5> buttons_;
};

}  // namespace mouse::buttons
