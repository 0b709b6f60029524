/*
 * Routes owner-drawn menu messages through a per-thread map from item data to painter.
 * RegisterItem fills the map and the destructor empties a painter's entries. Dispatch turns only
 * registered values back into a painter.
 */
#include "framework/menu_items.h"

#include <map>

namespace framework {

namespace {

// Item data -> painter, for the menus of this thread.
thread_local std::map<ULONG_PTR, MenuItemPainter*> painters;

}  // namespace

// After this, a destroyed painter can no longer be reached from a menu message.
MenuItemPainter::~MenuItemPainter() { UnregisterItems(); }

ULONG_PTR MenuItemPainter::RegisterItem(const void* key) {
  const auto data = reinterpret_cast<ULONG_PTR>(key);
  // Registering the same key again hands the item to the latest painter.
  painters[data] = this;
  return data;
}

void MenuItemPainter::UnregisterItems() {
  std::erase_if(painters, [this](const auto& entry) { return entry.second == this; });
}

bool DispatchMenuItemMessage(UINT message, LPARAM lParam) {
  if (lParam == 0) {
    return false;
  }
  if (message == WM_MEASUREITEM) {
    auto& measure = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    const auto found = painters.find(measure.itemData);
    // The CtlType check keeps a control's item whose data equals a registered value from reaching
    // a menu painter.
    if (measure.CtlType != ODT_MENU || found == painters.end()) {
      return false;
    }
    found->second->MeasureMenuItem(measure.itemData, measure);
    return true;
  }
  if (message == WM_DRAWITEM) {
    const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    const auto found = painters.find(draw.itemData);
    if (draw.CtlType != ODT_MENU || found == painters.end()) {
      return false;
    }
    found->second->DrawMenuItem(draw.itemData, draw);
    return true;
  }
  return false;
}

}  // namespace framework
