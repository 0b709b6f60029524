/*
 * Builds the system page and maps its sliders and toggles onto the pointer fields of the host's
 * current profile. Refresh fills the controls from the profile, and OnSliderValue and OnCommand
 * write changes back immediately. The double-click time is also applied to Windows while the user
 * drags. doubleClickTime_ records what the system had, so Applied can accept the new time and
 * Discarded can put the old one back. Applied or Discarded must therefore follow the slider
 * changes for the system time to end in a consistent state.
 */
#include "option/pages/win32/system_ex_dlg.h"

#include <algorithm>
#include <string>

#include "option/pages/double_click_positions.h"
#include "option/pages/pointer_speed_positions.h"
#include "option/pages/scroll_speed_positions.h"
#include "option/pages/win32/painted_text.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/ui_font.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::pages {

namespace {

// The pointer speed, scroll speed and tilt speed sliders.
constexpr int kSpeedMin = 1;
// Slider positions outside 1..8 are clamped to this range before they are stored as scroll or tilt
// speed.
constexpr int kSpeedMax = 8;

// Captions painted over the background by PaintOver at fixed client coordinates.
constexpr PaintedText kTexts[] = {
    {kTextDoubleClickSpeed, 13, 10, kHeadingGrey}, {kTextPointerSpeed, 13, 78, kHeadingGrey},
    {kTextTiltSpeed, 13, 141, kHeadingGrey},       {kTextScrollSpeed, 13, 207, kHeadingGrey},
    {kTextAcceleration, 331, 98, kTextWhite},      {kTextScrollOneScreen, 331, 228, kTextWhite},
};

// The current system double-click time in milliseconds, as an int to match the profile field.
int SystemDoubleClickTime() { return static_cast<int>(GetDoubleClickTime()); }

}  // namespace

// doubleClickTime_ starts from the time Windows has when the page is built, which is the value
// Discarded can restore.
CSystemExDlg::CSystemExDlg(app::PageHost& host)
    : OptionPage(host, app::SkinSet::Screen(u"skin_system_page.ini"), app::PageDrag::None),
      doubleClickTime_(SystemDoubleClickTime()) {}

void CSystemExDlg::CreateControls(app::SkinBuild& build) {
  ShowTip(acceleration_, build.AddButton(acceleration_, 2));
  ShowTip(oneScreen_, build.AddButton(oneScreen_, 4));
  MakeToggle(acceleration_);
  MakeToggle(oneScreen_);

  build.AddSlider(doubleClick_, 5, u"scroll_arrow_down.bmp", kDoubleClickSliderId);
  doubleClick_.SetRange(kDoubleClickPositionMin, kDoubleClickPositionMax, false);
  build.AddSlider(pointerSpeed_, 6, u"scroll_arrow_down.bmp", kPointerSpeedSliderId);
  build.AddSlider(tiltSpeed_, 7, u"scroll_arrow_down.bmp", kTiltSpeedSliderId);
  build.AddSlider(scrollSpeed_, 8, u"scroll_arrow_down.bmp", kScrollSpeedSliderId);
  for (skin::CClickHSlider* slider : {&pointerSpeed_, &tiltSpeed_, &scrollSpeed_}) {
    slider->SetRange(kSpeedMin, kSpeedMax, true);
    slider->SetPos(kSpeedMin);
  }
}

void CSystemExDlg::Refresh() {
  const ProfileRecord* profile = Host().CurrentProfile();
  if (profile == nullptr) {
    return;
  }
  doubleClick_.SetPos(DoubleClickPosition(profile->DbleClickSpeed));
  pointerSpeed_.SetPos(PointerSpeedPosition(profile->MouseSpeed));
  scrollSpeed_.SetPos(ScrollSpeedPosition(profile->ScrollWheelSpeed));
  // Tilt speed is stored as the slider position itself, with no mapping.
  tiltSpeed_.SetPos(profile->TiltSpeed);
  acceleration_.SetCheck(profile->AccelerationFlag != 0 ? 1 : 0);
  oneScreen_.SetCheck(profile->ScrollWheelFlag != 0 ? 1 : 0);
}

