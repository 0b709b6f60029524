#include "option/app/win32/dlg_start.h"

#include "option/skin/win32/ui_font.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

namespace {

// Right of the icons of the picture, one row per fact.
constexpr int kFactX = 68;
constexpr int kFirstFactY = 149;
constexpr int kFactStep = 34;
constexpr COLORREF kFactColour = 0xD8D8D8;

}  // namespace

void CDlgStart::PaintOver(HDC dc) {
  int y = kFirstFactY;
  for (const TextId fact : kTextStartFacts) {
    skin::DrawUiText(dc, kFactX, y, TextOf(fact), kFactColour, {17, 7});
    y += kFactStep;
  }
}

}  // namespace mouse::app
