/*
 * Implements the owner-drawn popup menu. Each appended item is stored in a list, and its address
 * is registered as the menu item's data; MeasureMenuItem and DrawMenuItem cast that data back to
 * an Item when the system asks for a size or a drawing. AppendItem widens MenuWidth to an estimate
 * for each text, FitToTexts can widen it to the measured width, and each item is measured at that
 * width. A submenu hands its popup menu to this one, and Track shows the menu and returns the
 * chosen command instead of sending it.
 */
#include "option/skin/win32/ex_menu.h"

#include <algorithm>

#include "framework/dc.h"
#include "framework/window.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "resources/option_resource_ids.h"

namespace mouse::skin {

namespace {

constexpr COLORREF kHighlightText = 0x1855EB;

}  // namespace

// Unregisters the items' data before the list that holds the items is destroyed.
CExMenu::~CExMenu() { UnregisterItems(); }

bool CExMenu::Create() {
  if (menu_ != nullptr) {
    return false;
  }
  // The handle is owned until AppendItem hands it to a parent menu; menu_ keeps pointing at it
  // after that.
  owned_.reset(CreatePopupMenu());
  menu_ = owned_.get();
  return menu_ != nullptr;
}

bool CExMenu::AppendItem(UINT id, const std::wstring& text, CExMenu* submenu, bool highlight,
                         bool trademark) {
  if (menu_ == nullptr) {
    return false;
  }
  // A submenu must still own its menu: one already given away has an empty owned_, and a menu
  // appended to itself would become its own popup. A separator id ignores any submenu passed.
  if (id != kSeparatorId && submenu != nullptr && (submenu == this || !submenu->owned_)) {
    return false;
  }
  Item item;
  item.text = text;
  // Positions count from 1 and equal the item's place in the list, since items are added at the
  // end.
  item.position = static_cast<int>(items_.size()) + 1;
  item.id = id;
  item.kind = id == kSeparatorId   ? MenuItemKind::Separator
              : submenu != nullptr ? MenuItemKind::Popup
                                   : MenuItemKind::Command;
  item.highlight = highlight;
  item.trademark = trademark;
  items_.push_back(std::move(item));
  // The data pointer comes from the stored element, not from the local copy; a std::list element
  // keeps its address while others are added.
  Item& stored = items_.back();
  const auto data = reinterpret_cast<LPCWSTR>(RegisterItem(&stored));
  switch (stored.kind) {
    case MenuItemKind::Separator:
      AppendMenuW(menu_, MF_SEPARATOR | MF_OWNERDRAW, id, data);
      break;
    case MenuItemKind::Popup:
      // The submenu's menu now belongs to this one and goes with it.
      AppendMenuW(menu_, MF_POPUP | MF_OWNERDRAW,
                  reinterpret_cast<UINT_PTR>(submenu->owned_.release()), data);
      break;
    case MenuItemKind::Command:
      AppendMenuW(menu_, MF_OWNERDRAW, id, data);
      break;
  }
  // The wchar_t text is viewed as char16_t, since both hold UTF-16 on Windows; MenuWidth only
  // grows here.
  MenuWidth =
      std::max(MenuWidth, MenuTextWidth(std::u16string_view(
                              reinterpret_cast<const char16_t*>(text.data()), text.size())));
  return true;
}

UINT CExMenu::Track(HWND owner, POINT screen, UINT flags) {
  if (menu_ == nullptr) {
    return 0;
  }
  // The owner must be in front, or the menu would not close on a click
  // elsewhere.
  SetForegroundWindow(GetAncestor(owner, GA_ROOT));
  // TPM_RETURNCMD makes the call return the chosen id, and TPM_NONOTIFY keeps the owner from
  // getting notifications; 0 means nothing was chosen or the menu was cancelled.
  const UINT command = static_cast<UINT>(TrackPopupMenu(menu_, flags | TPM_RETURNCMD | TPM_NONOTIFY,
                                                        screen.x, screen.y, 0, owner, nullptr));
  // Following the usual TrackPopupMenu practice, the owner gets an empty message so that its queue
  // wakes after the menu closes.
  PostMessageW(owner, WM_NULL, 0, 0);
  return command;
}

void CExMenu::FitToTexts(int room) {
  // Measures on the screen DC with the items' own font, so the widths match what DrawMenuItem
  // draws; for example, a widest text of 120 with room 30 makes MenuWidth at least 150.
  const framework::WindowDC screen(nullptr);
  framework::SelectObjectGuard select(screen, Font());
  int widest = 0;
  for (const Item& item : items_) {
    SIZE extent{};
    GetTextExtentPoint32W(screen, item.text.c_str(), static_cast<int>(item.text.size()), &extent);
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  MenuWidth = std::max(MenuWidth, room + widest);
}

// A font given through SetFont is used first; otherwise the shared interface font, which the menu
// does not own.
HFONT CExMenu::Font() {
  if (font_) {
    return font_.get();
  }
  return UiFont(18, 7);
}

void CExMenu::MeasureMenuItem(ULONG_PTR itemData, MEASUREITEMSTRUCT& measure) {
  const auto* item = reinterpret_cast<const Item*>(itemData);
  // The size is chosen from the item's kind and id with ItemHeight and MenuWidth; negative results
  // are clamped to 0 because the structure's fields are unsigned.
  const MenuItemSize size = skin::MeasureMenuItem(item->kind, item->id, ItemHeight, MenuWidth);
  measure.itemWidth = static_cast<UINT>(std::max(size.width, 0));
  measure.itemHeight = static_cast<UINT>(std::max(size.height, 0));
}

void CExMenu::DrawArrow(HDC dc, const RECT& rect, COLORREF colour) {
  // The resource is tried only once, and only when no arrow was given through SetSubmenuArrow; a
  // failed load leaves arrow_ empty, and the drawn triangle is used from then on.
  if (!arrowLoaded_) {
    arrowLoaded_ = true;
    if (!arrow_) {
      arrow_.reset(static_cast<HICON>(LoadImageW(framework::ProgramInstance(),
                                                 MAKEINTRESOURCEW(MOUSE_RES_SUBMENU_ARROW),
                                                 IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    }
  }
  const int middle = (rect.top + rect.bottom) / 2;
  if (arrow_) {
    ICONINFO info{};
    int width = 16;
    int height = 16;
    // The icon's size comes from its bitmaps. A monochrome icon has no colour bitmap, and its mask
    // stacks two halves, so the height is half the mask's. The bitmap copies GetIconInfo returns
    // are deleted here, and 16 x 16 is kept when the query fails.
    if (GetIconInfo(arrow_.get(), &info)) {
      BITMAP bitmap{};
      if (GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap,
                     &bitmap) != 0) {
        width = bitmap.bmWidth;
        height = info.hbmColor != nullptr ? bitmap.bmHeight : bitmap.bmHeight / 2;
      }
      if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
      if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    }
    // Right-aligned 3 pixels in from the item's edge and centred vertically.
    DrawIconEx(dc, rect.right - width - 3, middle - height / 2, arrow_.get(), width, height, 0,
               nullptr, DI_NORMAL);
    return;
  }
  // A small solid triangle pointing right.
  const POINT points[3] = {
      {rect.right - 11, middle - 4}, {rect.right - 7, middle}, {rect.right - 11, middle + 4}};
  const framework::GdiBrush brush(CreateSolidBrush(colour));
  const framework::GdiPen pen(CreatePen(PS_SOLID, 1, colour));
  framework::SelectObjectGuard selectBrush(dc, brush.get());
  framework::SelectObjectGuard selectPen(dc, pen.get());
  Polygon(dc, points, 3);
}

void CExMenu::DrawMenuItem(ULONG_PTR itemData, const DRAWITEMSTRUCT& draw) {
  const auto* item = reinterpret_cast<const Item*>(itemData);
  const HDC dc = draw.hDC;
  const RECT rect = draw.rcItem;
  if (item->kind == MenuItemKind::Separator) {
    const framework::GdiBrush back(CreateSolidBrush(BackColor));
    FillRect(dc, &rect, back.get());
    const int middle = (rect.top + rect.bottom) / 2;
    const RECT line{rect.left, middle, rect.right, middle + 1};
    const framework::GdiBrush separator(CreateSolidBrush(SeparatorColor));
    FillRect(dc, &line, separator.get());
  } else {
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const bool disabled = (draw.itemState & (ODS_DISABLED | ODS_GRAYED)) != 0;
    const framework::GdiBrush back(CreateSolidBrush(selected ? SelectedBackColor : BackColor));
    FillRect(dc, &rect, back.get());
    COLORREF colour = selected ? SelectedTextColor : TextColor;
    // A highlighted item keeps kHighlightText even when it is selected, and the disabled grey wins
    // over both.
    if (item->highlight) colour = kHighlightText;
    if (disabled) colour = kHeadingGrey;
    framework::SelectObjectGuard selectFont(dc, Font());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT textRect = rect;
    textRect.left += 2;
    DrawTextW(dc, item->text.c_str(), static_cast<int>(item->text.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (item->trademark) {
      SIZE extent{};
      GetTextExtentPoint32W(dc, item->text.c_str(), static_cast<int>(item->text.size()), &extent);
      framework::SelectObjectGuard selectSmall(dc, UiFont(18, 7));
      // The mark is placed after the text's measured width and half a text height above the
      // centred line, as a superscript.
      const int top = rect.top + ((rect.bottom - rect.top) - extent.cy) / 2 - extent.cy / 2;
      TextOutW(dc, textRect.left + extent.cx, top, L"TM", 2);
    }
    if (item->kind == MenuItemKind::Popup) {
      DrawArrow(dc, rect, colour);
    }
  }
  // The system draws nothing more over the item (no arrow of its own).
  ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

}  // namespace mouse::skin
