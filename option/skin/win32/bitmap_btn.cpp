/*
 * Implements an owner-drawn push or toggle button painted from parts of the skin's state pictures,
 * with an optional caption and a tooltip that is made on demand. images_ holds four ImageParts,
 * each a picture and an origin within it. SetStateParts, SetStateImages and SetImage fill images_,
 * and Draw picks one through ChooseButtonImage from the toggle, check, hover, pressed and disabled
 * state. The parent reflects WM_DRAWITEM to OnReflectedMessage. OnMessage tracks hover, presses
 * and the toggle click, and PreTranslateMessage defers making the tooltip to a timer.
 */
#include "option/skin/win32/bitmap_btn.h"

#include <windowsx.h>

#include "framework/blit.h"
#include "framework/dc.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/startup_trace.h"

namespace mouse::skin {

namespace {

RECT ToRect(const SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }
SkinRect ToSkinRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

bool CBitmapBtn::Create(HWND parent, const RECT& rect, UINT id, DWORD style) {
  // Created owner-drawn and without a tab stop: nothing to change after.
  return Window::Create(framework::ChildWindowParams(
      L"BUTTON", ((style | WS_CHILD) & ~(WS_TABSTOP | BS_TYPEMASK)) | BS_OWNERDRAW, rect, parent,
      id));
}

bool CBitmapBtn::AttachButton(HWND button) {
  if (!Attach(button)) {
    return false;
  }
  MakeOwnerDrawn();
  return true;
}

void CBitmapBtn::MakeOwnerDrawn() {
  const LONG style = GetWindowLongW(hwnd(), GWL_STYLE);
  // BM_SETSTYLE replaces the attached button's type with BS_OWNERDRAW, and TRUE has it redrawn.
  Send(BM_SETSTYLE, (style & 0xFFF0) | BS_OWNERDRAW, TRUE);
  // The style is read again because BM_SETSTYLE has just changed it.
  SetWindowLongW(hwnd(), GWL_STYLE, GetWindowLongW(hwnd(), GWL_STYLE) & ~WS_TABSTOP);
}

void CBitmapBtn::SetStateParts(const SkinPictures& pictures, const RECT& rect) {
  const LazyPictureRef sources[4] = {pictures.normal, pictures.over, pictures.down,
                                     pictures.disabled};
  // Slots 0..3 take normal, over, down and disabled. Each picture is used at the rect's corner, so
  // the button shows the part of the page-sized picture it covers. A null source keeps the slot's
  // previous image.
  for (int i = 0; i < 4; ++i) {
    if (sources[i] != nullptr) {
      images_[i] = {sources[i], {rect.left, rect.top}};
    }
  }
  ImagesChanged();
}

void CBitmapBtn::SetStateImages(HBITMAP normal, HBITMAP over, HBITMAP down, HBITMAP disabled,
                                const RECT& rect) {
  const HBITMAP sources[4] = {normal, over, down, disabled};
  for (int i = 0; i < 4; ++i) {
    if (sources[i] == nullptr) {
      continue;
    }
    // States that show one picture share one copy.
    int same = 0;
    while (same < i && sources[same] != sources[i]) ++same;
    images_[i] = same < i
                     ? images_[same]
                     : ImagePart{PictureOfBitmap(framework::CopyBitmapPart(sources[i], rect)), {}};
  }
  ImagesChanged();
}

void CBitmapBtn::ImagesChanged() {
  // Without a window the images are only stored, and Draw uses them at the first paint.
  if (hwnd() != nullptr) {
    const LONG style = GetWindowLongW(hwnd(), GWL_STYLE);
    if ((style & (WS_BORDER | WS_TABSTOP)) != 0) {
      SetWindowLongW(hwnd(), GWL_STYLE, style & ~(WS_BORDER | WS_TABSTOP));
    }
    Repaint();
  }
}

void CBitmapBtn::SetImage(ButtonImage which, framework::GdiBitmap image) {
  // The whole bitmap becomes the image, drawn from its top-left corner.
  images_[static_cast<int>(which)] = {PictureOfBitmap(std::move(image)), {}};
  Repaint();
}

framework::GdiBitmap CBitmapBtn::ImageCopy(ButtonImage which) const {
  const ImagePart& part = images_[static_cast<int>(which)];
  RECT client{};
  // The copy is client-sized and starts at the part's origin; no picture, or no client rectangle,
  // gives an empty bitmap.
  if (part.picture == nullptr || !GetClientRect(hwnd(), &client)) {
    return framework::GdiBitmap();
  }
  return framework::CopyBitmapPart(
      part.picture->Bitmap(),
      {part.origin.x, part.origin.y, part.origin.x + client.right, part.origin.y + client.bottom});
}

void CBitmapBtn::SetCheck(int value) {
  // Only a real change repaints.
  if (value != Checked) {
    Checked = value;
    Repaint();
  }
}

void CBitmapBtn::Repaint() {
  // Invalidated without erasing, and only while the button is visible.
  if (hwnd() != nullptr && IsWindowVisible(hwnd())) {
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

void CBitmapBtn::SetTooltipText(const wchar_t* text, bool activate) {
  // The text is kept either way: an existing tooltip takes it now, and otherwise MakeTooltip uses
  // it when it runs.
  if (text == nullptr || hwnd() == nullptr) {
    return;
  }
  tooltipText_ = text;
  tooltipActive_ = activate;
  tooltipWanted_ = true;
  if (tooltip_.created()) {
    tooltip_.SetToolText(hwnd(), 1, tooltipText_.c_str());
    tooltip_.Activate(tooltipActive_);
  }
}

void CBitmapBtn::MakeTooltip() {
  if (!tooltip_.Create(hwnd())) {
    tooltipWanted_ = false;  // no second try on every move
    return;
  }
  RECT client{};
  GetClientRect(hwnd(), &client);
  // Tool 1 covers the whole client area; WM_SIZE keeps its rectangle matching.
  tooltip_.AddTool(hwnd(), 1, client, tooltipText_.c_str());
  tooltip_.Activate(tooltipActive_);
}

void CBitmapBtn::EnableTooltip(bool on) {
  // Nothing to do before the tooltip exists or when it is already in the requested state.
  if (!tooltip_.created() || on == tooltip_.active()) {
    return;
  }
  // A tooltip shows no empty text: a show its timer brings meanwhile
  // stays away.
  if (!on) {
    // The current text is saved so that enabling again restores it exactly.
    suspendedTip_ = tooltip_.ToolText(hwnd(), 1);
    tooltip_.SetToolText(hwnd(), 1, L"");
  } else {
    tooltip_.SetToolText(hwnd(), 1, suspendedTip_.c_str());
  }
  tooltip_.Activate(on);
}

bool CBitmapBtn::PreTranslateMessage(MSG& message) {
  // Only a button with a tooltip hands it its mouse messages. The tooltip
  // is made once the input waiting has been handled (a timer comes after
  // it): its window, and the first one the library it comes from, would
  // hold up a click on the button the mouse has just come to.
  if (message.hwnd == hwnd() && tooltipWanted_ && message.message >= WM_MOUSEFIRST &&
      message.message <= WM_MOUSELAST) {
    // An existing tooltip gets the message relayed. Otherwise a single timer is scheduled, and
    // tooltipPending_ stops every further move from scheduling another.
    if (tooltip_.created()) {
      tooltip_.RelayEvent(message);
    } else if (!tooltipPending_) {
      tooltipPending_ = RunAfter(kTooltipTimer, 0, [this] {
        tooltipPending_ = false;
        MakeTooltip();
        // The new tooltip missed the moves so far, so it is given the cursor's current place.
        RelayCursor();
      });
    }
  }
  // Always false, so the message is still dispatched as usual.
  return false;
}

void CBitmapBtn::RelayCursor() {
  POINT cursor{};
  // Nothing is relayed unless the tooltip exists and the cursor is still over this button.
  if (!tooltip_.created() || !GetCursorPos(&cursor) || WindowFromPoint(cursor) != hwnd()) {
    return;
  }
  ScreenToClient(hwnd(), &cursor);
  MSG move{};
  move.hwnd = hwnd();
  move.message = WM_MOUSEMOVE;
  move.lParam = MAKELPARAM(static_cast<WORD>(cursor.x), static_cast<WORD>(cursor.y));
  move.time = GetMessageTime();
  GetCursorPos(&move.pt);
  tooltip_.RelayEvent(move);
}

HWND CBitmapBtn::OwnerWindow() const {
  const HWND owner = GetWindow(hwnd(), GW_OWNER);
  // A button without an owner falls back to its parent.
  return owner != nullptr ? owner : GetParent(hwnd());
}

bool CBitmapBtn::OnReflectedMessage(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message != WM_DRAWITEM) {
    return false;
  }
  // WM_DRAWITEM's lParam points to the DRAWITEMSTRUCT; TRUE tells the sender the item was drawn.
  Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  result = TRUE;
  return true;
}

void CBitmapBtn::Draw(const DRAWITEMSTRUCT& item) {
  const startup_trace::Phase phase(StartupPhase::kPaint);
  const ButtonState state{.toggleMode = ToggleMode != 0,
                          .checked = Checked != 0,
                          .hover = Hover != 0,
                          .selected = (item.itemState & ODS_SELECTED) != 0,
                          .disabled = (item.itemState & ODS_DISABLED) != 0};
  const ImagePart& part = images_[static_cast<int>(ChooseButtonImage(state))];
  // The part holds its picture lazily; Get may still give no picture, which the else branch below
  // paints over.
  const SharedPicture picture = part.picture ? part.picture->Get() : nullptr;
  RECT client{};
  GetClientRect(hwnd(), &client);
  const int width = client.right;
  const int height = client.bottom;
  const auto drawImage = [&](HDC dc) {
    if (picture != nullptr) {
      framework::MemoryDC source(dc);
      framework::SelectObjectGuard select(source, picture->bitmap.get());
      // Example: origin x 90 and width 20 on a picture 100 wide reach past its edge, so the button
      // is blackened before the copy.
      if (part.origin.x < 0 || part.origin.y < 0 || part.origin.x + width > picture->size.cx ||
          part.origin.y + height > picture->size.cy) {
        // Beyond the picture's edges a button shows black.
        PatBlt(dc, 0, 0, width, height, BLACKNESS);
      }
      BitBlt(dc, 0, 0, width, height, source, part.origin.x, part.origin.y, SRCCOPY);
    } else {
      // No image yet: the interface's background rather than whatever the
      // screen held.
      const framework::GdiBrush background(CreateSolidBrush(kPanelColour));
      FillRect(dc, &client, background.get());
    }
  };
  if (Text.empty()) {
    // One copy of the image is one step already.
    drawImage(item.hDC);
    startup_trace::PaintEnded(hwnd());
    return;
  }

  // With a caption, the image and the text are composed off-screen and copied once, so the text is
  // never seen drawn separately over the image. An invalid buffer draws nothing.
  framework::OffscreenBuffer buffer(item.hDC, width, height);
  if (!buffer.valid()) {
    return;
  }
  const HDC dc = buffer.dc();
  drawImage(dc);
  {
    // A font only for a caption.
    framework::SelectObjectGuard selectFont(
        dc,
        UiFont(UiFontParams{.height = FontHeight, .width = FontWidth, .face = FontFace.c_str()}));
    SetBkMode(dc, TRANSPARENT);
    // One of the four colours is chosen by the same state that chose the image.
    SetTextColor(
        dc, ChooseTextColour({TextColor, HoverTextColor, DisabledTextColor, DownTextColor}, state));
    const CaptionLayout layout =
        LayoutCaption(ToSkinRect(client), UseTextRect != 0, ToSkinRect(TextRect), TextAlign);
    RECT textRect = ToRect(layout.rect);
    DrawTextW(dc, Text.c_str(), static_cast<int>(Text.size()), &textRect, layout.flags);
  }
  buffer.CopyTo(item.hDC);
  startup_trace::PaintEnded(hwnd());
}

void CBitmapBtn::OnMouseMove(WPARAM keys, LPARAM point) {
  if ((keys & MK_LBUTTON) != 0 && Hover == 0) {
    return;  // a press that began elsewhere passes over the button
  }
  // Screen coordinates serve both WindowFromPoint and the move posted to the parent.
  POINT screen{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  ClientToScreen(hwnd(), &screen);
  // The first move sets hover and repaints; a later one ends hover once another window is under
  // the cursor.
  if (Hover == 0) {
    Hover = 1;
    InvalidateRect(hwnd(), nullptr, FALSE);
  } else if (WindowFromPoint(screen) != hwnd()) {
    // The window under the cursor decides (also on monitors left of the
    // primary one, where screen coordinates are negative).
    EndHover();
  }
  if (Hover != 0 && !leaveTracking_) {
    // Leave tracking is requested once per hover; WM_MOUSELEAVE clears leaveTracking_ so the next
    // hover asks again.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
    leaveTracking_ = TrackMouseEvent(&track) != FALSE;
  }
  // The parent receives the move in screen coordinates, not in its own client coordinates.
  PostMessageW(GetParent(hwnd()), WM_MOUSEMOVE, keys,
               MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

void CBitmapBtn::EndHover() {
  if (Hover != 0) {
    Hover = 0;
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

void CBitmapBtn::OnToggleRelease(LPARAM point) {
  RECT client{};
  GetClientRect(hwnd(), &client);
  const POINT at{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
  // Only a press that began on this button and a release inside its client area count as a click.
  const bool click = pressed_ && PtInRect(&client, at);
  pressed_ = false;
  // The system button took the capture and shows itself pushed: both end
  // here, before the page hears of the click (it may open a dialog).
  if (GetCapture() == hwnd()) {
    ReleaseCapture();
  }
  Send(BM_SETSTATE, FALSE);
  if (click) {
    // Any nonzero Checked counts as checked and becomes 0; 0 becomes 1.
    Checked = Checked != 0 ? 0 : 1;
    InvalidateRect(hwnd(), nullptr, FALSE);
    // The notification is sent rather than posted, so the page handles the click before this
    // returns.
    SendMessageW(GetParent(hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd()), BN_CLICKED),
                 reinterpret_cast<LPARAM>(hwnd()));
  }
}

LRESULT CBitmapBtn::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      // The default handling runs first, then hover and the forwarded move.
      const LRESULT result = Default();
      OnMouseMove(wParam, lParam);
      return result;
    }
    case WM_MOUSELEAVE:
      leaveTracking_ = false;
      EndHover();
      return Default();
    case WM_CAPTURECHANGED:
      // Losing the capture ends any press in progress.
      pressed_ = false;
      InvalidateRect(hwnd(), nullptr, FALSE);
      return Default();
    case WM_KILLFOCUS: {
      const LRESULT result = Default();
      EndHover();
      return result;
    }
    case WM_LBUTTONDBLCLK:
      // A quick second click is a click like the first.
      message = WM_LBUTTONDOWN;
      [[fallthrough]];
    case WM_LBUTTONDOWN: {
      // The button's top-level window is made active before the press is handled.
      const HWND owner = GetAncestor(OwnerWindow(), GA_ROOT);
      if (owner != nullptr && GetActiveWindow() != owner) {
        SetActiveWindow(owner);
      }
      pressed_ = true;
      // DefaultProc gets the possibly rewritten message, so a double click is handled as a press.
      return DefaultProc(message, wParam, lParam);
    }
    case WM_LBUTTONUP:
      if (ToggleMode != 0) {
        OnToggleRelease(lParam);
        // In toggle mode the default release is skipped, and OnToggleRelease sends the click
        // itself.
        return 0;
      }
      pressed_ = false;
      return Default();
    case WM_ERASEBKGND:
      return 0;  // the drawing covers everything
    case WM_SIZE:
      if (tooltip_.created()) {
        RECT client{};
        GetClientRect(hwnd(), &client);
        // The tool's rectangle follows the client area's new size.
        tooltip_.SetToolRect(hwnd(), 1, client);
      }
      return Default();
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

}  // namespace mouse::skin
