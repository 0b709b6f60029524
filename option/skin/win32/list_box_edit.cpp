// CListBoxEx: the in-place edit of an item (one open in the whole program):
// opening it over a line or a new line, and ending it.
#include <algorithm>

#include "framework/text.h"
#include "option/skin/win32/list_box_ex.h"
#include "option/skin/win32/skin_messages.h"

namespace mouse::skin {

namespace {

// The list whose in-place edit is open (one in the whole program).
CListBoxEx* openEditor = nullptr;

}  // namespace

// The in-place edit: Enter and Escape end it before any dialog sees them,
// and losing the focus commits it. It deletes itself with its window.
class CListBoxEx::EditBox : public framework::Window {
 public:
  explicit EditBox(CListBoxEx& list) : list_(&list) {}
  void Forget() { list_ = nullptr; }

  bool PreTranslateMessage(MSG& message) override {
    if (message.hwnd == hwnd() && message.message == WM_KEYDOWN && list_ != nullptr &&
        (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
      list_->EndEdit(message.wParam == VK_RETURN ? EditEnd::Commit : EditEnd::Cancel);
      return true;  // `this` may be gone: touch nothing
    }
    return false;
  }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_GETDLGCODE:
        return Default() | DLGC_WANTALLKEYS;
      case WM_KEYDOWN:
        // A loop that did not offer the key to PreTranslateMessage.
        if ((wParam == VK_RETURN || wParam == VK_ESCAPE) && list_ != nullptr) {
          list_->EndEdit(wParam == VK_RETURN ? EditEnd::Commit : EditEnd::Cancel);
          return 0;
        }
        return Default();
      case WM_CHAR:
        if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
          return 0;  // no beep
        }
        return Default();
      case WM_KILLFOCUS: {
        const LRESULT result = Default();
        if (list_ != nullptr) {
          list_->EndEdit(EditEnd::Commit);
        }
        return result;
      }
      default:
        return Window::OnMessage(message, wParam, lParam);
    }
  }
  void OnFinalMessage() override {
    if (list_ != nullptr && list_->edit_ == this) {
      list_->edit_ = nullptr;
    }
    delete this;
  }

 private:
  CListBoxEx* list_;
};

CListBoxEx::~CListBoxEx() {
  if (openEditor == this) {
    openEditor = nullptr;
  }
  if (edit_ != nullptr) {
    edit_->Forget();
  }
}

HWND CListBoxEx::EditWindow() const { return edit_ != nullptr ? edit_->hwnd() : nullptr; }

bool CListBoxEx::OpenEdit(int index, const RECT& rect, DWORD style, int limit, bool createdByAdd) {
  auto* edit = new EditBox(*this);
  const std::wstring text = ItemText(index);
  if (!edit->Create({.className = L"EDIT",
                     .title = text.c_str(),
                     .style = style,
                     .x = rect.left,
                     .y = rect.top,
                     .width = rect.right - rect.left,
                     .height = rect.bottom - rect.top,
                     .parent = hwnd()})) {
    delete edit;
    return false;
  }
  edit_ = edit;
  openEditor = this;
  session_ = {index, createdByAdd};
  SetHovered(-1);
  edit->Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
  edit->Send(EM_LIMITTEXT, static_cast<WPARAM>(limit));
  edit->Send(EM_SETSEL, 0, -1);
  SetFocus(edit->hwnd());
  return true;
}

void CListBoxEx::BeginAddItem() {
  if (openEditor != nullptr || hwnd() == nullptr) {
    return;
  }
  selectionBefore_ = static_cast<int>(Send(LB_GETCURSEL));
  changingItems_ = true;
  const int index = AddItem(L"", 0);
  changingItems_ = false;
  if (index < 0) {
    return;
  }
  // The new item must be in view for its edit to be.
  RECT client{};
  GetClientRect(hwnd(), &client);
  const int visible = std::max(1, static_cast<int>(client.bottom / std::max(ItemHeight, 1)));
  if (index >= static_cast<int>(Send(LB_GETTOPINDEX)) + visible) {
    Send(LB_SETTOPINDEX, static_cast<WPARAM>(std::max(0, index - visible + 1)));
  }
  RECT rect{};
  Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  rect.left += 1;
  rect.right -= 2;
  if (!OpenEdit(index, rect, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_WANTRETURN | ES_AUTOHSCROLL, 15,
                true)) {
    changingItems_ = true;
    Send(LB_DELETESTRING, static_cast<WPARAM>(index));
    changingItems_ = false;
  }
}

int CListBoxEx::BeginEditSelected() {
  const int index = static_cast<int>(Send(LB_GETCURSEL));
  if (openEditor != nullptr || hwnd() == nullptr || index < 0) {
    return -1;
  }
  selectionBefore_ = index;
  const WORD icon = LOWORD(Send(LB_GETITEMDATA, static_cast<WPARAM>(index)));
  RECT rect{};
  Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  if (icon != 0) {
    rect.left += IconWidth + 5;
  }
  if (!OpenEdit(index, rect,
                WS_CHILD | WS_VISIBLE | WS_BORDER | ES_WANTRETURN | ES_AUTOHSCROLL | ES_NUMBER, 20,
                false)) {
    return -1;
  }
  return icon;
}

void CListBoxEx::EndEdit(EditEnd how) {
  EditBox* const edit = edit_;
  if (edit == nullptr) {
    return;
  }
  // From here on the edit is no longer open: destroying it (and the focus
  // change that brings) cannot end it a second time.
  edit_ = nullptr;
  if (openEditor == this) {
    openEditor = nullptr;
  }
  edit->Forget();
  const HWND editWindow = edit->hwnd();
  const std::wstring text = framework::WindowText(editWindow);
  const InPlaceEdit session = session_;
  session_ = {};
  const EditOutcome outcome = EndInPlaceEdit(
      session, how,
      std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));

  const ULONG_PTR data =
      static_cast<ULONG_PTR>(Send(LB_GETITEMDATA, static_cast<WPARAM>(session.item)));
  int selected = selectionBefore_;
  changingItems_ = true;
  if (outcome.removeItem) {
    Send(LB_DELETESTRING, static_cast<WPARAM>(session.item));
  }
  if (outcome.reinsert) {
    selected = InsertItem(session.item, text, data);
  }
  changingItems_ = false;
  Send(LB_SETCURSEL, static_cast<WPARAM>(selected));
  if (GetFocus() == editWindow) {
    SetFocus(hwnd());
  }
  DestroyWindow(editWindow);
  InvalidateRect(hwnd(), nullptr, FALSE);
  if (outcome.notifyOwner && selected >= 0) {
    PostMessageW(owner_, kListItemCommittedMessage, static_cast<WPARAM>(selected), listId_);
  }
}

}  // namespace mouse::skin
