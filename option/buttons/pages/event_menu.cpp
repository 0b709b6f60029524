#include "option/buttons/pages/event_menu.h"

#include <algorithm>

#include "framework/dc.h"
#include "option/buttons/macro_editor.h"
#include "option/skin/win32/ui_font.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {

namespace {

// Room beside the text: its left margin, a gap and the submenu arrow.
constexpr int kTextMargin = 2;
constexpr int kArrowRoom = 30;

// Makes a menu as wide as its widest text drawn in the menu's font, with
// room for the arrow of a submenu entry (the menu's own estimate counts
// characters, and the condensed face's capitals are wider than it counts).
void FitToTexts(skin::CExMenu& menu) {
  const framework::WindowDC screen(nullptr);
  const framework::GdiFont font = skin::CreateUiFont(18, 7);
  framework::SelectObjectGuard select(screen, font.get());
  int widest = 0;
  for (const skin::CExMenu::Item& item : menu.Items()) {
    SIZE extent{};
    GetTextExtentPoint32W(screen, item.text.c_str(), static_cast<int>(item.text.size()), &extent);
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  menu.MenuWidth = std::max(menu.MenuWidth, kTextMargin + widest + kArrowRoom);
}

}  // namespace

EventMenu::EventMenu(const std::function<std::wstring(int)>& text, bool offerEdit) {
  menu_.Create();
  mouseEvents_.Create();
  menu_.AppendItem(kCmdRecordBefore, text(kTextMenuRecordBefore));
  menu_.AppendItem(kCmdRecordAfter, text(kTextMenuRecordAfter));
  menu_.AppendItem(kCmdInsertDelay, text(kTextMenuInsertDelay));
  for (std::size_t b = 0; b < buttons_.size(); ++b) {
    skin::CExMenu& button = buttons_[b];
    button.Create();
    for (int action = 0; action < 3; ++action) {
      const UINT command =
          static_cast<UINT>(kCmdFirstMouseEvent + 3 * static_cast<int>(b) + action);
      button.AppendItem(command, text(kTextMenuMouseActions[action]));
    }
    FitToTexts(button);
    mouseEvents_.AppendItem(0, text(kTextMenuMouseButtons[b]), &button);
  }
  menu_.AppendItem(0, text(kTextMenuMouseButton), &mouseEvents_);
  if (offerEdit) {
    menu_.AppendItem(kCmdEditDelay, text(kTextMenuEdit));
  }
  menu_.AppendItem(kCmdDeleteEvent, text(kTextMenuDelete));
  FitToTexts(mouseEvents_);
  FitToTexts(menu_);
}

}  // namespace mouse::buttons
