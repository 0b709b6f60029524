/*
 * Builds the event-list popup: record before, record after and insert delay, then a mouse-button
 * submenu with one press, release and click submenu per button, then edit when offered, then
 * delete.
 */
#include "option/buttons/pages/event_menu.h"

#include "option/buttons/macro_editor.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {

namespace {

// Room beside the text: its left margin, a gap and the submenu arrow.
constexpr int kTextRoom = 2 + 30;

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
      // Command ids come in blocks of three per button: button 2 with action 1 gives
      // kCmdFirstMouseEvent + 7.
      const UINT command =
          static_cast<UINT>(kCmdFirstMouseEvent + 3 * static_cast<int>(b) + action);
      button.AppendItem(command, text(kTextMenuMouseActions[action]));
    }
    button.FitToTexts(kTextRoom);
    mouseEvents_.AppendItem(0, text(kTextMenuMouseButtons[b]), &button);
  }
  menu_.AppendItem(0, text(kTextMenuMouseButton), &mouseEvents_);
  if (offerEdit) {
    menu_.AppendItem(kCmdEditDelay, text(kTextMenuEdit));
  }
  menu_.AppendItem(kCmdDeleteEvent, text(kTextMenuDelete));
  // The parent menus are fitted only after all their items exist; each button submenu is fitted
  // inside the loop once its three actions are added.
  mouseEvents_.FitToTexts(kTextRoom);
  menu_.FitToTexts(kTextRoom);
}

}  // namespace mouse::buttons
