/*
 * Runs the macro manager page. editor_ holds the library, the loaded macro and the recording
 * state. The page turns button clicks, list notifications, count-box edits and hook keys into
 * editor calls. Each call returns an EditorUpdate, and Apply is the single place that turns that
 * update into control changes, hook borrowing or release, and kMsgAssignment posts. hook_ is
 * borrowed from the host only while recording; it is released on a remove request, in OnDestroy
 * and in the destructor. StopCapture takes the pending assignment out of the update and hands it
 * to the main window instead of posting it.
 */
#include "option/buttons/pages/macro_manager.h"

#include <string>
#include <utility>

#include "framework/text.h"
#include "option/buttons/pages/event_menu.h"
#include "option/buttons/pages/foreign_foreground.h"
#include "option/page_contract/page_skins.h"
#include "option/page_contract/win32/key_hook.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/skin_scroll_wnd.h"
#include "option/skin/win32/ui_font.h"
#include "settings/coordination.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {

namespace {

// Skin item keys of the page's controls, as build.AddButton and build.Item look them up.
enum Key : int {
  kNewKey = 1,
  kDeleteKey = 2,
  kDelaysKey = 3,
  kRepeatKey = 4,
  kRecordKey = 5,
  kDeleteEventKey = 6,
  kMacroListKey = 7,
  kEventListKey = 8,
  kCountBoxKey = 9,
};

constexpr COLORREF kListBack = skin::kPanelColour;
constexpr COLORREF kListHighlight = skin::kSelectionRed;
constexpr COLORREF kWhite = skin::kTextWhite;
constexpr COLORREF kHeadingColour = skin::kHeadingGrey;
constexpr COLORREF kDisabledText = skin::kHeadingGrey;
// The count box takes at most three digits, so 999 is the largest count that can be typed.
constexpr int kCountDigits = 3;
constexpr int kIconRoom = 20;
constexpr wchar_t kWindowText[] = L"Gaming Mouse Macro Manager";

RECT ToRect(const skin::SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }

std::u16string_view Utf16(const std::wstring& text) { return win32::Utf16(text); }

void SetUpList(skin::CListBoxEx& list, HWND page, const skin::SkinItem& item, UINT id,
               HBITMAP scrollBar) {
  if (list.Create(page, ToRect(item.rect), id)) {
    // Colours after creation, which sets the system's.
    list.BackColor = kListBack;
    list.HighlightColor = kListHighlight;
    list.TextColor = kWhite;
    list.HighlightTextColor = kWhite;
    // The widest icon (the mouse, 17 pixels) keeps clear of the text.
    list.IconWidth = kIconRoom;
    skin::SkinWndScroll(list.hwnd(), scrollBar);
  }
}

bool IsEditWindow(HWND window) {
  // Class names of 8 or more characters are cut to 7, so they never match "Edit"; the match
  // ignores case.
  wchar_t className[8] = {};
  GetClassNameW(window, className, 8);
  return lstrcmpiW(className, L"Edit") == 0;
}

}  // namespace

CMacroManager::CMacroManager(app::PageHost& host)
    : OptionPage(host, app::page_skins::MacroManager()),
      editor_(host.Library(), host.Keyboard(), host.Texts(), host.Time()) {}

// The destructor returns a hook that is still borrowed if the page object goes.
CMacroManager::~CMacroManager() { ReleaseHook(); }

void CMacroManager::ReleaseHook() { hook_.Release(); }

void CMacroManager::CreateControls(app::SkinBuild& build) {
  SetWindowTextW(hwnd(), kWindowText);
  ShowTip(newButton_, build.AddButton(newButton_, kNewKey));
  ShowTip(deleteButton_, build.AddButton(deleteButton_, kDeleteKey));
  // Switched off while recording: their captions say so too.
  newButton_.DisabledTextColor = kDisabledText;
  deleteButton_.DisabledTextColor = kDisabledText;
  ShowTip(delaysToggle_, build.AddButton(delaysToggle_, kDelaysKey));
  delaysToggle_.ToggleMode = 1;
  ShowTip(repeatToggle_, build.AddButton(repeatToggle_, kRepeatKey));
  repeatToggle_.ToggleMode = 1;
  for (skin::CBitmapBtn* button : {&recordButton_, &deleteEventButton_}) {
    ShowTip(*button,
            build.AddButton(*button, button == &recordButton_ ? kRecordKey : kDeleteEventKey));
    button->FontHeight = 17;
    button->FontWidth = 6;
  }
  // LoadTexts runs before the lists exist, so here it sets only button captions; its event-list
  // branch needs the list window.
  LoadTexts();

  SetUpList(macroList_, hwnd(), build.Item(kMacroListKey), kMacroListId, Host().ScrollBarPicture());
  SetUpList(eventList_, hwnd(), build.Item(kEventListKey), kEventListId, Host().ScrollBarPicture());

  const skin::SkinItem count = build.Item(kCountBoxKey);
  countBox_.NumbersOnly = 1;
  countBox_.TextColor = 0x000000;
  countBox_.BackColor = 0xE5E5E5;
  if (countBox_.Create(hwnd(), ToRect(count.rect), kCountBoxId,
                       WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_NUMBER)) {
    countBox_.Send(EM_LIMITTEXT, kCountDigits);
  }
  // The editor's entry -1 is applied after the lists exist, so its update can fill them;
  // FillMacroList then fills the library list whatever that update held.
  Apply(editor_.LoadEntry(-1));
  FillMacroList();
}

