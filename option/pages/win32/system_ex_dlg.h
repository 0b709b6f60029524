// CSystemExDlg: the system page, the Windows pointer settings kept per
// profile: double-click speed, pointer speed, wheel scroll speed (or one
// screen at a time), tilt-wheel speed and pointer acceleration. It edits the
// current profile of the working copy at once; the double-click time is
// also put into effect at once, and put back when the user leaves without
// applying (Discarded).
#pragma once

#include <windows.h>

#include "option/page_contract/win32/option_page.h"
#include "option/pages/immediate_double_click.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/click_slider.h"

namespace mouse::pages {

class CSystemExDlg final : public app::OptionPage {
 public:
  // Slider ids, as they report with 1094.
  static constexpr int kDoubleClickSliderId = 201;
  static constexpr int kPointerSpeedSliderId = 202;
  static constexpr int kScrollSpeedSliderId = 203;
  static constexpr int kTiltSpeedSliderId = 204;
  // Acceleration written when the acceleration button is checked.
  static constexpr int kAccelerationOn = 8;

  explicit CSystemExDlg(app::PageHost& host);

  void Refresh() override;
  void Applied() override;
  void Discarded() override;

  // The controls (tests, screenshots).
  skin::CBitmapBtn& AccelerationButton() { return acceleration_; }
  skin::CBitmapBtn& OneScreenButton() { return oneScreen_; }
  skin::CClickHSlider& DoubleClickSlider() { return doubleClick_; }
  skin::CClickHSlider& PointerSpeedSlider() { return pointerSpeed_; }
  skin::CClickHSlider& TiltSpeedSlider() { return tiltSpeed_; }
  skin::CClickHSlider& ScrollSpeedSlider() { return scrollSpeed_; }

 protected:
  void CreateControls(app::SkinBuild& build) override;
  void PaintOver(HDC dc) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;

 private:
  void OnSliderValue(int position, LPARAM id);

  skin::CBitmapBtn acceleration_;
  skin::CBitmapBtn oneScreen_;
  skin::CClickHSlider doubleClick_;
  skin::CClickHSlider pointerSpeed_;
  skin::CClickHSlider tiltSpeed_;
  skin::CClickHSlider scrollSpeed_;
  // The time Windows had when the page came up (or at the last apply).
  ImmediateDoubleClick doubleClickTime_;
};

}  // namespace mouse::pages
