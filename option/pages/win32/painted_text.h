// The texts a performance page paints at fixed places over its skin, and
// the tooltip its toggle buttons take from their skin item.
#pragma once

#include <windows.h>

#include <functional>
#include <span>
#include <string>

#include "option/skin/skin_colours.h"
#include "option/skin/skin_item.h"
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

// The skin item's text as the button's tooltip, shown also while the
// page is not active.
void SetItemTooltip(skin::CBitmapBtn& button, const skin::SkinItem& item);
// An unchecked toggle button with its skin item's text as tooltip.
void MakeToggleWithTooltip(skin::CBitmapBtn& button, const skin::SkinItem& item);

}  // namespace mouse::pages
