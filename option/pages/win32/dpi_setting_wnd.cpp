#include "option/pages/win32/dpi_setting_wnd.h"

#include "framework/dc.h"
#include "option/pages/cpi_text.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/skin_messages.h"
#include "settings/win32/wide.h"

namespace mouse::pages {

namespace {

constexpr DWORD kVisibleChild = WS_CHILD | WS_VISIBLE;  // 0x50000000

}  // namespace

bool CDpiSettingWnd::Create(HWND page, const RECT& rect, int id, std::wstring name,
                            const std::filesystem::path& thumb) {
  id_ = id;
  page_ = page;
  name_ = std::move(name);
  thumb_ = thumb;
  // Children clipped: the row's picture never flickers over them.
  return Window::Create(framework::ChildWindowParams(framework::kPlainWindowClass,
                                                     kVisibleChild | WS_CLIPCHILDREN, rect, page,
                                                     static_cast<UINT_PTR>(id)));
}

void CDpiSettingWnd::SetName(std::wstring name) {
  name_ = std::move(name);
  select_.Text = name_;
  if (select_.hwnd() != nullptr) {
    InvalidateRect(select_.hwnd(), nullptr, FALSE);
  }
}

bool CDpiSettingWnd::OnCreate(const CREATESTRUCTW&) {
  if (select_.Create(hwnd(), kSelectRect, 0, kVisibleChild)) {
    select_.Text = name_;
    select_.TextAlign = 1;
    select_.UseTextRect = 1;
    select_.TextRect = {4, 0, 115, 20};
    select_.FontHeight = 17;
    select_.FontWidth = 6;
    select_.TextColor = skin::kHeadingGrey;
    select_.HoverTextColor = 0x746E45;
    // A switched-off level's name is dimmer than the grey of the others.
    select_.DisabledTextColor = 0x3C3C3C;
    select_.DownTextColor = skin::kAccentRed;  // no tooltip
  }
  if (slider_.Create(thumb_, hwnd(), kDpiRowSliderId, kSliderRect)) {
    slider_.SetRange(kCpiSliderMin, kCpiSliderMax, true);
    // The name button reaches 5 pixels into the track: there the track is
    // on top, so a click at the slider's left end sets the lowest value
    // rather than making the level current.
    SetWindowPos(slider_.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  label_.Create(hwnd(), kLabelRect, 0, kVisibleChild);
  return true;
}

void CDpiSettingWnd::SetRowPictures(const skin::SkinPictures& pictures, const RECT& rect) {
  pictures_ = pictures;
  origin_ = {rect.left, rect.top};
  if (hwnd() == nullptr) {
    return;
  }
  SetWindowLongW(hwnd(), GWL_STYLE, GetWindowLongW(hwnd(), GWL_STYLE) & ~(WS_BORDER | WS_TABSTOP));
  RECT select = kSelectRect;
  OffsetRect(&select, origin_.x, origin_.y);
  select_.SetStateParts(pictures_, select);
  select_.SetCheck(0);
  if (pictures_.normal != nullptr) {
    slider_.CutBackground(pictures_.normal->Bitmap(), origin_);
  }
  InvalidateRect(hwnd(), nullptr, FALSE);
}

void CDpiSettingWnd::SetValue(int value) {
  value_ = value;
  slider_.SetPos(value);
  label_.SetText(std::wstring(win32::Wide(CpiText(value))));
}

void CDpiSettingWnd::Enable(bool enabled) {
  enabled_ = enabled;
  // The thumb is a window of its own: it greys and ignores the mouse only
  // when it is switched off itself.
  for (const HWND control : {select_.hwnd(), slider_.hwnd(), slider_.Thumb.hwnd(), label_.hwnd()}) {
    if (control != nullptr) {
      EnableWindow(control, enabled ? TRUE : FALSE);
    }
  }
}

void CDpiSettingWnd::SelectCurrent(bool current) {
  current_ = current;
  select_.SetCheck(current ? 1 : 0);
  if (hwnd() != nullptr) {
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
}

void CDpiSettingWnd::Report(WORD kind, WORD low) const {
  if (page_ != nullptr) {
    PostMessageW(page_, kDpiRowMessage, MAKEWPARAM(low, kind), id_);
  }
}

void CDpiSettingWnd::OnSliderValue(int value) {
  if (value == value_) {
    return;
  }
  value_ = value;
  label_.SetText(std::wstring(win32::Wide(CpiText(value))));
  Report(kDpiRowValue, static_cast<WORD>(value));
}

LRESULT CDpiSettingWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case skin::kSliderValueMessage:
      if (lParam == kDpiRowSliderId) {
        OnSliderValue(static_cast<int>(wParam));
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers the row
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

bool CDpiSettingWnd::OnCommand(WORD, WORD code, HWND control) {
  if (control != nullptr && control == select_.hwnd() && code == BN_CLICKED) {
    // The state before the click; the page makes this row current.
    current_ = select_.Checked != 0;
    Report(kDpiRowSelect, current_ ? 1 : 0);
  }
  return false;
}

void CDpiSettingWnd::OnPaint() {
  framework::PaintDC paint(hwnd());
  RECT client{};
  GetClientRect(hwnd(), &client);
  const skin::LazyPictureRef& shown = current_ ? pictures_.down : pictures_.normal;
  const HBITMAP picture = shown != nullptr ? shown->Bitmap() : nullptr;
  if (picture == nullptr) {
    const framework::GdiBrush fill(CreateSolidBrush(skin::kPanelColour));
    FillRect(paint, &client, fill.get());
    return;
  }
  framework::MemoryDC source(paint);
  framework::SelectObjectGuard select(source, picture);
  BitBlt(paint, 0, 0, client.right, client.bottom, source, origin_.x, origin_.y, SRCCOPY);
}

void CDpiSettingWnd::OnDestroy() { pictures_ = {}; }

}  // namespace mouse::pages
