// The system tooltip control for tools of the program's windows. Tools are
// rectangles of a window, each with an id and a text; the window's mouse
// messages are relayed to the tooltip (RelayEvent) so that it knows when
// the mouse rests on a tool.
//
//   framework::Tooltip tip;
//   tip.Create(button);
//   tip.AddTool(button, 1, clientRect, L"Lock both axes");
//   tip.Activate(true);
//   // in PreTranslateMessage of the button:  tip.RelayEvent(message);
#pragma once

#include <windows.h>

#include <string>

#include "framework/handles.h"

namespace framework {

class Tooltip {
 public:
  // Creates the tooltip (TTS_ALWAYSTIP: also while the program is not
  // active), inactive, owned by `owner`'s top-level window (none: no
  // owner). False when it exists already or could not be made.
  bool Create(HWND owner = nullptr);
  HWND hwnd() const { return window_.get(); }
  bool created() const { return static_cast<bool>(window_); }

  bool HasTool(HWND window, UINT_PTR id) const;
  bool AddTool(HWND window, UINT_PTR id, const RECT& rect, const wchar_t* text);
  void SetToolText(HWND window, UINT_PTR id, const wchar_t* text);
  // The text of a tool; empty when there is none.
  std::wstring ToolText(HWND window, UINT_PTR id) const;
  void SetToolRect(HWND window, UINT_PTR id, const RECT& rect);
  void Activate(bool active);
  bool active() const { return active_; }
  // Hands a mouse message of a tool's window to the tooltip.
  void RelayEvent(const MSG& message);

 private:
  OwnedWindow window_;
  bool active_ = false;
};

}  // namespace framework
