// The image button of the whole interface: an owner-drawn push button that
// shows its part of one of its page's four state pictures (normal,
// mouse-over, pressed or checked, disabled), optionally with a caption, and
// can act as a check box (toggle mode) and carry a tooltip.
//
// Pages set the public fields right after creation and react to the
// button's WM_COMMAND (BN_CLICKED, the button's id, its window handle:
// most buttons have id 0, so pages tell them apart by handle). The page
// must be a framework window: it hands the button its drawing requests.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "framework/handles.h"
#include "framework/tooltip.h"
#include "framework/window.h"
#include "option/skin/button_look.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/lazy_picture.h"
#include "option/skin/win32/ui_font.h"

namespace mouse::skin {

class CBitmapBtn : public framework::Window {
 public:
  CBitmapBtn() = default;

  int FontHeight = 18;
  int FontWidth = 7;
  COLORREF TextColor = kCaptionWhite;
  int Checked = 0;
  int ToggleMode = 0;
  int UseTextRect = 0;
  RECT TextRect{0, 0, 0, 0};
  int Hover = 0;
  COLORREF HoverTextColor = kCaptionWhite;
  COLORREF DisabledTextColor = kCaptionWhite;
  COLORREF DownTextColor = kCaptionWhite;
  std::wstring FontFace = kUiFontFace;
  std::wstring Text;  // set without repainting
  int TextAlign = 0;  // 0 centre, 1 left, 2 right, other: see LayoutCaption

  // A visible child of `parent` at `rect`; owner drawing is forced and the
  // tab stop removed.
  bool Create(HWND parent, const RECT& rect, UINT id = 0, DWORD style = WS_CHILD | WS_VISIBLE);
  // Takes over an existing push button (a dialog template's), owner-drawn.
  bool AttachButton(HWND button);

  // Shows in each state the part at `rect` of the page's picture of that
  // state: nothing is copied, and a picture not read yet is read when the
  // button first shows that state (a missing picture leaves its image as
  // it was). Removes the border and tab-stop styles.
  void SetStateParts(const SkinPictures& pictures, const RECT& rect);
  // The same with copies of the parts, for bitmaps the caller made and
  // does not keep.
  void SetStateImages(HBITMAP normal, HBITMAP over, HBITMAP down, HBITMAP disabled,
                      const RECT& rect);
  // Gives one image directly (the button takes it over).
  void SetImage(ButtonImage which, framework::GdiBitmap image);
  // A copy of what the button shows in that state, as large as the button
  // (reads the picture when it has not been read); none without an image.
  framework::GdiBitmap ImageCopy(ButtonImage which) const;

  // Stores and repaints when the value changes.
  void SetCheck(int value);
  // Nothing for a null text; else the tooltip gets the text and is switched
  // on or off. The tooltip control is made when the mouse first comes to
  // the button (a window per button costs the start).
  void SetTooltipText(const wchar_t* text, bool activate);
  const std::wstring& TooltipText() const { return tooltipText_; }
  const framework::Tooltip& Tooltip() const { return tooltip_; }
  // Switches a tooltip that exists off (it leaves the screen, and a show
  // already timed does not come) or on again with its text: off while a
  // menu the button opened is up.
  void EnableTooltip(bool on);

  bool PreTranslateMessage(MSG& message) override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  static constexpr UINT_PTR kTooltipTimer = 1;

  void MakeOwnerDrawn();
  void ImagesChanged();
  // Repaints a button that can be seen (a hidden one paints whole when it
  // shows).
  void Repaint();
  void MakeTooltip();
  // Hands the tooltip a mouse move at the cursor when it is over the
  // button (the moves before the tooltip existed went unseen).
  void RelayCursor();
  void Draw(const DRAWITEMSTRUCT& item);
  void OnMouseMove(WPARAM keys, LPARAM point);
  void EndHover();
  void OnToggleRelease(LPARAM point);
  HWND OwnerWindow() const;

  // What a state shows: the part of a picture at `origin`, as large as the
  // button. Pictures are shared with the page and its other controls.
  struct ImagePart {
    LazyPictureRef picture;
    POINT origin{0, 0};
  };
  ImagePart images_[4];
  framework::Tooltip tooltip_;
  std::wstring tooltipText_;
  bool tooltipWanted_ = false;
  bool tooltipPending_ = false;  // made at the next timer
  bool tooltipActive_ = false;
  bool leaveTracking_ = false;
  bool pressed_ = false;       // toggle mode: a press that began on the button
  std::wstring suspendedTip_;  // the tooltip's text while it is off
};

}  // namespace mouse::skin
