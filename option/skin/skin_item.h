// One control of a skinned page, as the page's ini file places it: section
// "BUTTONINFO", a numbered key, and a value of six comma-separated fields
// "name, x, y, w, h, text". The rectangle is in the page's client
// coordinates; the text is the control's tooltip where its page uses one.
#pragma once

#include <cstdint>
#include <string_view>

namespace mouse::skin {

struct SkinRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  std::int32_t Width() const { return right - left; }
  std::int32_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  friend bool operator==(const SkinRect&, const SkinRect&) = default;
};

// Coordinates of a skin rectangle stay within what every window and GDI
// call takes.
inline constexpr std::int32_t kSkinCoordinateMax = 32767;

struct SkinItem {
  static constexpr std::size_t kNameCapacity = 40;   // characters, terminator included
  static constexpr std::size_t kTextCapacity = 100;  // characters, terminator included

  char16_t name[kNameCapacity] = {};
  SkinRect rect;
  char16_t text[kTextCapacity] = {};
  std::int32_t checked = 0;

  std::u16string_view Name() const { return name; }
  std::u16string_view Text() const { return text; }
};

// Parses a "BUTTONINFO" value:
//  - name: the characters before the first comma (none without a comma);
//  - rectangle: up to four decimal numbers after the first comma, read as
//    "%d,%d,%d,%d" reads them (blanks before each number, the commas exactly,
//    missing numbers 0), taken as x, y, width and height;
//  - text: the characters after the last comma (the whole remainder without
//    one), blanks trimmed at both ends (also where the cut below ends).
// A NUL character ends the value.
// Numbers are clamped to 0..32767 (also numbers beyond 32 bits) and the right
// and bottom edges to 32767; a negative width or height gives an empty
// rectangle at (x, y). Name and text are cut to their fields (39 and 99
// characters), never in the middle of a surrogate pair. `checked` is 0.
SkinItem ParseSkinItem(std::u16string_view value);

}  // namespace mouse::skin
