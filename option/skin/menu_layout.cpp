/*
 * A text's width grows by 6 per character, capped at 10000 characters so the result stays within
 * 32 bits (60016 at most).
 */
#include "option/skin/menu_layout.h"

#include <algorithm>

namespace mouse::skin {

std::int32_t MenuTextWidth(std::u16string_view text) {
  const std::size_t characters = std::min<std::size_t>(text.size(), 10000);
  return 16 + 6 * static_cast<std::int32_t>(characters);
}

MenuItemSize MeasureMenuItem(MenuItemKind kind, std::uint32_t id, std::int32_t itemHeight,
                             std::int32_t menuWidth) {
  if (kind == MenuItemKind::Separator) {
    return {menuWidth, kSeparatorHeight};
  }
  if (id == kInvisibleItemId) {
    return {menuWidth, 0};
  }
  return {menuWidth, itemHeight + 2};
}

}  // namespace mouse::skin
