// The window class of the skinned controls that take clicks themselves (the
// scroll bars and the slider tracks): a plain class with CS_DBLCLKS, so
// that the second click of a quick double-click arrives as
// WM_LBUTTONDBLCLK, which each control answers by its own rule (the scroll
// bar ignores it, the slider takes it as a press), not as a second press.
#pragma once

namespace mouse::skin {

// Registered on first use.
const wchar_t* DoubleClickControlClass();

}  // namespace mouse::skin
