#include "option/skin/win32/list_box_ex.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/blit.h"
#include "framework/dc.h"
#include "framework/text.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/ui_font.h"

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

CListBoxEx::CListBoxEx() : font_(CreateUiFont(17, 6)) {}

CListBoxEx::~CListBoxEx() {
  if (openEditor == this) {
    openEditor = nullptr;
  }
  if (edit_ != nullptr) {
    edit_->Forget();
  }
}

bool CListBoxEx::Create(HWND parent, const RECT& rect, UINT id, DWORD style) {
  if (!Window::Create(framework::ChildWindowParams(
          L"LISTBOX", style | WS_CHILD | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, rect, parent,
          id))) {
    return false;
  }
  Setup();
  return true;
}

bool CListBoxEx::AttachList(HWND list) {
  if (!Attach(list)) {
    return false;
  }
  Setup();
  return true;
}

void CListBoxEx::Setup() {
  ItemHeight = 18;
  HighlightTextColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
  TextColor = GetSysColor(COLOR_WINDOWTEXT);
  HighlightColor = GetSysColor(COLOR_HIGHLIGHT);
  IconWidth = 16;
  IconHeight = 16;
  owner_ = GetParent(hwnd());
  listId_ = GetDlgCtrlID(hwnd());
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

void CListBoxEx::SetIconBitmap(WORD id, framework::GdiBitmap bitmap) {
  icons_[id] = std::move(bitmap);
}

HBITMAP CListBoxEx::Icon(WORD id) {
  auto found = icons_.find(id);
  if (found == icons_.end()) {
    framework::GdiBitmap loaded(static_cast<HBITMAP>(
        LoadImageW(framework::ProgramInstance(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    found = icons_.emplace(id, std::move(loaded)).first;
  }
  return found->second.get();
}

int CListBoxEx::AddItem(const std::wstring& text, ULONG_PTR data) {
  const int index = static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  if (index >= 0) {
    Send(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
  }
  return index;
}

int CListBoxEx::InsertItem(int index, const std::wstring& text, ULONG_PTR data) {
  const int at = static_cast<int>(
      Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
  if (at >= 0) {
    Send(LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(data));
  }
  return at;
}

std::wstring CListBoxEx::ItemText(int index) const {
  const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == LB_ERR) {
    return {};
  }
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

int CListBoxEx::Count() const { return static_cast<int>(Send(LB_GETCOUNT)); }

HWND CListBoxEx::EditWindow() const { return edit_ != nullptr ? edit_->hwnd() : nullptr; }

void CListBoxEx::InvalidateItem(int index) {
  RECT rect{};
  if (index >= 0 &&
      Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) != LB_ERR) {
    InvalidateRect(hwnd(), &rect, FALSE);
  }
}

void CListBoxEx::SetHovered(int index) {
  if (index == hovered_) {
    return;
  }
  InvalidateItem(hovered_);
  hovered_ = index;
  InvalidateItem(hovered_);
}

void CListBoxEx::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) {
    return;
  }
  const int index = static_cast<int>(item.itemID);
  const RECT rect = item.rcItem;
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) {
    return;
  }
  const WORD icon = LOWORD(item.itemData);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0 || !IsWindowEnabled(hwnd());

  // The item is drawn off-screen in its own coordinates, then copied.
  framework::OffscreenBuffer buffer(item.hDC, width, height);
  if (!buffer.valid()) {
    return;
  }
  const HDC dc = buffer.dc();
  const RECT whole{0, 0, width, height};
  RECT text = whole;
  text.left += 5 + (icon != 0 ? IconWidth : 0);
  const COLORREF back = index == hovered_ && !selected && edit_ == nullptr ? HoverColor : BackColor;
  const framework::GdiBrush backBrush(CreateSolidBrush(back));
  FillRect(dc, &whole, backBrush.get());
  if (selected) {
    const framework::GdiBrush highlight(CreateSolidBrush(HighlightColor));
    FillRect(dc, &text, highlight.get());
  }
  if (icon != 0 && icon != 1) {
    framework::DrawTransparentBitmap(dc, 5, 2, Icon(icon), RGB(0, 0, 0));
  }
  const std::wstring label = ItemText(index);
  framework::SelectObjectGuard selectFont(dc, font_.get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, disabled   ? GetSysColor(COLOR_BTNSHADOW)
                   : selected ? HighlightTextColor
                              : TextColor);
  RECT textRect = text;
  textRect.left = 5 + (icon != 0 ? IconWidth : 0);
  DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &textRect,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  buffer.CopyTo(item.hDC, rect.left, rect.top);
}

bool CListBoxEx::OnReflectedMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      result = TRUE;
      return true;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(ItemHeight);
      result = TRUE;
      return true;
    case WM_CTLCOLORLISTBOX:
      if (!background_ || backgroundColour_ != BackColor) {
        background_.reset(CreateSolidBrush(BackColor));
        backgroundColour_ = BackColor;
      }
      result = reinterpret_cast<LRESULT>(background_.get());
      return true;
    default:
      return false;
  }
}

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
  edit->Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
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

LRESULT CListBoxEx::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const LRESULT result = Default();
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      if (edit_ == nullptr) {
        const LRESULT hit = Send(LB_ITEMFROMPOINT, 0, lParam);
        SetHovered(HIWORD(hit) != 0 ? -1 : static_cast<int>(LOWORD(hit)));
      }
      return result;
    }
    case WM_MOUSELEAVE:
      tracking_ = false;
      SetHovered(-1);
      return Default();
    case WM_MOUSEWHEEL:
      Send(WM_VSCROLL, GET_WHEEL_DELTA_WPARAM(wParam) <= 0 ? SB_LINEDOWN : SB_LINEUP, 0);
      return 0;
    case WM_RBUTTONDOWN:
      PostMessageW(owner_, kListRightButtonMessage, 0, listId_);
      return Default();
    case WM_KILLFOCUS:
      return 0;  // the list keeps showing its selection as it was
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      if (edit_ != nullptr && !changingItems_ && message == LB_INSERTSTRING &&
          static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) <= session_.item) {
        CancelEdit();  // the edited item would move under its edit
      }
      const LRESULT index = Default();
      if (index >= 0) {
        Send(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), ItemHeight);
      }
      return index;
    }
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
      if (edit_ != nullptr && !changingItems_) {
        CancelEdit();
      }
      SetHovered(-1);
      return Default();
    case WM_SHOWWINDOW:
      if (wParam == FALSE && edit_ != nullptr) {
        CancelEdit();
      }
      return Default();
    case WM_ENABLE:
      if (wParam == FALSE && edit_ != nullptr) {
        CancelEdit();
      }
      InvalidateRect(hwnd(), nullptr, FALSE);
      return Default();
    case WM_DESTROY:
      if (edit_ != nullptr) {
        CancelEdit();
      }
      return Window::OnMessage(message, wParam, lParam);
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

}  // namespace mouse::skin
