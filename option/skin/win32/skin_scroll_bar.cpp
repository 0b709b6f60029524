/*
 * Implements a custom-drawn scroll bar that keeps its own ScrollState and reports to its parent
 * with WM_VSCROLL or WM_HSCROLL. A left press is hit-tested against the geometry layout and starts
 * one of two paths. A thumb press becomes a drag, where mouse moves send SB_THUMBTRACK and the
 * release sends SB_THUMBPOSITION. An arrow or track press sends at once and then repeats on timers
 * as NextRepeatStep decides. Losing capture ends either path through Release. The pressed, hovered
 * and dragging fields pick the picture row that Paint draws off-screen from the 9 x 3 cell
 * picture.
 */
#include "option/skin/win32/skin_scroll_bar.h"

#include <windowsx.h>

#include <algorithm>

#include "framework/blit.h"
#include "framework/dc.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/control_class.h"

namespace mouse::skin {

namespace {

// These values serve only as timer ids; the delays passed with them are kFirstRepeatDelayMs and
// kRepeatIntervalMs.
constexpr UINT_PTR kFirstDelayTimer = 200;  // the first repeat's delay after the press
constexpr UINT_PTR kRepeatTimer = 100;      // each repeat after that
// The upper limit of each thumb end; DrawThumb shrinks it for short thumbs or cells.
constexpr int kCapLength = 6;               // thumb ends copied 1:1

// The thumb and None map to -1, which Send ignores; the thumb reports through SendCode with its
// own codes instead.
int ScrollCode(ScrollPart part) {
  switch (part) {
    case ScrollPart::FirstArrow:
      return SB_LINEUP;
    case ScrollPart::SecondArrow:
      return SB_LINEDOWN;
    case ScrollPart::TrackBefore:
      return SB_PAGEUP;
    case ScrollPart::TrackAfter:
      return SB_PAGEDOWN;
    default:
      return -1;
  }
}

}  // namespace

bool CSkinScrollBar::Create(HWND parent, UINT id, DWORD style) {
  // WS_VISIBLE is stripped, so the caller shows the bar; it starts square at the current cell
  // width (16 before SetPicture) until sized.
  return Window::Create({.className = DoubleClickControlClass(),
                         .style = (style | WS_CHILD) & ~WS_VISIBLE,
                         .width = cellWidth_,
                         .height = cellWidth_,
                         .parent = parent,
                         .idOrMenu = id});
}

bool CSkinScrollBar::Vertical() const {
  // The style is read on every call; with no window the bar counts as horizontal.
  return hwnd() != nullptr && (GetWindowLongW(hwnd(), GWL_STYLE) & SBS_VERT) != 0;
}

void CSkinScrollBar::SetPicture(HBITMAP picture) {
  picture_ = picture;
  const SIZE size = framework::BitmapSize(picture);
  // A picture under 9 x 3 pixels keeps the previous cell size; otherwise e.g. 145 x 48 gives 16 x
  // 16, with the extra column of pixels unused.
  if (size.cx >= 9 && size.cy >= 3) {
    cellWidth_ = size.cx / 9;
    cellHeight_ = size.cy / 3;
  }
  if (hwnd() == nullptr) {
    return;
  }
  RECT rect{};
  GetWindowRect(hwnd(), &rect);
  // Only the thickness follows the new cell width; the length along the bar is kept.
  const int width = Vertical() ? cellWidth_ : rect.right - rect.left;
  const int height = Vertical() ? rect.bottom - rect.top : cellWidth_;
  SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void CSkinScrollBar::SetScrollInfo(const SCROLLINFO& info, bool redraw) {
  // Only the fields the mask names change, and nothing clamps pos against the range here.
  if ((info.fMask & SIF_RANGE) != 0) {
    state_.min = info.nMin;
    state_.max = info.nMax;
  }
  if ((info.fMask & SIF_PAGE) != 0) {
    state_.page = static_cast<std::int32_t>(info.nPage);
  }
  if ((info.fMask & SIF_POS) != 0) {
    state_.pos = info.nPos;
  }
  if (redraw && hwnd() != nullptr) {
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

int CSkinScrollBar::Length() const {
  RECT client{};
  GetClientRect(hwnd(), &client);
  return Vertical() ? client.bottom : client.right;
}

int CSkinScrollBar::Along(LPARAM point) const {
  return Vertical() ? GET_Y_LPARAM(point) : GET_X_LPARAM(point);
}

ScrollLayout CSkinScrollBar::Layout(bool forPainting) const {
  return LayoutScrollBar(Length(), cellWidth_, state_, forPainting);
}

// Reads the cursor itself because timer ticks carry no point; a cursor outside the client area
// counts as None.
ScrollPart CSkinScrollBar::PartUnderCursor() const {
  POINT cursor{};
  GetCursorPos(&cursor);
  ScreenToClient(hwnd(), &cursor);
  RECT client{};
  GetClientRect(hwnd(), &client);
  if (!PtInRect(&client, cursor)) {
    return ScrollPart::None;
  }
  return Layout(false).HitTest(Vertical() ? cursor.y : cursor.x);
}

void CSkinScrollBar::SendCode(int code, int position) {
  // The position travels in the high word of wParam, so only its low 16 bits reach the parent.
  SendMessageW(GetParent(hwnd()), Vertical() ? WM_VSCROLL : WM_HSCROLL,
               MAKEWPARAM(code, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(hwnd()));
}

void CSkinScrollBar::Send(ScrollPart part) {
  const int code = ScrollCode(part);
  if (code >= 0) {
    SendCode(code, 0);
  }
}

void CSkinScrollBar::Press(LPARAM point) {
  const ScrollPart part = Layout(false).HitTest(Along(point));
  if (part == ScrollPart::None) {
    return;
  }
  // Capture keeps moves and the release arriving even when the cursor leaves the bar.
  SetCapture(hwnd());
  if (part == ScrollPart::Thumb) {
    dragging_ = true;
    dragStartAlong_ = Along(point);
    // The drag is measured from these starting values; trackPos starts at pos so nothing is sent
    // until the thumb really moves.
    dragStartPos_ = state_.pos;
    state_.trackPos = state_.pos;
  } else {
    pressed_ = part;
    outsidePressed_ = false;
    repeating_ = false;
    // The first step is sent at once; the first timer only starts the repeating.
    Send(part);
    SetTimer(kFirstDelayTimer, kFirstRepeatDelayMs);
  }
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void CSkinScrollBar::Drag(LPARAM point) {
  // DragPosition gets the offset from the press point: pressed at 40, now at 55, it gets 15.
  const int position =
      DragPosition(Layout(false), state_, dragStartPos_, Along(point) - dragStartAlong_);
  if (position != state_.trackPos) {
    state_.trackPos = position;
    InvalidateRect(hwnd(), nullptr, FALSE);
    // Painted immediately, before the parent handles SB_THUMBTRACK, so the thumb keeps up while
    // the parent works.
    UpdateWindow(hwnd());
    SendCode(SB_THUMBTRACK, position);
  }
}

void CSkinScrollBar::Release() {
  if (dragging_) {
    dragging_ = false;
    const int position = state_.trackPos;
    // -1 marks no drag; SBM_GETSCROLLINFO then reports pos as the track position.
    state_.trackPos = -1;
    SendCode(SB_THUMBPOSITION, position);
  } else if (pressed_ != ScrollPart::None) {
    // Both timers are killed, since either may be running depending on how long the press lasted.
    KillTimer(kFirstDelayTimer);
    KillTimer(kRepeatTimer);
    repeating_ = false;
    pressed_ = ScrollPart::None;
  }
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void CSkinScrollBar::OnTimer(UINT_PTR id) {
  if (id == kFirstDelayTimer) {
    // The first timer fires once and hands over to the repeat timer.
    KillTimer(kFirstDelayTimer);
    SetTimer(kRepeatTimer, kRepeatIntervalMs);
    repeating_ = true;
    return;
  }
  if (id != kRepeatTimer) {
    return;
  }
  // Stop kills only the repeat timer; pressed_ stays set until the release, so the part keeps its
  // pressed look.
  switch (NextRepeatStep(pressed_, PartUnderCursor(), state_)) {
    case RepeatStep::Scroll:
      Send(pressed_);
      break;
    case RepeatStep::Wait:
      break;
    case RepeatStep::Stop:
      KillTimer(kRepeatTimer);
      break;
  }
}

void CSkinScrollBar::Hover(ScrollPart part) {
  if (pressed_ != ScrollPart::None) {
    // While pressed, hover is frozen and only whether the cursor is off the pressed part matters;
    // off it, the part is drawn in the normal row.
    const bool outside = part != pressed_;
    if (outside != outsidePressed_) {
      outsidePressed_ = outside;
      InvalidateRect(hwnd(), nullptr, FALSE);
    }
    return;
  }
  if (part != hovered_) {
    hovered_ = part;
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

LRESULT CSkinScrollBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case SBM_SETSCROLLINFO:
      if (lParam != 0) {
        SetScrollInfo(*reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
      }
      // The current position is returned whether or not info was given.
      return state_.pos;
    case SBM_GETSCROLLINFO: {
      if (lParam == 0) {
        return FALSE;
      }
      auto& info = *reinterpret_cast<SCROLLINFO*>(lParam);
      if ((info.fMask & SIF_RANGE) != 0) {
        info.nMin = state_.min;
        info.nMax = state_.max;
      }
      // A negative page is reported as 0.
      if ((info.fMask & SIF_PAGE) != 0) info.nPage = static_cast<UINT>(std::max(state_.page, 0));
      if ((info.fMask & SIF_POS) != 0) info.nPos = state_.pos;
      if ((info.fMask & SIF_TRACKPOS) != 0) {
        // Outside a drag the track position equals pos.
        info.nTrackPos = state_.trackPos != -1 ? state_.trackPos : state_.pos;
      }
      return TRUE;
    }
    case SBM_GETPOS:
      return state_.pos;
    case WM_LBUTTONDOWN:
      Press(lParam);
      return 0;
    case WM_LBUTTONDBLCLK:
      // Swallowed, so a double click starts no press.
      return 0;  // ignored
    case WM_MOUSEMOVE:
      if (dragging_) {
        Drag(lParam);
        return 0;
      }
      // Leave tracking is armed once per entry; WM_MOUSELEAVE clears the flag so the next move
      // arms it again.
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      Hover(Layout(false).HitTest(Along(lParam)));
      return 0;
    case WM_MOUSELEAVE:
      tracking_ = false;
      Hover(ScrollPart::None);
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == hwnd()) {
        // Release is not called here too: WM_CAPTURECHANGED already calls it, and calling both
        // would end the press twice.
        ReleaseCapture();  // WM_CAPTURECHANGED ends the press or drag
      } else {
        Release();
      }
      return 0;
    case WM_CAPTURECHANGED:
      // Released, or the capture was taken away (a dialog, a menu): either
      // way the press or drag ends here, once.
      if (dragging_ || pressed_ != ScrollPart::None) {
        Release();
      }
      return 0;
    case WM_ENABLE:
    case WM_SIZE:
      // The layout depends on the size and the row on the enabled state, so both repaint the whole
      // bar.
      InvalidateRect(hwnd(), nullptr, FALSE);
      return Default();
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so no separate erase is done.
      return 1;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

void CSkinScrollBar::DrawCell(HDC dc, HDC picture, int column, int row, const RECT& to) const {
  // With 16-pixel cells, column 6 and row 2 take x 96..112 and y 32..48 of the picture.
  const RECT from{column * cellWidth_, row * cellHeight_, (column + 1) * cellWidth_,
                  (row + 1) * cellHeight_};
  framework::CopyOrStretch(dc, to, picture, from);
}

void CSkinScrollBar::DrawThumb(HDC dc, HDC picture, int column, int row, const RECT& to) const {
  const int left = column * cellWidth_;
  const int top = row * cellHeight_;
  const bool vertical = Vertical();
  const int length = vertical ? to.bottom - to.top : to.right - to.left;
  const int cellLength = vertical ? cellHeight_ : cellWidth_;
  // The cap is at most half the shorter of the thumb and the cell: a 10-pixel thumb in a 16-pixel
  // cell gets caps of 5.
  const int cap = std::min(kCapLength, std::min(length, cellLength) / 2);
  // When the cell has no middle left between its caps, the whole cell is stretched instead.
  if (cap <= 0 || cellLength - 2 * cap <= 0) {
    DrawCell(dc, picture, column, row, to);
    return;
  }
  // Both ends 1:1 along the bar, the middle repeated.
  if (vertical) {
    framework::CopyOrStretch(dc, {to.left, to.top, to.right, to.top + cap}, picture,
                             {left, top, left + cellWidth_, top + cap});
    framework::CopyOrStretch(dc, {to.left, to.bottom - cap, to.right, to.bottom}, picture,
                             {left, top + cellHeight_ - cap, left + cellWidth_, top + cellHeight_});
    const RECT middle{to.left, to.top + cap, to.right, to.bottom - cap};
    const RECT source{left, top + cap, left + cellWidth_, top + cellHeight_ - cap};
    // The middle is tiled in source-length steps with the last piece clipped: a 30-pixel middle
    // from a 4-pixel source takes 8 copies, the last 2 pixels long.
    for (int y = middle.top; y < middle.bottom; y += source.bottom - source.top) {
      const int h = std::min<int>(source.bottom - source.top, middle.bottom - y);
      framework::CopyOrStretch(dc, {middle.left, y, middle.right, y + h}, picture,
                               {source.left, source.top, source.right, source.top + h});
    }
  } else {
    framework::CopyOrStretch(dc, {to.left, to.top, to.left + cap, to.bottom}, picture,
                             {left, top, left + cap, top + cellHeight_});
    framework::CopyOrStretch(dc, {to.right - cap, to.top, to.right, to.bottom}, picture,
                             {left + cellWidth_ - cap, top, left + cellWidth_, top + cellHeight_});
    const RECT middle{to.left + cap, to.top, to.right - cap, to.bottom};
    const RECT source{left + cap, top, left + cellWidth_ - cap, top + cellHeight_};
    for (int x = middle.left; x < middle.right; x += source.right - source.left) {
      const int w = std::min<int>(source.right - source.left, middle.right - x);
      framework::CopyOrStretch(dc, {x, middle.top, x + w, middle.bottom}, picture,
                               {source.left, source.top, source.left + w, source.bottom});
    }
  }
}

void CSkinScrollBar::Paint(HDC dc) {
  RECT client{};
  GetClientRect(hwnd(), &client);
  // The panel colour shows wherever no part is drawn, and everywhere when no picture is set.
  const framework::GdiBrush fill(CreateSolidBrush(kPanelColour));
  FillRect(dc, &client, fill.get());
  if (picture_ == nullptr) {
    return;
  }
  framework::MemoryDC picture(dc);
  framework::SelectObjectGuard select(picture, picture_);
  const bool vertical = Vertical();
  // Vertical bars use columns 0 to 3 and horizontal bars columns 4 to 7; column 8 is not drawn
  // here.
  const int base = vertical ? 0 : 4;  // the columns of this bar's direction
  const ScrollLayout layout = Layout(true);
  const bool enabled = IsWindowEnabled(hwnd()) != FALSE;
  const auto span = [&](ScrollPart part) {
    int begin = 0;
    int end = 0;
    layout.PartSpan(part, begin, end);
    return vertical ? RECT{0, begin, client.right, end} : RECT{begin, 0, end, client.bottom};
  };
  const auto row = [&](ScrollPart part) {
    // Row choice: disabled parts use 0, the pressed part uses 2 unless the cursor has left it, and
    // the dragged thumb uses 2. Hover row 1 applies only when nothing is pressed or dragged.
    if (!enabled) return 0;
    if (part == pressed_) return outsidePressed_ ? 0 : 2;
    if (part == ScrollPart::Thumb && dragging_) return 2;
    return part == hovered_ && pressed_ == ScrollPart::None && !dragging_ ? 1 : 0;
  };

  for (const ScrollPart track : {ScrollPart::TrackBefore, ScrollPart::TrackAfter}) {
    const RECT to = span(track);
    if (to.right > to.left && to.bottom > to.top) {
      // The track always uses row 0 of its column, whatever the hover or press state.
      const RECT cell{(base + 3) * cellWidth_, 0, (base + 4) * cellWidth_, cellHeight_};
      if (vertical) {
        framework::TileCopy(dc, to, picture, cell);
      } else {
        // Horizontal: the cell stands upright; stretch it across the bar's
        // thickness, then repeat it along.
        for (int x = to.left; x < to.right; x += cellWidth_) {
          framework::CopyOrStretch(
              dc, {x, to.top, std::min<int>(x + cellWidth_, to.right), to.bottom}, picture,
              {cell.left, cell.top, cell.left + std::min<int>(cellWidth_, to.right - x),
               cell.bottom});
        }
      }
    }
  }
  // Arrows are drawn only when the layout gives them room.
  if (layout.arrow > 0) {
    DrawCell(dc, picture, base + 0, row(ScrollPart::FirstArrow), span(ScrollPart::FirstArrow));
    DrawCell(dc, picture, base + 1, row(ScrollPart::SecondArrow), span(ScrollPart::SecondArrow));
  }
  // A disabled bar shows no thumb.
  if (layout.thumb > 0 && enabled) {
    DrawThumb(dc, picture, base + 2, row(ScrollPart::Thumb), span(ScrollPart::Thumb));
  }
}

void CSkinScrollBar::OnPaint() {
  // Painted off-screen and copied to the window in one step, so the panel fill never flickers
  // through.
  framework::PaintClientOffscreen(hwnd(), [this](HDC dc, const RECT&) { Paint(dc); });
}

}  // namespace mouse::skin
