// CDpiSettingWnd: one CPI level row of the sensitivity and speed page. It
// shows the level's name as a select button, a slider for the level's
// value (4..56) and the value in CPI; a level that is switched off is
// greyed and ignores the mouse. The row never writes the settings: it
// reports every change to its page with message 1128, and the page pushes
// the profile's values back with SetValue, Enable and SelectCurrent.
//
//   row.Create(page, itemRect, 500 + k, name, skinFolder / "scroll_arrow_down.bmp");
//   row.SetRowPictures({normal, over, down, normal}, itemRect);
//   row.SetValue(profile.CpiLevel_X[k]);
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "framework/handles.h"
#include "framework/window.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/click_slider.h"
#include "option/skin/win32/text_label.h"

namespace mouse::pages {

// A row's report to its page: lParam the row's id, wParam
// MAKEWPARAM(low word, kind).
inline constexpr UINT kDpiRowMessage = 1128;
// Kinds: the slider reported a new value (low word: the value in slider
// units); the select button was clicked (low word: whether the row was
// current before the click).
inline constexpr WORD kDpiRowValue = 2;
inline constexpr WORD kDpiRowSelect = 3;
// Row k has the id 500 + k.
inline constexpr int kDpiRowFirstId = 500;
// The row's slider reports with this id.
inline constexpr int kDpiRowSliderId = 300;

class CDpiSettingWnd : public framework::Window {
 public:
  // The row's children, in row client coordinates.
  static constexpr RECT kSelectRect{0, 5, 115, 25};
  static constexpr RECT kSliderRect{110, 5, 378, 25};
  static constexpr RECT kLabelRect{401, 13, 468, 31};

  // A visible child of `page` at `rect` with control id `id` (500 + level),
  // reporting to `page`. `name` is the select button's caption, `thumb` the
  // slider's thumb picture. False when the window could not be made.
  bool Create(HWND page, const RECT& rect, int id, std::wstring name,
              const std::filesystem::path& thumb);

  // The row shows its part at `rect` of the page's pictures, and so do
  // the select button and the slider; the select button is unchecked.
  // Nothing is copied but the slider's background; a picture the row has
  // not shown yet is read when it first does.
  void SetRowPictures(const skin::SkinPictures& pictures, const RECT& rect);

  // The select button's caption (the level's name in another language).
  void SetName(std::wstring name);
  // The level's value: the thumb (kept on the slider) and the CPI text.
  void SetValue(int value);
  // Switches the select button, the slider and the label on or off
  // together; a switched-off row is drawn greyed and ignores the mouse.
  void Enable(bool enabled);
  // Shows the row as the current level (its down picture, the name
  // checked) or not.
  void SelectCurrent(bool current);

  int Id() const { return id_; }
  int Value() const { return value_; }
  bool Enabled() const { return enabled_; }
  bool Current() const { return current_; }
  skin::CBitmapBtn& SelectButton() { return select_; }
  skin::CClickHSlider& Slider() { return slider_; }
  skin::CTextLabel& Label() { return label_; }

 protected:
  bool OnCreate(const CREATESTRUCTW& create) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  void OnPaint() override;
  void OnDestroy() override;

 private:
  void OnSliderValue(int value);
  void Report(WORD kind, WORD low) const;

  int id_ = 0;
  HWND page_ = nullptr;
  std::wstring name_;
  std::filesystem::path thumb_;
  skin::SkinPictures pictures_;
  POINT origin_{0, 0};  // of the row in the pictures
  int value_ = 8;
  bool enabled_ = true;
  bool current_ = false;
  skin::CBitmapBtn select_;
  skin::CClickHSlider slider_;
  skin::CTextLabel label_;
};

}  // namespace mouse::pages