void CSystemExDlg::Applied() {
  // Whether the applied profile's time is in effect depends on who applies
  // it (Helper does, Option alone does not): the system tells.
  if (const ProfileRecord* profile = Host().CurrentProfile()) {
    // Passes both the profile's time and the system's actual time, so the tracker can tell whether
    // the applied time really took effect.
    doubleClickTime_.Applied(profile->DbleClickSpeed, SystemDoubleClickTime());
  }
}

void CSystemExDlg::Discarded() {
  // ToRestore compares with the live system time and yields a time only when one must be put back.
  // Restored is called only after the restore is attempted.
  if (const auto time = doubleClickTime_.ToRestore(SystemDoubleClickTime())) {
    SetDoubleClickTime(static_cast<UINT>(*time));
    doubleClickTime_.Restored();
  }
}

// Each case writes one profile field. Unknown slider ids are ignored.
void CSystemExDlg::OnSliderValue(int position, LPARAM id) {
  ProfileRecord* profile = Host().CurrentProfile();
  if (profile == nullptr) {
    return;
  }
  switch (id) {
    case kDoubleClickSliderId: {
      const int time = DoubleClickTimeForPosition(position);
      profile->DbleClickSpeed = time;
      // Double-clicks feel the new speed while the user tries it.
      const int before = SystemDoubleClickTime();
      // The tracker is updated only when Windows accepted the new time. After a failed call,
      // nothing is recorded to undo.
      if (SetDoubleClickTime(static_cast<UINT>(time))) {
        doubleClickTime_.Set(time, before);
      }
      break;
    }
    case kPointerSpeedSliderId:
      profile->MouseSpeed = MouseSpeedForPosition(position);
      break;
    case kScrollSpeedSliderId:
      profile->ScrollWheelSpeed = std::clamp(position, kSpeedMin, kSpeedMax);
      break;
    case kTiltSpeedSliderId:
      profile->TiltSpeed = std::clamp(position, kSpeedMin, kSpeedMax);
      break;
    default:
      break;
  }
}

// Slider reports are the only message this page handles itself.
LRESULT CSystemExDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == skin::kSliderValueMessage) {
    OnSliderValue(static_cast<int>(wParam), lParam);
    return 0;
  }
  return OptionPage::OnMessage(message, wParam, lParam);
}

// Toggle state is read from the button after the click, so Checked already holds the new state.
bool CSystemExDlg::OnCommand(WORD, WORD, HWND control) {
  ProfileRecord* profile = Host().CurrentProfile();
  if (control == nullptr || profile == nullptr) {
    return false;
  }
  if (control == oneScreen_.hwnd()) {
    profile->ScrollWheelFlag = oneScreen_.Checked != 0 ? 1 : 0;
    if (profile->ScrollWheelFlag == 0) {
      // Lines per notch again: a profile read back from one screen at a
      // time holds none, and 0 lines would stop the wheel everywhere.
      profile->ScrollWheelSpeed =
          ScrollSpeedWithoutOneScreen(profile->ScrollWheelSpeed, scrollSpeed_.Thumb.Value);
    }
  } else if (control == acceleration_.hwnd()) {
    // The flag and the acceleration value are written together: 8 when on, 0 when off.
    profile->AccelerationFlag = acceleration_.Checked != 0 ? 1 : 0;
    profile->Acceleration = profile->AccelerationFlag == 1 ? kAccelerationOn : 0;
  }
  return false;  // default handling follows
}

// Resolves caption ids at each paint, so a language change shows up on the next repaint.
void CSystemExDlg::PaintOver(HDC dc) {
  PaintTexts(dc, kTexts, [this](int id) { return TextOf(id); });
}

}  // namespace mouse::pages
