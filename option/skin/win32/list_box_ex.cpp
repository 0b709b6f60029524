/*
 * Sets up and draws the owner-drawn list. Create and AttachList both end in Setup, which fixes
 * sizes and colours and records the owner and control id. OnReflectedMessage answers the draw,
 * measure and background-colour messages. OnMessage tracks the hovered item and cancels an open
 * edit when items move under it or vanish, or when the list is hidden, disabled or destroyed.
 * changingItems_ marks the list's own add and delete calls, so they do not cancel the edit they
 * belong to.
 */
#include "option/skin/win32/list_box_ex.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/blit.h"
#include "framework/dc.h"
#include "framework/text.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/ui_font.h"

namespace mouse::skin {

CListBoxEx::CListBoxEx() : font_(UiFont(17, 6)) {}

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
  // This runs once the window exists. owner_ and listId_ are taken from its parent and control id,
  // so a SetOwner call made before Create or AttachList is overwritten.
  ItemHeight = 18;
  HighlightTextColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
  TextColor = GetSysColor(COLOR_WINDOWTEXT);
  HighlightColor = GetSysColor(COLOR_HIGHLIGHT);
  IconWidth = 16;
  IconHeight = 16;
  owner_ = GetParent(hwnd());
  listId_ = GetDlgCtrlID(hwnd());
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void CListBoxEx::SetIconBitmap(WORD id, framework::GdiBitmap bitmap) {
  icons_[id] = std::move(bitmap);
}

// On first use of an id, the program's bitmap resource of that number is loaded. A failed load is
// stored too, so it is not retried and null comes back.
HBITMAP CListBoxEx::Icon(WORD id) {
  auto found = icons_.find(id);
  if (found == icons_.end()) {
    framework::GdiBitmap loaded(static_cast<HBITMAP>(
        LoadImageW(framework::ProgramInstance(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0)));
    found = icons_.emplace(id, std::move(loaded)).first;
  }
  return found->second.get();
}

// The data is set only when the string went in. A negative index, which means failure, is returned
// as it is.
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

// The length is read first, with one more character for the terminator. An index the list rejects
// gives an empty string.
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

// Only that item's rectangle is repainted. -1, or an index the list rejects, does nothing, which
// lets SetHovered pass -1 freely.
void CListBoxEx::InvalidateItem(int index) {
  RECT rect{};
  if (index >= 0 &&
      Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)) != LB_ERR) {
    InvalidateRect(hwnd(), &rect, FALSE);
  }
}

// Both the old and the new item are invalidated, so one paint clears the old hover colour and
// draws the new one.
void CListBoxEx::SetHovered(int index) {
  if (index == hovered_) {
    return;
  }
  InvalidateItem(hovered_);
  hovered_ = index;
  InvalidateItem(hovered_);
}

void CListBoxEx::DrawItem(const DRAWITEMSTRUCT& item) {
  // An itemID of -1 comes when there is no item to draw, for example in an empty list that has the
  // focus.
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
  // With an icon the text starts at 5 + IconWidth, which is 21 with the defaults. Icon id 1 gets
  // the same indent but draws nothing.
  text.left += 5 + (icon != 0 ? IconWidth : 0);
  // The hover colour shows only on an unselected item while no edit is open. Otherwise it would
  // show around the edit box.
  const COLORREF back = index == hovered_ && !selected && edit_ == nullptr ? HoverColor : BackColor;
  const framework::GdiBrush backBrush(CreateSolidBrush(back));
  FillRect(dc, &whole, backBrush.get());
  // The highlight covers only the text part, so the icon keeps the plain background.
  if (selected) {
    const framework::GdiBrush highlight(CreateSolidBrush(HighlightColor));
    FillRect(dc, &text, highlight.get());
  }
  if (icon != 0 && icon != 1) {
    // Black pixels of the icon are left out, so the background shows through them.
    framework::DrawTransparentBitmap(dc, 5, 2, Icon(icon), RGB(0, 0, 0));
  }
  const std::wstring label = ItemText(index);
  framework::SelectObjectGuard selectFont(dc, font_);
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
      // The brush is made again only when BackColor has changed since the last one was made.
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

LRESULT CListBoxEx::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const LRESULT result = Default();
      // A leave notification is asked for once per entry. WM_MOUSELEAVE clears tracking_ so that
      // the next move asks again.
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      if (edit_ == nullptr) {
        // A nonzero high word means the point lies outside the client area, so nothing is hovered.
        // The hover stays frozen while an edit is open.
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
      // Each wheel message scrolls exactly one line, whatever its size. A delta of zero or below
      // scrolls down.
      Send(WM_VSCROLL, GET_WHEEL_DELTA_WPARAM(wParam) <= 0 ? SB_LINEDOWN : SB_LINEUP, 0);
      return 0;
    case WM_RBUTTONDOWN:
      PostMessageW(owner_, kListRightButtonMessage, 0, listId_);
      return Default();
    case WM_KILLFOCUS:
      // Default is not called on purpose.
      return 0;  // the list keeps showing its selection as it was
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      // Inserting at or before the edited index would shift that item, so the edit is cancelled.
      // The list's own inserts are exempt.
      if (edit_ != nullptr && !changingItems_ && message == LB_INSERTSTRING &&
          static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) <= session_.item) {
        CancelEdit();  // the edited item would move under its edit
      }
      const LRESULT index = Default();
      if (index >= 0) {
        // With variable-height owner draw, each new item is given ItemHeight on its own.
        Send(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), ItemHeight);
      }
      return index;
    }
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
      if (edit_ != nullptr && !changingItems_) {
        CancelEdit();
      }
      // The hovered index may no longer exist after a delete or reset.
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
      // A redraw switches the items to or from the disabled text colour that DrawItem picks.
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
