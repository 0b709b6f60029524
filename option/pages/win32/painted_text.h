// The texts a performance page paints at fixed places over its skin, and
// the look of its toggle buttons.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>

#include "option/skin/skin_colours.h"
#include "option/skin/win32/bitmap_btn.h"

namespace mouse::pages {

struct PaintedText {
  int id;  // the text's number in the language module
  int x;
  int y;
  COLORREF colour;
};

using skin::kHeadingGrey;
using skin::kTextWhite;

// Paints each text with the pages' font; `textOf` gives a text by number.
void PaintTexts(HDC dc, std::span<const PaintedText> texts,
                const std::function<std::wstring(int id)>& textOf);

// An unchecked toggle button.
void MakeToggle(skin::CBitmapBtn& button);

}  // namespace mouse::pages
