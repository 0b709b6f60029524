// The colours the skin's code paints with itself (the pictures bring all
// the others), named once, as 0x00BBGGRR values. Portable: no Windows
// header.
#pragma once

#include <cstdint>

namespace mouse::skin {

// The dark panel behind every page, list, menu and dialog.
inline constexpr std::uint32_t kPanelColour = 0x1F1F1F;
// Captions of buttons, values, and the question of a dialog.
inline constexpr std::uint32_t kCaptionWhite = 0xFDFDFD;
// Lines of lists and menus, labels beside controls.
inline constexpr std::uint32_t kTextWhite = 0xFFFFFF;
// Headings over a group of controls, and texts that cannot be used.
inline constexpr std::uint32_t kHeadingGrey = 0x5B5B5B;
// The red of titles, of a menu's frame and of its chosen entry.
inline constexpr std::uint32_t kAccentRed = 0x0808FF;
// The dark red behind the selected line of a list.
inline constexpr std::uint32_t kSelectionRed = 0x1F1F9B;

}  // namespace mouse::skin
