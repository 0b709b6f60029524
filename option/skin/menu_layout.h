// The sizes of the skinned popup menu's owner-drawn items.
#pragma once

#include <cstdint>
#include <string_view>

namespace mouse::skin {

enum class MenuItemKind { Command, Popup, Separator };

// The id with which AppendItem adds a separator.
inline constexpr std::uint32_t kSeparatorId = 2048;
// An item with this id takes no room (an invisible entry).
inline constexpr std::uint32_t kInvisibleItemId = 1;
inline constexpr std::int32_t kSeparatorHeight = 5;

// The width a text needs in the menu: 16 + 6 per character.
std::int32_t MenuTextWidth(std::u16string_view text);

struct MenuItemSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Separators (recognised by their kind, whatever their id) are 5 high, the
// invisible item 0, commands and popups the item height + 2; all are as
// wide as the menu.
MenuItemSize MeasureMenuItem(MenuItemKind kind, std::uint32_t id, std::int32_t itemHeight,
                             std::int32_t menuWidth);

}  // namespace mouse::skin
