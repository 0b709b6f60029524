// Driving a page as a user does: clicks at the centre of its controls and
// of list lines, right clicks, keys typed from another thread (the keyboard
// hook runs on this thread, which pumps meanwhile), and a popup menu's item
// chosen from inside the menu's own loop.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>

#include "option/page_contract/win32/option_page.h"

namespace mouse::buttons::testing {

// A click at the centre of a control, then the page's messages handled.
void ClickControl(HWND control);
// A click on line `line` of a list box.
void ClickListLine(HWND list, int line);

// A right click (press and release at once) on line `line` of a list box;
// the messages it brings (a popup menu) are handled before it returns.
void RightClickListLine(HWND list, int line);

// A key as the keyboard sends it.
struct KeyEvent {
  WORD vk;
  bool release;
};
// Sends the events from another thread, then handles messages until the
// hook's messages have arrived.
void SendKeys(std::initializer_list<KeyEvent> events);
// Presses and releases each key in turn.
void TypeKeys(std::initializer_list<WORD> keys);

// Posts a key message (as the message loop would get it) and handles it.
void PostKeyMessage(HWND window, UINT message, WPARAM key);

// Selects command `command` of the popup menu that `open` brings up: its
// item is looked up by id in the menus that are up, the mouse goes there
// (through the submenus on the way) and clicks. Returns once the menu has
// closed and its command has been carried out; true when the item was
// found and clicked.
bool ChooseFromMenu(UINT command, const std::function<void()>& open);

// Another program with a window in front (the test programs'
// foreground_program.exe) for as long as this lives.
class ProgramInFront {
 public:
  ProgramInFront();
  ~ProgramInFront();
  ProgramInFront(const ProgramInFront&) = delete;
  ProgramInFront& operator=(const ProgramInFront&) = delete;
  // Whether its window came to the front.
  bool InFront() const { return inFront_; }

 private:
  PROCESS_INFORMATION process_{};
  bool inFront_ = false;
};

}  // namespace mouse::buttons::testing
