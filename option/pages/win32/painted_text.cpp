/*
 * Helpers for the performance pages: painting numbered texts at fixed spots, and resetting buttons
 * as unchecked toggles.
 */
#include "option/pages/win32/painted_text.h"

#include "option/skin/win32/ui_font.h"

namespace mouse::pages {

void PaintTexts(HDC dc, std::span<const PaintedText> texts,
                const std::function<std::wstring(int id)>& textOf) {
  for (const PaintedText& text : texts) {
    // Every text uses the same 17-by-6 font; only its place and colour vary.
    skin::DrawUiText(dc, text.x, text.y, textOf(text.id), text.colour, {.height = 17, .width = 6});
  }
}

void MakeToggle(skin::CBitmapBtn& button) {
  button.SetCheck(0);
  button.ToggleMode = 1;
}

}  // namespace mouse::pages