void CMacroManager::PaintOver(HDC dc) {
  skin::DrawUiText(dc, 14, 12, TextOf(kTextMacroListHeading), kHeadingColour,
                   {.height = 17, .width = 6});
  skin::DrawUiText(dc, 193, 12, TextOf(kTextMacroEventsHeading), kHeadingColour,
                   {.height = 17, .width = 6});
  skin::DrawUiText(dc, 206, 269, TextOf(kTextMacroRecordDelays), kWhite,
                   {.height = 16, .width = 6});
  skin::DrawUiText(dc, 295, 269, TextOf(kTextMacroRepeat), kWhite, {.height = 16, .width = 6});
}

// Applies an editor result in a fixed order: first the hook, then the record button, library list,
// loaded entry, events, count, delay editing, and last the post to the main window.
void CMacroManager::Apply(const EditorUpdate& requested) {
  EditorUpdate update = requested;
  if (update.hook == HookRequest::kInstall) {
    // A failed Borrow leaves hook_ empty, and the page then takes HookRefused's update in place of
    // the requested one.
    hook_ = Host().KeyHooks().Borrow(hwnd());
    if (!hook_) {
      // No keys would come: no recording, and the macro keeps its events.
      update = editor_.HookRefused();
    }
  } else if (update.hook == HookRequest::kRemove) {
    ReleaseHook();
  }
  if (update.recordingChanged) {
    recordButton_.Text = TextOf(editor_.Recording() ? kTextMacroStop : kTextMacroRecord);
    // Held down (red) while recording, so the state shows at a glance.
    recordButton_.SetCheck(editor_.Recording() ? 1 : 0);
    InvalidateRect(recordButton_.hwnd(), nullptr, FALSE);
    // While recording, the macro list and the new and delete buttons are disabled, so the library
    // cannot change under the recording.
    EnableLibraryControls(!editor_.Recording());
    if (editor_.Recording()) {
      // Keys typed now are the macro's: nothing on the page acts on them.
      SetFocus(hwnd());
    }
  }
  if (update.macroListChanged) {
    FillMacroList();
  }
  if (update.entryLoaded) {
    // Open in-place edits are dropped so that a pending name or delay does not commit into the
    // newly loaded entry.
    macroList_.CancelEdit();
    eventList_.CancelEdit();
    // SelectedIndex -1 makes LB_SETCURSEL clear the selection.
    macroList_.Send(LB_SETCURSEL, static_cast<WPARAM>(editor_.SelectedIndex()));
    SetCountText();
    repeatToggle_.SetCheck(editor_.RepeatOn() ? 1 : 0);
  }
  if (update.eventsChanged) {
    FillEventList();
  }
  if (update.countTextChanged) {
    SetCountText();
  }
  // The delay line is selected before BeginEditSelected, which edits the selected line.
  if (update.beginDelayEditLine >= 0) {
    eventList_.Send(LB_SETCURSEL, static_cast<WPARAM>(update.beginDelayEditLine));
    eventList_.BeginEditSelected();
  }
  if (update.assignIndex >= 0) {
    // wParam 5 marks an assignment from the macro page; lParam is the library index.
    Host().PostToMain(kMsgAssignment, 5, update.assignIndex);
  }
}

void CMacroManager::LoadTexts() {
  newButton_.Text = TextOf(kTextMacroNew);
  deleteButton_.Text = TextOf(kTextMacroDelete);
  recordButton_.Text = TextOf(editor_.Recording() ? kTextMacroStop : kTextMacroRecord);
  deleteEventButton_.Text = TextOf(kTextMacroDelete);
  if (eventList_.hwnd() != nullptr) {
    // The same lines with the new names: the selection stays where it was.
    const LRESULT selected = eventList_.Send(LB_GETCURSEL);
    Apply(editor_.NamesChanged());
    if (selected >= 0) eventList_.Send(LB_SETCURSEL, static_cast<WPARAM>(selected));
  }
}

