// The skinned horizontal slider: a track area that jumps to a click, with
// the draggable thumb (CPHSlider) inside it. Both report the value to the
// slider's parent with message 1094 (wParam the value, lParam the id).
//
//   CClickHSlider slider;
//   slider.Create(skinFolder / "scroll_arrow_down.bmp", page, 201, rect);
//   slider.CutBackground(pageBackground);
//   slider.SetRange(1, 11, true);   // the slider and its thumb
//   slider.Thumb.SetPos(6);
#pragma once

#include <windows.h>

#include <filesystem>

#include "framework/handles.h"
#include "framework/window.h"
#include "option/skin/win32/ph_slider.h"

namespace mouse::skin {

class CClickHSlider : public framework::Window {
 public:
  int Minimum = 0;
  int Maximum = 10;
  int Rounding = 0;  // 1: click values are rounded, else truncated
  CPHSlider Thumb;

  // Reads the thumb picture's size (false, nothing created, when it cannot
  // be read), creates the track area at `rect` of `parent` and the thumb
  // inside it at the minimum.
  bool Create(const std::filesystem::path& thumbPicture, HWND parent, UINT id, const RECT& rect);

  // The part of a page picture under the slider becomes its background;
  // `parentOrigin` is where the slider's parent lies in the picture.
  void CutBackground(HBITMAP pagePicture, POINT parentOrigin = {0, 0});
  void SetBackground(framework::GdiBitmap background);

  // Minimum, maximum and rounding of the slider and of its thumb.
  void SetRange(int minimum, int maximum, bool rounding);
  // The thumb's SetPos, and a repaint.
  void SetPos(int value);
  int Id() const { return id_; }
  const RECT& Rect() const { return rect_; }

 protected:
  bool OnCreate(const CREATESTRUCTW& create) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;

 private:
  // The thumb's picture, from Create until the thumb takes it.
  framework::GdiBitmap thumbPicture_;
  framework::GdiBitmap background_;
  RECT rect_{0, 0, 0, 0};
  int id_ = 0;
  bool pressed_ = false;
};

}  // namespace mouse::skin
