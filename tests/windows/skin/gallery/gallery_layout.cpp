/*
 * Holds one table of the gallery's controls, each with its key, look, rectangle and tip, and lets
 * callers look a control up by key. The table is built once, on the first call to Controls(), and
 * every later call returns the same vector. ControlOf searches it in order.
 */
#include "gallery_layout.h"

namespace gallery {

const std::vector<Control>& Controls() {
  // A function-local static is built on first use, so references handed out by Controls() and
  // ControlOf() stay valid for the rest of the program. The keys run 1 to 29 with no repeats, so a
  // key matches at most one entry.
  static const std::vector<Control> controls = {
      {1, Look::Button, {28, 96, 140, 126}, L"Normal"},
      {2, Look::Button, {152, 96, 264, 126}, L"Hover"},
      {3, Look::Button, {28, 136, 140, 166}, L"Pressed"},
      {4, Look::Button, {152, 136, 264, 166}, L"Disabled"},
      {5, Look::Toggle, {28, 206, 140, 232}, L"Lock both axes"},
      {6, Look::Toggle, {152, 206, 264, 232}, L"Acceleration"},
      {7, Look::Tab, {28, 276, 264, 302}, L""},
      {8, Look::Tab, {28, 304, 264, 330}, L""},
      {9, Look::Tab, {28, 332, 264, 358}, L""},
      {10, Look::Tab, {28, 360, 264, 386}, L""},
      {11, Look::NameTab, {316, 96, 396, 116}, L""},
      {12, Look::NameTab, {316, 126, 396, 146}, L""},
      {13, Look::NameTab, {316, 156, 396, 176}, L""},
      {14, Look::NameTab, {316, 186, 396, 206}, L""},
      {15, Look::Groove, {400, 96, 540, 116}, L""},
      {16, Look::Groove, {400, 126, 540, 146}, L""},
      {17, Look::Groove, {400, 156, 540, 176}, L""},
      {18, Look::Groove, {400, 186, 540, 206}, L""},
      {19, Look::Groove, {340, 272, 590, 292}, L""},
      {20, Look::Groove, {340, 310, 590, 330}, L""},
      {21, Look::Well, {636, 96, 872, 330}, L""},
      {22, Look::Well, {636, 392, 872, 506}, L""},
      {23, Look::Well, {28, 440, 264, 464}, L""},
      {24, Look::Well, {28, 478, 96, 502}, L""},
      {25, Look::Button, {316, 392, 456, 422}, L"Open the menu"},
      {26, Look::Well, {548, 98, 600, 114}, L""},
      {27, Look::Well, {548, 128, 600, 144}, L""},
      {28, Look::Well, {548, 158, 600, 174}, L""},
      {29, Look::Well, {548, 188, 600, 204}, L""},
  };
  return controls;
}

const Control& ControlOf(int key) {
  for (const Control& control : Controls()) {
    if (control.key == key) return control;
  }
  // An unknown key does not fail: it falls back to the first entry. For example, ControlOf(30)
  // returns key 1's rectangle {28, 96, 140, 126}.
  return Controls().front();
}

}  // namespace gallery
