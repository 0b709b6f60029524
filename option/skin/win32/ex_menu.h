// The skinned popup menu: owner-drawn items on the interface's dark
// background, red selection, red separators, an arrow for submenus. Its
// frame is drawn by the menu-frame hook (menu_frame_hook.h).
//
//   CExMenu menu;
//   menu.Create();
//   menu.AppendItem(1001, L"Record before");
//   menu.AppendItem(kSeparatorId, L"");
//   menu.AppendItem(0, L"Mouse events", &mouseMenu);
//   const UINT command = menu.Track(page, cursor);
#pragma once

#include <windows.h>

#include <list>
#include <string>

#include "framework/handles.h"
#include "framework/menu_items.h"
#include "option/skin/menu_layout.h"
#include "option/skin/skin_colours.h"

namespace mouse::skin {

class CExMenu : public framework::MenuItemPainter {
 public:
  struct Item {
    std::wstring text;
    int position = 0;  // 1-based, in order of adding
    UINT id = 0;
    MenuItemKind kind = MenuItemKind::Command;
    bool highlight = false;
    bool trademark = false;
  };

  CExMenu() = default;
  ~CExMenu() override;

  int ItemHeight = 18;
  COLORREF BackColor = kPanelColour;
  COLORREF SelectedBackColor = kAccentRed;
  COLORREF SeparatorColor = kAccentRed;
  COLORREF TextColor = 0xDCDCDC;
  COLORREF SelectedTextColor = kTextWhite;
  int MenuWidth = 0;

  // Makes the popup menu; false when it exists already.
  bool Create();
  HMENU Handle() const { return menu_; }

  // Id kSeparatorId appends a separator; with a submenu, an entry that
  // opens it (the submenu's menu then belongs to this one); else a command.
  // The menu grows to the widest text. False, with nothing appended, before
  // Create, and for a submenu that has no menu to give: never created,
  // already given to an entry, or this menu itself.
  bool AppendItem(UINT id, const std::wstring& text, CExMenu* submenu = nullptr,
                  bool highlight = false, bool trademark = false);
  void AppendSeparator() { AppendItem(kSeparatorId, L""); }

  // The font of the items (the menu takes it over); without one the
  // interface font 18 x 7.
  void SetFont(framework::GdiFont font) { font_ = std::move(font); }
  // The arrow of submenu entries (the menu takes it over); without one the
  // program's icon resource 147, else a drawn arrow.
  void SetSubmenuArrow(framework::IconHandle icon) { arrow_ = std::move(icon); }

  const std::list<Item>& Items() const { return items_; }

  // Makes the menu as wide as its widest text drawn in its font, plus
  // `room` (the text's margin, and the arrow of a submenu entry): the
  // width AppendItem estimates counts characters, and the condensed face's
  // capitals are wider than it counts.
  void FitToTexts(int room);

  // Shows the menu at a screen point for `owner` and returns the chosen
  // command (0 when none).
  UINT Track(HWND owner, POINT screen, UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN);

  void MeasureMenuItem(ULONG_PTR itemData, MEASUREITEMSTRUCT& measure) override;
  void DrawMenuItem(ULONG_PTR itemData, const DRAWITEMSTRUCT& draw) override;

 private:
  HFONT Font();
  void DrawArrow(HDC dc, const RECT& rect, COLORREF colour);

  framework::MenuHandle owned_;  // until it becomes another menu's submenu
  HMENU menu_ = nullptr;
  std::list<Item> items_;  // stable addresses: they are the items' data
  framework::GdiFont font_;
  framework::IconHandle arrow_;
  bool arrowLoaded_ = false;
};

}  // namespace mouse::skin
