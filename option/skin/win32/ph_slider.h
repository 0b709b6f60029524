// The thumb of the skinned slider: a small picture (its key colour, the
// colour of its top-left pixel, cut away) that the user drags along its
// track. It reports values to its parent (the slider) with message 1094.
#pragma once

#include <windows.h>

#include <filesystem>

#include "framework/handles.h"
#include "framework/window.h"
#include "option/skin/slider_math.h"

namespace mouse::skin {

class CPHSlider : public framework::Window {
 public:
  int Minimum = 0;
  int Maximum = 10;
  int Draggable = 1;  // 0: presses are ignored
  int Value = 0;      // the last value set or reported
  int Rounding = 0;   // 1: the release value is rounded and the thumb snapped to it

  // Loads the picture (a bitmap file) and creates the thumb in `parent`
  // with the picture's size at the track's left end; `track` gives the
  // range of its left and right edges and its top. False (nothing created)
  // without a picture.
  bool Create(const std::filesystem::path& picture, HWND parent, UINT id, const RECT& track);
  // The same with the picture read already (the slider reads it once).
  bool Create(framework::GdiBitmap picture, HWND parent, UINT id, const RECT& track);

  // Clamps (a negative value counts as above the maximum), stores and moves
  // the thumb; no message is sent.
  void SetPos(int value);

  int Width() const { return size_.cx; }
  int Height() const { return size_.cy; }
  const RECT& Track() const { return track_; }
  bool Dragging() const { return dragging_; }

 protected:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;

 private:
  SliderRange Range() const { return {Minimum, Maximum, Rounding != 0}; }
  ThumbTrack Geometry() const { return {track_.left, track_.right, size_.cx}; }
  RECT RectInParent() const;
  void MoveTo(int left);
  void Report(int value);
  void EndDrag();

  framework::GdiBitmap picture_;
  SIZE size_{0, 0};
  RECT track_{0, 0, 0, 0};
  UINT id_ = 0;
  bool dragging_ = false;
  POINT dragStart_{0, 0};
};

}  // namespace mouse::skin
