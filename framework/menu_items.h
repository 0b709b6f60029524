// Owner-drawn menu items. The window a menu belongs to receives
// WM_MEASUREITEM and WM_DRAWITEM for its owner-drawn items; the framework's
// windows hand them to the object that drew up the items, found by the
// item data the object registered (an unknown value is never followed).
//
//   class CExMenu : public framework::MenuItemPainter {
//     void Append(Item& item) {
//       AppendMenuW(menu, MF_OWNERDRAW, item.id, reinterpret_cast<LPCWSTR>(RegisterItem(&item)));
//     }
//     void MeasureMenuItem(ULONG_PTR data, MEASUREITEMSTRUCT& measure) override { ... }
//     void DrawMenuItem(ULONG_PTR data, const DRAWITEMSTRUCT& draw) override { ... }
//   };
//
// A window that is not a framework window calls DispatchMenuItemMessage
// from its procedure for those two messages.
#pragma once

#include <windows.h>

namespace framework {

class MenuItemPainter {
 public:
  MenuItemPainter() = default;
  virtual ~MenuItemPainter();
  MenuItemPainter(const MenuItemPainter&) = delete;
  MenuItemPainter& operator=(const MenuItemPainter&) = delete;

  virtual void MeasureMenuItem(ULONG_PTR itemData, MEASUREITEMSTRUCT& measure) = 0;
  virtual void DrawMenuItem(ULONG_PTR itemData, const DRAWITEMSTRUCT& draw) = 0;

 protected:
  // The item data for an item identified by `key` (an address this object
  // owns): from now on that item's messages come to this object.
  ULONG_PTR RegisterItem(const void* key);
  // This object's items no longer come to it.
  void UnregisterItems();
};

// WM_MEASUREITEM or WM_DRAWITEM of an owner-drawn menu item: handed to its
// painter; false when the message is of another kind or the item has none.
bool DispatchMenuItemMessage(UINT message, LPARAM lParam);

}  // namespace framework
