/*
 * Builds the sensitivity and speed page from the skin and keeps it in step with the host's current
 * profile in both directions. CreateControls creates the skinned controls; Refresh copies profile
 * values into them; and OnMessage and OnCommand route slider, row and button reports to handlers
 * that write the profile at once. The lock button couples the X and Y sliders through the
 * profile's XYSynchronous flag, and both Refresh and the handlers read that flag. Every handler
 * returns without effect while the host has no current profile.
 */
#include "option/pages/win32/sens_ex_dlg.h"

#include <algorithm>
#include <string>

#include "option/pages/cpi_text.h"
#include "option/pages/sensitivity_positions.h"
#include "option/pages/win32/painted_text.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/ui_font.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::pages {

namespace {

// Range of the OTG slider. OnSliderValue also clamps reported positions to it before storing them
// in the profile.
constexpr int kOtgMin = 2;
constexpr int kOtgMax = 255;
// A row's name is text 906 + its id (1406..1409).
constexpr int kRowNameTextBase = 906;

// Captions drawn over the page background by PaintOver: text id, x and y in client pixels, and
// colour.
constexpr PaintedText kTexts[] = {
    {kTextSensitivityHeading, 4, 21, kHeadingGrey},  {kTextSensitivityX, 95, 10, kHeadingGrey},
    {kTextSensitivityY, 95, 38, kHeadingGrey},       {kTextSensitivityLink, 455, 24, kTextWhite},
    {kTextPollingRateHeading, 4, 225, kHeadingGrey}, {kTextPollingRate0, 127, 224, kTextWhite},
    {kTextPollingRate1, 204, 224, kTextWhite},       {kTextPollingRate2, 281, 224, kTextWhite},
    {kTextPollingRate3, 358, 224, kTextWhite},       {kTextOtgSpeedHeading, 4, 259, kHeadingGrey},
    {kTextOtgSpeedLow, 110, 278, kHeadingGrey},      {kTextOtgSpeedMiddle, 230, 278, kHeadingGrey},
    {kTextOtgSpeedHigh, 350, 278, kHeadingGrey},
};

// Copies a skin rectangle field by field into a Win32 RECT so it can be passed to window creation.
RECT ToRect(const skin::SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

CSensExDlg::CSensExDlg(app::PageHost& host)
    : OptionPage(host, app::SkinSet::Screen(u"skin_speed_page.ini"), app::PageDrag::None) {}

// Skin item numbers are fixed: 2 lock, 3 and 4 X and Y sliders, 5..8 the CPI rows, 10..13 the
// polling buttons and 14 the OTG slider. The sliders start at their minimum until Refresh loads a
// profile.
void CSensExDlg::CreateControls(app::SkinBuild& build) {
  ShowTip(lock_, build.AddButton(lock_, 2));
  MakeToggle(lock_);

  // Items 3 and 4 take different thumb pictures.
  build.AddSlider(x_, 3, u"scroll_arrow_down.bmp", kXSliderId);
  build.AddSlider(y_, 4, u"scroll_arrow_up.bmp", kYSliderId);
  for (skin::CClickHSlider* slider : {&x_, &y_}) {
    slider->SetRange(kSensitivityPositionMin, kSensitivityPositionMax, true);
    slider->SetPos(kSensitivityPositionMin);
  }

  const skin::SkinPictures& pictures = build.Pictures();
  // Every row's thumb comes from the skin folder, whichever row it is.
  const std::filesystem::path thumb = SkinFolder() / L"scroll_arrow_down.bmp";
  for (int k = 0; k < kRowCount; ++k) {
    const RECT rect = ToRect(build.Item(5 + k).rect);
    const int id = kDpiRowFirstId + k;
    CDpiSettingWnd& row = rows_[static_cast<std::size_t>(k)];
    // Pictures are set only for a row whose window was created. A failed row stays in rows_ but is
    // never shown.
    if (row.Create(hwnd(), rect, id, TextOf(kRowNameTextBase + id), thumb)) {
      // The disabled picture of a row is its normal one.
      row.SetRowPictures({pictures.normal, pictures.over, pictures.down, pictures.normal}, rect);
    }
  }

  for (int i = 0; i < kPollingRateCount; ++i) {
    skin::CBitmapBtn& button = polling_[static_cast<std::size_t>(i)];
    const skin::SkinItem item = build.AddButton(button, 10 + i);
    button.SetCheck(0);
    ShowTip(button, item);
  }

  build.AddSlider(otg_, 14, u"scroll_arrow_down.bmp", kOtgSliderId);
  otg_.SetRange(kOtgMin, kOtgMax, false);
  otg_.SetPos(kOtgMin);
}

// Row names are fetched again by each row's id, so a language change renames all four rows without
// rebuilding them.
void CSensExDlg::LoadTexts() {
  for (CDpiSettingWnd& row : rows_) {
    row.SetName(TextOf(kRowNameTextBase + row.Id()));
  }
}

// Controls are written in a fixed order: lock, sliders, rows, then the selection and polling
// checks. Without a profile, everything keeps its last state.
void CSensExDlg::Refresh() {
  const ProfileRecord* profile = Host().CurrentProfile();
  if (profile == nullptr) {
    return;
  }
  lock_.SetCheck(profile->XYSynchronous == 1 ? 1 : 0);  // as the sliders follow it
  x_.SetPos(SensitivityPosition(profile->Sensitivity_X));
  y_.SetPos(SensitivityPosition(profile->Sensitivity_Y));
  for (int k = 0; k < kRowCount; ++k) {
    CDpiSettingWnd& row = rows_[static_cast<std::size_t>(k)];
    row.SetValue(profile->CpiLevel_X[k]);
    // A level with a zero dpiStepFlag keeps its value but is shown disabled.
    row.Enable(profile->dpiStepFlag[k] != 0);
  }
  // A stored level or rate outside 0..3 (an edited file) selects none.
  SelectRow(profile->CpiStep);
  CheckPollingRate(profile->PollingRate);
  otg_.SetPos(profile->OTGSpeed);
}

// Exactly the row whose index equals current is marked. Any other value, such as 4 or -1, clears
// every row.
void CSensExDlg::SelectRow(int current) {
  for (int k = 0; k < kRowCount; ++k) {
    rows_[static_cast<std::size_t>(k)].SelectCurrent(k == current);
  }
}

// Checks at most one polling button, in the manner of a radio group. Out-of-range values leave all
// of them unchecked.
void CSensExDlg::CheckPollingRate(int current) {
  for (int i = 0; i < kPollingRateCount; ++i) {
    polling_[static_cast<std::size_t>(i)].SetCheck(i == current ? 1 : 0);
  }
}

// position is the slider's reported thumb position. id tells which slider sent it, and an unknown
// id is ignored.
void CSensExDlg::OnSliderValue(int position, LPARAM id) {
  ProfileRecord* profile = Host().CurrentProfile();
  if (profile == nullptr) {
    return;
  }
  // The lock state is read from the profile rather than from the button, so it matches what
  // Refresh and OnLock stored.
  const bool locked = profile->XYSynchronous == 1;
  switch (id) {
    case kXSliderId:
      profile->Sensitivity_X = SensitivityForPosition(position);
      if (locked) {
        profile->Sensitivity_Y = profile->Sensitivity_X;
        // While locked, the other slider is moved to the same position so both thumbs show the
        // shared value.
        y_.SetPos(position);
      }
      break;
    case kYSliderId:
      profile->Sensitivity_Y = SensitivityForPosition(position);
      if (locked) {
        profile->Sensitivity_X = profile->Sensitivity_Y;
        x_.SetPos(position);
      }
      break;
    case kOtgSliderId:
      profile->OTGSpeed = std::clamp(position, kOtgMin, kOtgMax);
      break;
    default:
      break;
  }
}

// wParam carries the report kind in its high word and, for value reports, the new CPI value in its
// low word. rowId is the row's window id.
void CSensExDlg::OnRowReport(WPARAM wParam, LPARAM rowId) {
  // Level 4 exists in the profile without a row of its own.
  const LPARAM level = rowId - kDpiRowFirstId;
  ProfileRecord* profile = Host().CurrentProfile();
  // The check is against kCpiLevelCount, not kRowCount. An id past the fourth row can still select
  // level 4, after which SelectRow marks no row.
  if (level < 0 || level >= kCpiLevelCount || profile == nullptr) {
    return;
  }
  switch (HIWORD(wParam)) {
    case kDpiRowValue:
      profile->CpiLevel_X[level] = LOWORD(wParam);
      break;
    case kDpiRowSelect:
      profile->CpiStep = static_cast<int>(level);
      // Redrawing the selection through SelectRow clears the row that was selected before.
      SelectRow(profile->CpiStep);
      break;
    default:
      break;
  }
}

// Turning the lock on copies X into Y, never the other way. Turning it off changes no sensitivity.
void CSensExDlg::OnLock() {
  ProfileRecord* profile = Host().CurrentProfile();
  if (profile == nullptr) {
    return;
  }
  profile->XYSynchronous = lock_.Checked != 0 ? 1 : 0;
  if (profile->XYSynchronous == 1 && profile->Sensitivity_X != profile->Sensitivity_Y) {
    profile->Sensitivity_Y = profile->Sensitivity_X;
    // Both sliders take the position derived from X, for example after X was 800 and Y 400, both
    // show X's position.
    const int position = SensitivityPosition(profile->Sensitivity_X);
    x_.SetPos(position);
    y_.SetPos(position);
  }
}

// index is 0..3 because OnCommand only passes the loop index of the matched button.
void CSensExDlg::OnPollingRate(int index) {
  ProfileRecord* profile = Host().CurrentProfile();
  if (profile == nullptr) {
    return;
  }
  profile->PollingRate = index;
  CheckPollingRate(index);
}

// Slider and CPI row reports are handled here and answer 0. Anything else goes to the base page.
LRESULT CSensExDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case skin::kSliderValueMessage:
      OnSliderValue(static_cast<int>(wParam), lParam);
      return 0;
    case kDpiRowMessage:
      OnRowReport(wParam, lParam);
      return 0;
    default:
      return OptionPage::OnMessage(message, wParam, lParam);
  }
}

// Only the control handle is used. The id and notification code are ignored, and a command without
// a control, such as a menu or accelerator, is not handled.
bool CSensExDlg::OnCommand(WORD, WORD, HWND control) {
  if (control == nullptr) {
    return false;
  }
  if (control == lock_.hwnd()) {
    OnLock();
  }
  // The loop compares against every polling button, so a handle matching none of them, or matching
  // lock_, changes nothing further.
  for (int i = 0; i < kPollingRateCount; ++i) {
    if (control == polling_[static_cast<std::size_t>(i)].hwnd()) {
      OnPollingRate(i);
    }
  }
  return false;  // default handling follows
}

// Text ids are resolved at each paint, so captions follow the current language.
void CSensExDlg::PaintOver(HDC dc) {
  PaintTexts(dc, kTexts, [this](int id) { return TextOf(id); });
}

}  // namespace mouse::pages
