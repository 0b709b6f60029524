/*
 * Replaces a scrollable child window on its page with a frame window. The frame holds a clip
 * window, which in turn holds the target, plus up to two skinned bars laid beside the clip. The
 * target's scroll state flows one way, through a subclass (TargetMessage) and a 500 ms timer, into
 * SyncBar, which copies GetScrollInfo into the skinned bars. Scrolling flows back as
 * WM_VSCROLL/WM_HSCROLL from the bars, which OnBarScroll resends to the target. Layout reruns
 * whenever the target's WS_VSCROLL/WS_HSCROLL bits differ from laidOutStyle_. A window property on
 * the target points back at the frame, and a null target_ marks the wrapping as ended, which the
 * methods that touch the target check first.
 */
#include "option/skin/win32/skin_scroll_wnd.h"

#include "framework/blit.h"
#include "framework/dc.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/skin_messages.h"

namespace mouse::skin {

namespace {

// Window property on the target holding its CSkinScrollWnd pointer; ScrollFrameOf reads it, and
// its presence makes SkinWndScroll refuse a second wrap.
constexpr wchar_t kFrameProperty[] = L"SkinScrollBarFrame";
// Timer that polls the target every 500 ms (set in Wrap) for scroll changes no message reported.
constexpr UINT_PTR kSyncTimer = 100;
constexpr UINT kHorizontalId = 100;
constexpr UINT kVerticalId = 101;
constexpr UINT kClipId = 200;
// Colour of the one-pixel edge painted in WM_NCPAINT over the frame's WS_BORDER.
constexpr COLORREF kFrameBorder = RGB(0x3A, 0x3A, 0x3A);
// Posted to the frame when its window is gone: the frame ends too.
constexpr UINT kTargetGone = WM_APP + 0x124;

// Converts the window's screen rectangle into its parent's client coordinates; the RECT is passed
// as two POINTs, top-left and bottom-right.
RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Moves and sizes without touching z-order or activation, from a SkinRect's left/top and
// width/height.
void Place(HWND window, const SkinRect& r) {
  SetWindowPos(window, nullptr, r.left, r.top, r.Width(), r.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Messages a control sends to its parent: since the target is the clip window's child, they arrive
// at the clip window and must be passed on to the page.
bool IsNotification(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return true;
    default:
      return false;
  }
}

// Messages after which the wrapped window's scroll state may have changed.
bool MayScroll(UINT message) {
  // The listed messages are frequent and leave the scroll position alone, so TargetMessage skips
  // SyncBars after them; every other message triggers one.
  switch (message) {
    case WM_MOUSEMOVE:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_TIMER:
    case WM_GETDLGCODE:
    case WM_NCMOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_NCDESTROY:
    case WM_DESTROY:
      return false;
    default:
      return true;
  }
}

}  // namespace

LRESULT CSkinScrollWnd::ClipWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // ReflectToControl is offered the message first; when it does not handle it, the message goes to
  // the frame's parent, which is the target's original parent.
  if (IsNotification(message)) {
    LRESULT result = 0;
    if (ReflectToControl(hwnd(), message, wParam, lParam, result)) {
      return result;
    }
    // The page hears its control as if nothing stood between them.
    const HWND frame = GetParent(hwnd());
    return SendMessageW(GetParent(frame), message, wParam, lParam);
  }
  // Fills the clip's background in the panel colour; returning 1 tells Windows the background is
  // erased.
  if (message == WM_ERASEBKGND) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const framework::GdiBrush fill(CreateSolidBrush(kPanelColour));
    FillRect(reinterpret_cast<HDC>(wParam), &client, fill.get());
    return 1;
  }
  return Window::OnMessage(message, wParam, lParam);
}

// A null handle, or a window never wrapped (no property), gives null.
CSkinScrollWnd* ScrollFrameOf(HWND target) {
  if (target == nullptr) {
    return nullptr;
  }
  return static_cast<CSkinScrollWnd*>(GetPropW(target, kFrameProperty));
}

