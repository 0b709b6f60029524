#include "option/pages/win32/painted_text.h"

#include "option/skin/win32/ui_font.h"
#include "settings/win32/wide.h"

namespace mouse::pages {

void PaintTexts(HDC dc, std::span<const PaintedText> texts,
                const std::function<std::wstring(int id)>& textOf) {
  for (const PaintedText& text : texts) {
    skin::DrawUiText(dc, text.x, text.y, textOf(text.id), text.colour, {.height = 17, .width = 6});
  }
}

void SetItemTooltip(skin::CBitmapBtn& button, const skin::SkinItem& item) {
  const std::wstring tip(win32::Wide(item.Text()));
  button.SetTooltipText(tip.c_str(), true);
}

void MakeToggleWithTooltip(skin::CBitmapBtn& button, const skin::SkinItem& item) {
  button.SetCheck(0);
  SetItemTooltip(button, item);
  button.ToggleMode = 1;
}

}  // namespace mouse::pages
