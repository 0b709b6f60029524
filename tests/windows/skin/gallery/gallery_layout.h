// Where the gallery's controls sit: one table, from which both the skin
// pictures are drawn and the ini file is written, so the two never
// disagree.
#pragma once

#include <windows.h>

#include <vector>

namespace gallery {

inline constexpr int kPageWidth = 900;
inline constexpr int kPageHeight = 580;
inline constexpr int kCornerRadius = 14;

enum class Look {
  Button,   // a raised push button
  Tab,      // a tab of a tab bar (left-aligned caption)
  Toggle,   // a check button with a box at its left
  NameTab,  // the name of a CPI level: text only, a glow when current
  Groove,   // a slider's track
  Well,     // a sunken area for a list or an edit
};

struct Control {
  int key;  // "BUTTONINFO" key
  Look look;
  RECT rect;
  const wchar_t* tip;
};

// Keys: 1..4 buttons in four states, 5..6 toggles, 7..10 tabs, 11..14 CPI
// names, 15..18 CPI sliders, 19..20 sensitivity sliders, 21 event list,
// 22 function list, 23 name edit, 24 count edit, 25 menu button,
// 26..29 CPI value labels.
const std::vector<Control>& Controls();
const Control& ControlOf(int key);

}  // namespace gallery
