// The page areas of Option's main window and the pages its content area
// shows: what the page requests (11025 and the tabs of the two tab bars)
// mean. Portable: no Windows header.
#pragma once

#include <cstdint>

namespace mouse::app {

// A rectangle of the main window's client area.
struct AreaRect {
  int left;
  int top;
  int width;
  int height;
};

// Where the main window places its child pages.
inline constexpr AreaRect kLeftColumnArea{21, 379, 179, 257};  // the two tab bars
inline constexpr AreaRect kPictureArea{165, 63, 401, 299};     // the mouse picture
inline constexpr AreaRect kContentArea{209, 372, 551, 301};    // one content page at a time
// Repainted when Helper has read everything back (1254).
inline constexpr AreaRect kStatusArea{308, 252, 40, 30};

// The pages of the content area. The numbers are the page types of message
// 11025 (wParam) and of the tabs: tab i of a tab bar shows page type i.
enum class ContentPage : int {
  kStart = 0,           // CDlgStart; also type 3 and every unknown type
  kSpeed = 1,           // CSensExDlg
  kSystem = 2,          // CSystemExDlg
  kMouseFunctions = 4,  // CDlgMouseFunc
  kKeyCommand = 5,      // CDlgKeyCommand
  kMacroManager = 6,    // CMacroManager
  kKeyFunctions = 7,    // CDlgKeyFunc
  kSettings = 8,        // CDlgSetting (the settings button)
};
inline constexpr int kContentPageCount = 9;

// The page a page type shows: the start page for 0, 3 and anything that
// names no page.
ContentPage ContentPageForType(long long type);

// Tabs of the left column: the first tab bar (CDlgSetPage) has tabs 0..3,
// the second (CDlgSetButtonPage) 0..7.
inline constexpr int kSetPageTabs = 4;
inline constexpr int kSetButtonPageTabs = 8;
// ShowTab with this value checks no tab (the settings page is shown).
inline constexpr int kNoTab = static_cast<int>(ContentPage::kSettings);

// A key with its modifiers (KeyModifiers), as the shortcut page captured
// it for the main window to store (11026 (2, 0)).
struct CapturedKeyStroke {
  std::uint8_t key;
  std::uint8_t modifiers;
};

}  // namespace mouse::app
