// CSensExDlg: the sensitivity and speed page. It edits the current profile
// of the working copy at once on every user action: the X and Y
// sensitivities (optionally locked together), the values of the four CPI
// levels and which of them is active, the polling rate and the rapid-fire
// (OTG) speed. Levels switched off in the profile are shown greyed.
#pragma once

#include <windows.h>

#include <array>

#include "option/page_contract/win32/option_page.h"
#include "option/pages/win32/dpi_setting_wnd.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/click_slider.h"

namespace mouse::pages {

class CSensExDlg final : public app::OptionPage {
 public:
  static constexpr int kRowCount = 4;
  static constexpr int kPollingRateCount = 4;
  // Slider ids, as they report with 1094.
  static constexpr int kXSliderId = 201;
  static constexpr int kYSliderId = 202;
  static constexpr int kOtgSliderId = 301;

  explicit CSensExDlg(app::PageHost& host);

  // Shows the current profile again.
  void Refresh() override;

  // The controls (tests, screenshots).
  skin::CBitmapBtn& LockButton() { return lock_; }
  skin::CClickHSlider& XSlider() { return x_; }
  skin::CClickHSlider& YSlider() { return y_; }
  skin::CClickHSlider& OtgSlider() { return otg_; }
  CDpiSettingWnd& Row(int k) { return rows_[static_cast<std::size_t>(k)]; }
  skin::CBitmapBtn& PollingButton(int i) { return polling_[static_cast<std::size_t>(i)]; }

 protected:
  void CreateControls(app::SkinBuild& build) override;
  // The names of the CPI level rows.
  void LoadTexts() override;
  void PaintOver(HDC dc) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;

 private:
  void OnSliderValue(int position, LPARAM id);
  void OnRowReport(WPARAM wParam, LPARAM rowId);
  void OnLock();
  void OnPollingRate(int index);
  void SelectRow(int current);
  void CheckPollingRate(int current);

  skin::CBitmapBtn lock_;
  skin::CClickHSlider x_;
  skin::CClickHSlider y_;
  std::array<CDpiSettingWnd, kRowCount> rows_;
  std::array<skin::CBitmapBtn, kPollingRateCount> polling_;
  skin::CClickHSlider otg_;
};

}  // namespace mouse::pages