CSkinScrollWnd* SkinWndScroll(HWND target, HBITMAP picture) {
  // Refuses invalid windows, windows already carrying a frame, and top-level windows, since the
  // frame is created as a child of the target's parent.
  if (!IsWindow(target) || ScrollFrameOf(target) != nullptr || GetParent(target) == nullptr) {
    return nullptr;
  }
  // Heap-allocated because the frame deletes itself in OnFinalMessage; when Wrap fails no frame
  // window exists, so it is deleted here.
  auto* frame = new CSkinScrollWnd();
  if (!frame->Wrap(target, picture)) {
    delete frame;
    return nullptr;
  }
  return frame;
}

bool UnskinWndScroll(HWND target) {
  CSkinScrollWnd* const frame = ScrollFrameOf(target);
  if (frame == nullptr) {
    return false;
  }
  // The target is reparented back first, so destroying the frame and its descendants does not take
  // the target with it.
  frame->Unwrap(false);
  frame->Destroy();  // the frame deletes itself
  return true;
}

bool CSkinScrollWnd::Wrap(HWND target, HBITMAP picture) {
  picture_ = picture;
  // The picture holds nine columns of cells (the corner uses column 8), so one column's width is
  // the bar thickness: a 144-pixel-wide picture gives 16, and a width that divides to 0 falls back
  // to 16.
  const int width = static_cast<int>(framework::BitmapSize(picture).cx) / 9;
  thickness_ = width > 0 ? width : 16;
  // Saved so Unwrap can hand the target back to this parent.
  oldParent_ = GetParent(target);
  const RECT rect = RectInParent(target);
  const LONG style = GetWindowLongW(target, GWL_STYLE);
  const LONG exStyle = GetWindowLongW(target, GWL_EXSTYLE);

  // The frame takes over the border, so the bars sit inside it.
  DWORD frameStyle = WS_CHILD | WS_CLIPCHILDREN | ((style & WS_VISIBLE) != 0 ? WS_VISIBLE : 0);
  // Of the target's extended styles only WS_EX_TOOLWINDOW is copied, plus the client edge taken
  // over below.
  DWORD frameExStyle = exStyle & WS_EX_TOOLWINDOW;
  // Only WS_BORDER and WS_EX_CLIENTEDGE move to the frame; Unwrap ORs exactly these bits back onto
  // the target.
  givenStyle_ = style & WS_BORDER;
  givenExStyle_ = exStyle & WS_EX_CLIENTEDGE;
  frameStyle |= givenStyle_;
  frameExStyle |= givenExStyle_;
  // The frame gets the target's rectangle in the parent and its control id, standing where the
  // target stood.
  if (!Create({.title = L"SkinScrollBarFrame",
               .style = frameStyle,
               .exStyle = frameExStyle,
               .x = rect.left,
               .y = rect.top,
               .width = rect.right - rect.left,
               .height = rect.bottom - rect.top,
               .parent = oldParent_,
               .idOrMenu = static_cast<UINT_PTR>(GetDlgCtrlID(target))})) {
    return false;
  }
  // Just above the window it replaces, so the page's order of windows holds.
  SetWindowPos(hwnd(), target, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Layout sizes the clip window; whatever of the target lies outside it is cut off.
  clip_.Create({.title = L"LIMIT",
                .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                .parent = hwnd(),
                .idOrMenu = kClipId});
  // The bars come when the window first shows one of its own (Layout):
  // most lists never scroll.

  SetWindowLongW(target, GWL_STYLE, style & ~WS_BORDER);
  SetWindowLongW(target, GWL_EXSTYLE, exStyle & ~WS_EX_CLIENTEDGE);
  // Set before reparenting, so ScrollFrameOf finds the frame from the moment the target sits
  // inside it.
  SetPropW(target, kFrameProperty, this);
  SetParent(target, clip_.hwnd());
  // target_ is set before the subclass is attached, since TargetMessage and SyncBars read it.
  target_ = target;
  targetSubclass_.Attach(
      target, [this](framework::WindowSubclass& self, UINT message, WPARAM wParam, LPARAM lParam) {
        return TargetMessage(self, message, wParam, lParam);
      });
  // SWP_FRAMECHANGED makes the target recompute its non-client area now that its border styles are
  // gone; the resulting WM_NCCALCSIZE already passes through TargetMessage.
  SetWindowPos(target, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | SWP_NOACTIVATE);
  // Layout places clip, target and any bars, and SyncBars copies the scroll state; after that, the
  // timer polls as a fallback.
  Layout();
  SyncBars();
  SetTimer(kSyncTimer, 500);
  return true;
}

void CSkinScrollWnd::Unwrap(bool targetGoing) {
  if (target_ == nullptr) {
    return;
  }
  // target_ is cleared first, so messages caused by the calls below, and any pending timer or
  // layout message, find the wrapping ended.
  const HWND target = target_;
  target_ = nullptr;
  // The subclass and the property go in both cases; a target being destroyed is neither moved nor
  // restyled.
  targetSubclass_.Detach();
  RemovePropW(target, kFrameProperty);
  if (!targetGoing) {
    // Back into its page at the frame's place, with its border.
    const RECT rect = RectInParent(hwnd());
    SetParent(target, oldParent_);
    SetWindowLongW(target, GWL_STYLE, GetWindowLongW(target, GWL_STYLE) | givenStyle_);
    SetWindowLongW(target, GWL_EXSTYLE, GetWindowLongW(target, GWL_EXSTYLE) | givenExStyle_);
    // Inserted after the frame in the sibling order, the target takes the frame's rectangle in the
    // page and sits where the frame sits.
    SetWindowPos(target, hwnd(), rect.left, rect.top, rect.right - rect.left,
                 rect.bottom - rect.top, SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
}

LRESULT CSkinScrollWnd::TargetMessage(framework::WindowSubclass& self, UINT message, WPARAM wParam,
                                      LPARAM lParam) {
  // Unwrap(true) drops only the subclass and the property; kTargetGone is posted rather than
  // handled here, so the frame's Destroy runs after this message has returned.
  if (message == WM_DESTROY) {
    // The window goes: the frame follows it once this message is done.
    Unwrap(true);
    PostMessageW(hwnd(), kTargetGone, 0, 0);
    return self.CallNext(message, wParam, lParam);
  }
  // The target handles the message first, so the styles and scroll info read below are the ones it
  // leaves behind.
  const LRESULT result = self.CallNext(message, wParam, lParam);
  // Covers a target that was unwrapped during its own handling of the message.
  if (target_ == nullptr) {
    return result;
  }
  if (message == WM_NCCALCSIZE || message == WM_STYLECHANGED || message == WM_SHOWWINDOW) {
    // The window showed or hid one of its own bars: lay the frame out again.
    const LONG bars = GetWindowLongW(target_, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL);
    // laidOutStyle_ starts at -1, which no pair of bar bits equals. Posting defers Layout until
    // the target's current message returns, since Layout itself moves the target with
    // SetWindowPos.
    if (bars != laidOutStyle_) {
      PostMessageW(hwnd(), kScrollFrameLayoutMessage, 0, 0);
    }
  }
  if (MayScroll(message)) {
    SyncBars();
  }
  return result;
}

// Reads which of its own bars the target has on, lets LayoutScrollFrame divide the frame's client
// area into clip, target and bar rectangles, and applies them.
void CSkinScrollWnd::Layout() {
  if (target_ == nullptr) {
    return;
  }
  const LONG style = GetWindowLongW(target_, GWL_STYLE);
  laidOutStyle_ = style & (WS_VSCROLL | WS_HSCROLL);
  RECT client{};
  GetClientRect(hwnd(), &client);
  ScrollFrameInput in;
  // A client rectangle starts at 0,0, so right and bottom are the width and height.
  in.width = client.right;
  in.height = client.bottom;
  in.thickness = thickness_;
  in.vertical = (style & WS_VSCROLL) != 0;
  in.horizontal = (style & WS_HSCROLL) != 0;
  in.leftScrollBar = (GetWindowLongW(target_, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
  in.systemVerticalWidth = GetSystemMetrics(SM_CXVSCROLL);
  in.systemHorizontalHeight = GetSystemMetrics(SM_CYHSCROLL);
  const ScrollFrameLayout out = LayoutScrollFrame(in);
  // A bar is made only when the target shows that bar and none exists yet; when the target's bar
  // goes away, the skinned one is hidden rather than destroyed.
  const bool madeVertical = in.vertical && MakeBar(vertical_, kVerticalId, SBS_VERT);
  const bool madeHorizontal = in.horizontal && MakeBar(horizontal_, kHorizontalId, SBS_HORZ);
  Place(clip_.hwnd(), out.clip);
  Place(target_, out.target);
  // Only a bar the target shows is placed; the other may not exist yet.
  if (in.vertical) Place(vertical_.hwnd(), out.vertical);
  if (in.horizontal) Place(horizontal_.hwnd(), out.horizontal);
  if (vertical_.hwnd() != nullptr) ShowWindow(vertical_.hwnd(), in.vertical ? SW_SHOWNA : SW_HIDE);
  if (horizontal_.hwnd() != nullptr) {
    ShowWindow(horizontal_.hwnd(), in.horizontal ? SW_SHOWNA : SW_HIDE);
  }
  // OnPaint draws the corner square; the frame is invalidated without erasing, since OnPaint fills
  // it.
  corner_ = out.corner;
  InvalidateRect(hwnd(), nullptr, FALSE);
  // A bar just made takes the window's scroll state.
  if (madeVertical) SyncBar(vertical_, SB_VERT, true);
  if (madeHorizontal) SyncBar(horizontal_, SB_HORZ, true);
}

bool CSkinScrollWnd::MakeBar(CSkinScrollBar& bar, UINT id, DWORD style) {
  // An existing bar is left as is and reported as not made, so Layout syncs only new bars itself.
  if (bar.hwnd() != nullptr) {
    return false;
  }
  bar.SetPicture(picture_);  // its cells size the new bar
  return bar.Create(hwnd(), id, style);
}

void CSkinScrollWnd::SyncBar(CSkinScrollBar& bar, int which, bool redraw) {
  if (bar.hwnd() == nullptr) {
    return;  // Layout makes it, and syncs it then
  }
  // SIF_ALL fetches range, page, position and track position together.
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!GetScrollInfo(target_, which, &info)) {
    return;
  }
  const ScrollState& now = bar.State();
  // Only a changed value is copied, so the timer and the many MayScroll messages do not redraw an
  // unchanged bar.
  if (now.min != info.nMin || now.max != info.nMax || now.page != static_cast<int>(info.nPage) ||
      now.pos != info.nPos) {
    bar.SetScrollInfo(info, redraw);
    // Usable while the range reaches a page: nMax 9 with nPage 10 disables the bar, nMax 20 with
    // nPage 10 leaves it enabled. EnableWindow is called only on a change.
    const bool usable = info.nMax >= static_cast<int>(info.nPage);
    if ((IsWindowEnabled(bar.hwnd()) != FALSE) != usable) {
      EnableWindow(bar.hwnd(), usable ? TRUE : FALSE);
    }
  }
}

void CSkinScrollWnd::SyncBars() {
  if (target_ == nullptr) {
    return;
  }
  const LONG style = GetWindowLongW(target_, GWL_STYLE);
  // A bar being dragged is left alone, so the target's not yet updated position does not pull the
  // thumb back. While OnBarScroll is sending, redraw is withheld, and OnBarScroll syncs the bar
  // itself afterwards.
  if ((style & WS_VSCROLL) != 0 && !vertical_.Dragging()) {
    SyncBar(vertical_, SB_VERT, !inScroll_);
  }
  if ((style & WS_HSCROLL) != 0 && !horizontal_.Dragging()) {
    SyncBar(horizontal_, SB_HORZ, !inScroll_);
  }
}

void CSkinScrollWnd::OnBarScroll(UINT message, WPARAM wParam) {
  if (target_ == nullptr) {
    return;
  }
  // While the target handles the scroll, SyncBars calls caused by its messages update the bar
  // without redrawing.
  inScroll_ = true;
  // Sent with lParam 0, as from the target's own standard scroll bar.
  SendMessageW(target_, message, wParam, 0);
  // target_ is checked again because the target may have been destroyed and unwrapped while it
  // handled the message.
  if (LOWORD(wParam) == SB_THUMBTRACK && target_ != nullptr) {
    // A list box follows the track position of its own (hidden) bar, which
    // no drag moved: give it the position itself, so the view follows the
    // thumb while it is dragged.
    const int which = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
    // Example: the thumb is dragged to 40 while the target's position is still 35, so
    // SB_THUMBPOSITION 40 is sent; a matching position sends nothing more.
    if (GetScrollPos(target_, which) != HIWORD(wParam)) {
      SendMessageW(target_, message, MAKEWPARAM(SB_THUMBPOSITION, HIWORD(wParam)), 0);
    }
  }
  inScroll_ = false;
  // After a track step the bar keeps showing the drag; any other code syncs the bar from the
  // target's new position, with a redraw.
  if (LOWORD(wParam) != SB_THUMBTRACK) {
    CSkinScrollBar& bar = message == WM_VSCROLL ? vertical_ : horizontal_;
    SyncBar(bar, message == WM_VSCROLL ? SB_VERT : SB_HORZ, true);
  }
}

LRESULT CSkinScrollWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // The frame's new size is divided again before the default handling.
      Layout();
      return Default();
    // Posted from TargetMessage when the target's bar styles change; syncing follows because bars
    // may just have been made.
    case kScrollFrameLayoutMessage:
      Layout();
      SyncBars();
      return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
      OnBarScroll(message, wParam);
      return 0;
    // The target is gone; destroying the frame ends in OnFinalMessage, which deletes this object.
    case kTargetGone:
      Destroy();
      return 0;
    case WM_NCPAINT:
      if ((GetWindowLongW(hwnd(), GWL_STYLE) & WS_BORDER) != 0) {
        // The border the frame took over, in the interface's colours
        // rather than the system's window frame colour.
        const HDC dc = GetWindowDC(hwnd());
        RECT rect{};
        GetWindowRect(hwnd(), &rect);
        // Makes the rectangle relative to the window's own top-left, the origin of the window DC,
        // so FrameRect paints the one-pixel WS_BORDER edge; a client edge alone gets the default
        // drawing.
        OffsetRect(&rect, -rect.left, -rect.top);
        const framework::GdiBrush edge(CreateSolidBrush(kFrameBorder));
        FrameRect(dc, &rect, edge.get());
        ReleaseDC(hwnd(), dc);
        return 0;
      }
      return Default();
    case WM_ERASEBKGND:
      // No erase: OnPaint fills the whole client area.
      return 1;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

void CSkinScrollWnd::OnTimer(UINT_PTR id) {
  // Polling covers scroll changes reaching the target through messages MayScroll skips, such as
  // timers and mouse moves.
  if (id != kSyncTimer || target_ == nullptr) {
    return;
  }
  const LONG style = GetWindowLongW(target_, GWL_STYLE);
  // Only visible bars not being dragged are synced; a bar never made has no visible window.
  if ((style & WS_VSCROLL) != 0 && IsWindowVisible(vertical_.hwnd()) && !vertical_.Dragging()) {
    SyncBar(vertical_, SB_VERT, true);
  }
  if ((style & WS_HSCROLL) != 0 && IsWindowVisible(horizontal_.hwnd()) && !horizontal_.Dragging()) {
    SyncBar(horizontal_, SB_HORZ, true);
  }
}

void CSkinScrollWnd::OnPaint() {
  framework::PaintDC paint(hwnd());
  RECT client{};
  GetClientRect(hwnd(), &client);
  const framework::GdiBrush fill(CreateSolidBrush(kPanelColour));
  FillRect(paint, &client, fill.get());
  // corner_ from Layout tells which bottom corner, if any, gets the square.
  if (corner_ == FrameCorner::None || picture_ == nullptr) {
    return;
  }
  const int w = thickness_;
  framework::MemoryDC picture(paint);
  framework::SelectObjectGuard select(picture, picture_);
  // The corner square: column 8, row 0 beside a right bar, row 1 beside a
  // left one.
  const int x = corner_ == FrameCorner::Right ? client.right - w : 0;
  const int sourceY = corner_ == FrameCorner::Right ? 0 : w;
  // With thickness 16, a right-hand corner copies the 16x16 cell at (128, 0) of the picture to the
  // bottom-right of the client area; a left-hand one copies (128, 16) to the bottom-left.
  BitBlt(paint, x, client.bottom - w, w, w, picture, 8 * w, sourceY, SRCCOPY);
}

// Last message of the frame window: the object was made with new in SkinWndScroll and ends here,
// whichever way the frame was destroyed.
void CSkinScrollWnd::OnFinalMessage() {
  if (target_ != nullptr) {
    // The frame went first (its page is being destroyed): the window inside
    // it goes too and needs nothing more from it.
    targetSubclass_.Detach();
    RemovePropW(target_, kFrameProperty);
    target_ = nullptr;
  }
  delete this;
}

}  // namespace mouse::skin
