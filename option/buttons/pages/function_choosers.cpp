#include "option/buttons/pages/function_choosers.h"

#include "option/buttons/slot_assignment.h"
#include "option/page_contract/page_skins.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/skin_scroll_wnd.h"
#include "option/skin/win32/ui_font.h"
#include "settings/button_codes.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"

namespace mouse::buttons {

namespace {

// Where the lists sit and where their headings are painted, in the order
// of the chooser's lists.
struct ListPlace {
  // The list box's rectangle in page client coordinates.
  RECT rect;
  // Top-left point of the heading text painted by PaintOver.
  POINT heading;
};
// Five places, one per list; a chooser with fewer lists uses the first ones.
constexpr ListPlace kListPlaces[] = {
    {{11, 27, 164, 140}, {17, 10}},   {{11, 169, 164, 282}, {17, 153}},
    {{193, 27, 346, 140}, {199, 10}}, {{193, 169, 346, 282}, {199, 153}},
    {{376, 27, 530, 140}, {381, 10}},
};

constexpr COLORREF kListBack = skin::kPanelColour;
constexpr COLORREF kListHighlight = skin::kSelectionRed;
constexpr COLORREF kListText = skin::kTextWhite;
constexpr COLORREF kHeadingColour = skin::kHeadingGrey;

// The line of a list box under the mouse; -1 for none.
int LineUnderCursor(HWND list) {
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(list, &cursor);
  RECT client{};
  GetClientRect(list, &client);
  if (!PtInRect(&client, cursor)) {
    return -1;
  }
  // LB_ITEMFROMPOINT puts the line in the low word and a nonzero high word when the point lies
  // below the last line; that case returns -1.
  const LRESULT hit =
      SendMessageW(list, LB_ITEMFROMPOINT, 0,
                   MAKELPARAM(static_cast<WORD>(cursor.x), static_cast<WORD>(cursor.y)));
  return HIWORD(hit) == 0 ? static_cast<int>(LOWORD(hit)) : -1;
}

}  // namespace

// Builds the function choosers. The chooser kind decides the lists, their headings and the offered
// entries; request_ is the code posted with kMsgAssignment after a write. ShowRecord stores the
// slot and record, fills the lists and selects the record's entry in at most one list. A click
// reaches ChooseEntry through OnCommand, which writes the working copy through AssignProgram or
// WriteChooserEntry. It then either selects the stored result and tells the main window, or shows
// the slot's current record again.
FunctionListPage::FunctionListPage(app::PageHost& host, app::SkinSet skinSet,
                                   FunctionChooser chooser, WPARAM request)
    : OptionPage(host, std::move(skinSet)), chooser_(chooser), request_(request) {}

void FunctionListPage::CreateControls(app::SkinBuild&) {
  // Both loops stop at the shorter of the chooser's lists and the place table, so a list without a
  // place is never created.
  const auto lists = ChooserLists(chooser_);
  lists_.clear();
  for (std::size_t i = 0; i < lists.size() && i < std::size(kListPlaces); ++i) {
    auto list = std::make_unique<skin::CListBoxEx>();
    if (list->Create(hwnd(), kListPlaces[i].rect, static_cast<UINT>(lists[i].controlId))) {
      // Colours after creation, which sets the system's.
      list->BackColor = kListBack;
      list->HighlightColor = kListHighlight;
      list->TextColor = kListText;
      list->HighlightTextColor = kListText;
      skin::SkinWndScroll(list->hwnd(), Host().ScrollBarPicture());
    }
    // The list is kept even if its window failed to be created, so indexes still match
    // ChooserLists; FillList and Selection skip a list without a window.
    lists_.push_back(std::move(list));
    FillList(static_cast<int>(i));
  }
}

void FunctionListPage::LoadTexts() {
  for (int list = 0; list < ListCount(); ++list) {
    // Contents are cleared first because FillList keeps a list whose line count already matches,
    // which a change of language alone would not alter.
    if (List(list).hwnd() != nullptr) List(list).Send(LB_RESETCONTENT);
    FillList(list);
  }
  // With no slot shown yet (slot_ -1), every list is left without a selection.
  SelectOnly(slot_ >= 0 ? EntryForRecord(chooser_, record_, slot_) : std::nullopt);
}

void FunctionListPage::PaintOver(HDC dc) {
  const auto lists = ChooserLists(chooser_);
  for (std::size_t i = 0; i < lists.size() && i < std::size(kListPlaces); ++i) {
    skin::DrawUiText(dc, kListPlaces[i].heading.x, kListPlaces[i].heading.y,
                     TextOf(lists[i].headingTextId), kHeadingColour, {.height = 17, .width = 6});
  }
}

void FunctionListPage::FillList(int list) {
  skin::CListBoxEx& box = List(list);
  if (box.hwnd() == nullptr) {
    return;
  }
  // The offered entries depend on slot_, so the same list can hold different lines for different
  // slots.
  const auto entries = OfferedEntries(chooser_, list, slot_);
  // A list with as many lines as entries is left untouched; this saves refilling on each
  // ShowRecord.
  if (box.Count() == static_cast<int>(entries.size())) {
    return;
  }
  box.Send(LB_RESETCONTENT);
  for (const ChooserEntry& entry : entries) {
    box.AddItem(TextOf(entry.textId));
  }
}

int FunctionListPage::Selection(int list) const {
  const skin::CListBoxEx& box = *lists_[static_cast<std::size_t>(list)];
  // LB_GETCURSEL gives LB_ERR (-1) when no line is selected.
  return box.hwnd() == nullptr ? -1 : static_cast<int>(box.Send(LB_GETCURSEL));
}

void FunctionListPage::SelectOnly(std::optional<EntryPosition> position) {
  for (int list = 0; list < ListCount(); ++list) {
    const bool chosen = position.has_value() && position->list == list;
    if (chosen) {
      List(list).Send(LB_SETCURSEL, static_cast<WPARAM>(position->position));
    } else {
      // A list without the slot's function shows its first entries again.
      List(list).Send(LB_SETCURSEL, static_cast<WPARAM>(-1));
      List(list).Send(LB_SETTOPINDEX, 0);
    }
  }
}

void FunctionListPage::ShowRecord(int slot, const MacroKeyInfo& record) {
  // slot_ is stored before the lists are filled because OfferedEntries reads it.
  slot_ = slot;
  record_ = record;
  for (int list = 0; list < ListCount(); ++list) {
    FillList(list);
  }
  SelectOnly(EntryForRecord(chooser_, record, slot));
}

void FunctionListPage::ShowSlotAsItIs() {
  if (const MacroKeyInfo* record = SlotRecord(Host().Working(), slot_)) {
    ShowRecord(slot_, *record);
  } else {
    SelectOnly(std::nullopt);
  }
}

void FunctionListPage::ChooseEntry(int list, int position) {
  // choosing_ blocks any new choice while the program chooser runs.
  if (choosing_ || list < 0 || list >= ListCount()) {
    return;
  }
  // The other lists lose their selection at once, so only the clicked list shows a choice.
  for (int other = 0; other < ListCount(); ++other) {
    if (other != list) List(other).Send(LB_SETCURSEL, static_cast<WPARAM>(-1));
  }
  const ChooserEntry* entry = EntryAt(chooser_, {list, position}, slot_);
  // A position without an entry, such as -1 from a double click below the last line, writes
  // nothing; the same holds when the slot has no record.
  if (entry == nullptr || SlotRecord(Host().Working(), slot_) == nullptr) {
    return;
  }
  // The slot is copied because a reload during the program chooser can change slot_; the
  // comparison below detects that.
  const int slot = slot_;
  AssignResult result = AssignResult::kNoSlot;
  if (entry->kind == EntryKind::kProgram) {
    // The profile's last primary click is never given away: no need to ask
    // for a program that could not be stored.
    if (!CanSelectSlot(Host().Working(), slot)) {
      ShowSlotAsItIs();
      return;
    }
    const MacroKeyInfo& current = *SlotRecord(Host().Working(), slot);
    // The chooser starts from the current program path only when the slot already runs a program.
    const std::u16string path = current.FunctionCode == kRunProgram
                                    ? std::u16string(FixedText(current.ProgramPath))
                                    : std::u16string();
    choosing_ = true;
    const std::optional<std::u16string> chosen =
        Host().Programs().ChooseProgram(path, kMaxProgramPathCharacters);
    choosing_ = false;
    // Cancelled, or the settings were reloaded meanwhile: nothing changes.
    if (!chosen || slot != slot_) {
      ShowSlotAsItIs();
      return;
    }
    result = AssignProgram(Host().Working(), slot, *chosen);
  } else {
    result = WriteChooserEntry(Host().Working(), slot, *entry);
  }
  // A refused write restores the selection of whatever the working copy holds.
  if (result != AssignResult::kWritten) {
    ShowSlotAsItIs();
    return;
  }
  // record_ is taken back from the working copy, so the selection shows what was stored, not what
  // was clicked.
  record_ = *SlotRecord(Host().Working(), slot);
  SelectOnly(EntryForRecord(chooser_, record_, slot));
  // request_ (3 or 4) tells the main window which chooser wrote the slot.
  Host().PostToMain(kMsgAssignment, request_, 0);
}

bool FunctionListPage::OnCommand(WORD id, WORD code, HWND control) {
  for (int list = 0; list < ListCount(); ++list) {
    if (control == nullptr || control != List(list).hwnd()) {
      continue;
    }
    if (code == LBN_SELCHANGE) {
      ChooseEntry(list, Selection(list));
    } else if (code == LBN_DBLCLK) {
      // A quick second click changes no selection, yet the user chose the
      // entry under the mouse (again: another program for the program
      // entry, or the entry a cancelled program choice left).
      ChooseEntry(list, LineUnderCursor(List(list).hwnd()));
    }
    // Every notification from one of the lists is handled here, including those other than a
    // selection change or a double click.
    return true;
  }
  return OptionPage::OnCommand(id, code, control);
}

CDlgMouseFunc::CDlgMouseFunc(app::PageHost& host)
    : FunctionListPage(host, app::page_skins::MouseFunctions(), FunctionChooser::kMouseFunctions,
                       3) {}

CDlgKeyFunc::CDlgKeyFunc(app::PageHost& host)
    : FunctionListPage(host, app::page_skins::KeyFunctions(), FunctionChooser::kKeyFunctions, 4) {}

}  // namespace mouse::buttons
