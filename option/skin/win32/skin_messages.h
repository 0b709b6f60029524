// The window messages of the skinned controls.
#pragma once

#include <windows.h>

namespace mouse::skin {

// A slider's value: wParam the value, lParam the slider's id. Posted by the
// thumb to its slider and by the slider to its page.
inline constexpr UINT kSliderValueMessage = 1094;
// The edit box's Enter key: wParam 13, lParam 0, posted to its parent.
inline constexpr UINT kEditEnterMessage = 1116;
// A scroll frame lays itself out again (posted to the frame).
inline constexpr UINT kScrollFrameLayoutMessage = 1124;
// A list item's in-place edit was committed: wParam the item's index,
// lParam the list's id. Posted to the list's owner.
inline constexpr UINT kListItemCommittedMessage = 1524;
// The right mouse button was pressed on a list: wParam 0, lParam the list's
// id. Posted to the list's owner.
inline constexpr UINT kListRightButtonMessage = 1724;

// "BitmapEdit_KillFocus": the edit box's text changed (wParam 0) or the box
// lost the focus (wParam 1).
UINT BitmapEditKillFocusMessage();
// "BitmapEdit_Change": registered with the other, never sent.
UINT BitmapEditChangeMessage();
// Registers both names; Option calls it when it starts.
void RegisterSkinMessages();

}  // namespace mouse::skin
