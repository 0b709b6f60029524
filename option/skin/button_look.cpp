/*
 * Picks the look of a skinned image button from its state: which image to draw, which caption
 * colour to use, and the rectangle and DrawText flags for the caption. The functions are pure and
 * independent, and take only plain structs with no window handles.
 */
#include "option/skin/button_look.h"

namespace mouse::skin {

// In toggle mode a checked button shows Down even when disabled, and a press alone (selected)
// falls through to hover or normal.
ButtonImage ChooseButtonImage(const ButtonState& s) {
  if (s.toggleMode) {
    if (s.checked) return ButtonImage::Down;
    if (s.disabled) return ButtonImage::Disabled;
    return s.hover ? ButtonImage::Over : ButtonImage::Normal;
  }
  if (s.disabled) return ButtonImage::Disabled;
  if (s.checked || s.selected) return ButtonImage::Down;
  return s.hover ? ButtonImage::Over : ButtonImage::Normal;
}

// Hover is tested first, so a hovered disabled button gets the hover colour, not the disabled one.
std::uint32_t ChooseTextColour(const ButtonColours& colours, const ButtonState& s) {
  if (s.hover) return colours.hover;
  if (s.disabled) return colours.disabled;
  if (s.selected || s.checked) return colours.down;
  return colours.text;
}

// textAlign: 0 centres, 1 is left and 2 is right. Without a text rectangle, any other value
// right-aligns. For example, client {0,0,100,20} with align 1 gives {5,0,90,20} and left-aligned
// single-line flags.
CaptionLayout LayoutCaption(const SkinRect& client, bool useTextRect, const SkinRect& textRect,
                            std::int32_t textAlign) {
  constexpr std::uint32_t kLine = kDtVCenter | kDtSingleLine | kDtNoPrefix | kDtEndEllipsis;
  CaptionLayout layout;
  if (!useTextRect) {
    layout.rect = client;
    layout.rect.left += 5;
    layout.rect.right -= textAlign == 1 ? 10 : 5;
    layout.flags = kLine | (textAlign == 0 ? kDtCenter : textAlign == 1 ? 0 : kDtRight);
    return layout;
  }
  layout.rect = textRect;
  switch (textAlign) {
    case 0:
      layout.flags = kLine | kDtCenter;
      break;
    case 1:
      layout.flags = kLine;
      break;
    case 2:
      layout.flags = kLine | kDtRight;
      break;
    default:
      // This branch alone adds word breaking and no clipping, and it keeps kDtSingleLine from
      // kLine.
      layout.flags =
          kDtRight | kDtVCenter | kDtSingleLine | kDtWordBreak | kDtNoClip | kDtEndEllipsis;
      break;
  }
  return layout;
}

}  // namespace mouse::skin