void CMacroManager::SetCountText() {
  // The count box shows the editor's text, not the box's own, so a rejected count is replaced.
  SetWindowTextW(countBox_.hwnd(), std::wstring(win32::Wide(editor_.CountText())).c_str());
}

void CMacroManager::FillMacroList() {
  if (macroList_.hwnd() == nullptr) {
    return;
  }
  macroList_.CancelEdit();
  // Redrawing is off while the list is refilled, so it is repainted once at the end instead of per
  // line.
  SendMessageW(macroList_.hwnd(), WM_SETREDRAW, FALSE, 0);
  macroList_.Send(LB_RESETCONTENT);
  for (const std::u16string& name : editor_.LibraryNames()) {
    macroList_.AddItem(std::wstring(win32::Wide(name)));
  }
  macroList_.Send(LB_SETCURSEL, static_cast<WPARAM>(editor_.SelectedIndex()));
  SendMessageW(macroList_.hwnd(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(macroList_.hwnd(), nullptr, FALSE);
}

void CMacroManager::FillEventList() {
  if (eventList_.hwnd() == nullptr) {
    return;
  }
  SendMessageW(eventList_.hwnd(), WM_SETREDRAW, FALSE, 0);
  eventList_.Send(LB_RESETCONTENT);
  for (const EventLine& line : editor_.Lines()) {
    eventList_.AddItem(std::wstring(win32::Wide(line.text)), line.itemData);
  }
  // The caret line is set without scrolling the list.
  if (editor_.CaretIndex() >= 0) {
    eventList_.Send(LB_SETCARETINDEX, static_cast<WPARAM>(editor_.CaretIndex()), FALSE);
  }
  SendMessageW(eventList_.hwnd(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(eventList_.hwnd(), nullptr, FALSE);
}

void CMacroManager::EnableLibraryControls(bool enable) {
  // Controls not yet created are skipped.
  for (HWND control : {macroList_.hwnd(), newButton_.hwnd(), deleteButton_.hwnd()}) {
    if (control != nullptr) EnableWindow(control, enable ? TRUE : FALSE);
  }
}

bool CMacroManager::OnCommand(WORD id, WORD code, HWND control) {
  if (control == nullptr) {
    return OptionPage::OnCommand(id, code, control);
  }
  if (control == macroList_.hwnd()) {
    // Selection changes during an in-place name edit are ignored, so the edit's line is not loaded
    // as a macro.
    if (code == LBN_SELCHANGE && !macroList_.Editing()) {
      Apply(editor_.SelectMacro(static_cast<int>(macroList_.Send(LB_GETCURSEL))));
    }
    return true;
  }
  // Notifications from the event list are taken and dropped; its menu comes through
  // kListRightButtonMessage.
  if (control == eventList_.hwnd()) {
    return true;
  }
  if (control == newButton_.hwnd()) {
    if (!editor_.Recording() && !macroList_.Editing()) {
      // Scrolls to the end so the new row is visible; the typed name comes back later through
      // kListItemCommittedMessage.
      macroList_.Send(LB_SETTOPINDEX, static_cast<WPARAM>(macroList_.Count()));
      macroList_.BeginAddItem();
    }
    return true;
  }
  if (control == deleteButton_.hwnd()) {
    Apply(editor_.DeleteMacro());
    return true;
  }
  if (control == delaysToggle_.hwnd()) {
    // Only the editor's option changes here, so nothing needs applying.
    editor_.SetRecordDelays(delaysToggle_.Checked != 0);
    return true;
  }
  if (control == repeatToggle_.hwnd()) {
    Apply(editor_.SetRepeat(repeatToggle_.Checked != 0));
    return true;
  }
  if (control == recordButton_.hwnd()) {
    Apply(editor_.ToggleRecording());
    return true;
  }
  if (control == deleteEventButton_.hwnd()) {
    RunCommand(kCmdDeleteEvent);
    return true;
  }
  return OptionPage::OnCommand(id, code, control);
}

void CMacroManager::RunCommand(int command) {
  // With nothing selected the line is -1 (LB_ERR), and the editor decides what the command does
  // then.
  const int line = static_cast<int>(eventList_.Send(LB_GETCURSEL));
  Apply(editor_.Command(command, line));
}

LRESULT CMacroManager::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kMsgKeyHookEvent:
      if (editor_.Recording() && ForeignWindowInFront()) {
        // The user went to another program: its keys are not this macro's.
        Apply(editor_.StopRecording());
        return 0;
      }
      // wParam carries the virtual key and lParam its flags, as the key hook posts them.
      Apply(editor_.RecordEvent(static_cast<unsigned>(wParam), static_cast<unsigned>(lParam)));
      return 0;
    case skin::kListItemCommittedMessage: {
      const int line = static_cast<int>(wParam);
      // lParam names the list whose in-place edit was committed, and wParam the line.
      if (lParam == static_cast<LPARAM>(kMacroListId)) {
        Apply(editor_.NewMacroName(Utf16(macroList_.ItemText(line))));
      } else if (lParam == static_cast<LPARAM>(kEventListId)) {
        Apply(editor_.DelayEdited(Utf16(eventList_.ItemText(line))));
      }
      return 0;
    }
    case skin::kListRightButtonMessage:
      OnRightButton(lParam);
      return 0;
    default:
      break;
  }
  // The extra check keeps a zero from BitmapEditKillFocusMessage from matching message 0.
  if (message == skin::BitmapEditKillFocusMessage() && message != 0) {
    OnCountBox(wParam);
    return 0;
  }
  return OptionPage::OnMessage(message, wParam, lParam);
}

void CMacroManager::OnCountBox(WPARAM reason) {
  const std::wstring text = framework::WindowText(countBox_.hwnd());
  const std::u16string_view typed = Utf16(text);
  // The box shows what the editor holds (also right after the page wrote
  // it): nothing changed.
  if (typed == editor_.CountText()) {
    return;
  }
  // A box emptied while typing is corrected only when it loses the focus,
  // so the user can type a new number over the old one.
  if (reason == 0 && typed.empty()) {
    return;
  }
  // The editor validates the typed count; its update writes the corrected text back.
  Apply(editor_.CountEdited(typed));
}

void CMacroManager::OnRightButton(LPARAM listId) {
  // Only the event list has a menu, and only when the editor allows it.
  if (listId != static_cast<LPARAM>(kEventListId) || !editor_.CanShowMenu()) {
    return;
  }
  POINT cursor{};
  GetCursorPos(&cursor);
  // The line under the cursor is the one the menu acts on.
  POINT client = cursor;
  ScreenToClient(eventList_.hwnd(), &client);
  const LRESULT hit = eventList_.Send(
      LB_ITEMFROMPOINT, 0, MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
  // A nonzero high word means the click was below the last line; the current selection then stays,
  // and the menu acts on it.
  if (HIWORD(hit) == 0) {
    eventList_.Send(LB_SETCURSEL, LOWORD(hit));
  }
  ShowEventMenu(cursor);
}

void CMacroManager::ShowEventMenu(POINT screen) {
  if (!editor_.CanShowMenu()) {
    return;
  }
  const int line = static_cast<int>(eventList_.Send(LB_GETCURSEL));
  // The menu is rebuilt on each show, with edit offered only for a line the editor accepts.
  EventMenu menu([this](int id) { return TextOf(id); }, editor_.MenuOffersEdit(line));
  UINT command = 0;
  // A reload or a close while the menu is open makes its command moot.
  if (Host().Modal().Run(app::ModalRules::Concern::kProfile,
                         [&] { command = menu.Track(hwnd(), screen); }) &&
      command != 0) {
    RunCommand(static_cast<int>(command));
  }
}

// The slot number is not needed: the editor shows the record by itself.
void CMacroManager::ShowRecord(int, const MacroKeyInfo& record) {
  Apply(editor_.ShowRecord(record));
}

std::optional<app::AssignmentMessage> CMacroManager::StopCapture() {
  EditorUpdate update = editor_.StopRecording();
  // The main window assigns the recorded macro itself, before it changes
  // what the slot is.
  const int assign = std::exchange(update.assignIndex, -1);
  Apply(update);
  if (assign < 0) {
    return std::nullopt;
  }
  // Code 5 with the library index, the same pair that Apply posts.
  return app::AssignmentMessage{5, assign};
}

bool CMacroManager::PreTranslateMessage(MSG& message) {
  // Enter, Escape and Space never press a button of this page. The
  // in-place editors take Enter and Escape before the page sees them, and
  // a blank typed into a macro name stays a blank.
  if (app::IsDialogKey(message) && (message.wParam != VK_SPACE || !IsEditWindow(message.hwnd))) {
    return true;
  }
  return OptionPage::PreTranslateMessage(message);
}

void CMacroManager::OnDestroy() {
  // The hook is released before the base page ends the window.
  ReleaseHook();
  OptionPage::OnDestroy();
}

}  // namespace mouse::buttons
