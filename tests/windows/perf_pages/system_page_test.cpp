// The system page in the page test host: what each control writes, the
// double-click time put into effect at once and put back when the user
// leaves without applying, and stored values an edited file can hold.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "option/pages/win32/system_ex_dlg.h"
#include "option/skin/win32/skin_messages.h"
#include "page_input.h"
#include "page_test_host.h"

namespace mouse::pages {
namespace {

using app::testing::PageTestHost;
using testing::ClickCentre;
using testing::ClickSlider;

// The system's double-click time before the page comes up. Each test puts
// back the time it found: the time is shared by every program of the Wine
// prefix.
constexpr UINT kTimeBefore = 430;

class SystemPage : public ::testing::Test {
 protected:
  void SetUp() override {
    host.block->Profiles[0].DbleClickSpeed = 500;
    ASSERT_TRUE(host.Show(*page));
    page->Refresh();
    host.Pump(20);
  }
  void TearDown() override { SetDoubleClickTime(found_); }

  ProfileRecord& Profile() { return host.block->Profiles[host.block->CurrentProfile]; }
  // Shows the current profile after `change`; returns the profile as it was
  // before the page saw it, so a write while it is shown can be told.
  ProfileRecord Show(const std::function<void(ProfileRecord&)>& change) {
    change(Profile());
    const ProfileRecord shown = Profile();
    page->Refresh();
    host.Pump(30);
    return shown;
  }
  bool WaitFor(const std::function<bool()>& done) { return host.PumpUntil(done, 2000); }

  const UINT found_ = GetDoubleClickTime();
  PageTestHost host;
  std::unique_ptr<CSystemExDlg> page;

 public:
  // The page takes the time in effect when it is made as the one to put
  // back.
  SystemPage() {
    SetDoubleClickTime(kTimeBefore);
    page = std::make_unique<CSystemExDlg>(host);
  }
};

TEST_F(SystemPage, RefreshShowsTheProfilesPointerSettings) {
  struct Case {
    const char* name;
    std::int32_t doubleClick, mouseSpeed, scroll, tilt, scrollFlag, accelerationFlag;
    int doubleClickPosition, speedPosition, scrollPosition, tiltPosition;
  };
  const Case cases[] = {
      {"defaults", 500, 10, 3, 3, 0, 0, 400, 4, 3, 3},
      {"ends", 900, 20, 8, 1, 1, 1, 0, 8, 8, 1},
      // Read back from one screen at a time: no lines of its own, shown as
      // the 3 the wheel scrolls once one screen is switched off.
      {"one screen, no acceleration", 200, 1, 0, 8, 1, 0, 700, 1, 3, 8},
      // An edited file: slower than the slider shows at its slow end; speeds
      // outside the table in the middle; more lines than the slider offers
      // at its end, negative ones as none.
      {"out of range", 1000, -5, -1, 99, 3, 2, 0, 6, 3, 8},
      {"many lines", 500, 10, 40, 3, 0, 0, 400, 4, 8, 3},
  };
  for (const Case& c : cases) {
    const ProfileRecord shown = Show([&](ProfileRecord& p) {
      p.DbleClickSpeed = c.doubleClick;
      p.MouseSpeed = c.mouseSpeed;
      p.ScrollWheelSpeed = c.scroll;
      p.TiltSpeed = c.tilt;
      p.ScrollWheelFlag = c.scrollFlag;
      p.AccelerationFlag = c.accelerationFlag;
    });
    EXPECT_EQ(page->DoubleClickSlider().Thumb.Value, c.doubleClickPosition) << c.name;
    EXPECT_EQ(page->PointerSpeedSlider().Thumb.Value, c.speedPosition) << c.name;
    EXPECT_EQ(page->ScrollSpeedSlider().Thumb.Value, c.scrollPosition) << c.name;
    EXPECT_EQ(page->TiltSpeedSlider().Thumb.Value, c.tiltPosition) << c.name;
    EXPECT_EQ(page->OneScreenButton().Checked, c.scrollFlag != 0 ? 1 : 0) << c.name;
    EXPECT_EQ(page->AccelerationButton().Checked, c.accelerationFlag != 0 ? 1 : 0) << c.name;
    EXPECT_EQ(std::memcmp(&shown, &Profile(), sizeof shown), 0)
        << c.name << ": showing a profile writes nothing";
  }
  EXPECT_EQ(GetDoubleClickTime(), kTimeBefore) << "showing a profile applies nothing";
}

TEST_F(SystemPage, TheDoubleClickTimeTakesEffectAtOnceAndCancelPutsItBack) {
  ClickSlider(page->DoubleClickSlider(), 0);
  ASSERT_TRUE(WaitFor([&] { return Profile().DbleClickSpeed == 900; }));
  EXPECT_EQ(GetDoubleClickTime(), 900u) << "in effect before any apply";

  ClickSlider(page->DoubleClickSlider(), 350);
  ASSERT_TRUE(WaitFor([&] { return Profile().DbleClickSpeed == 550; }));
  EXPECT_EQ(GetDoubleClickTime(), 550u);

  page->Discarded();  // Cancel or the close button
  EXPECT_EQ(GetDoubleClickTime(), kTimeBefore);
  EXPECT_EQ(Profile().DbleClickSpeed, 550) << "the working copy is the main window's to drop";
}

TEST_F(SystemPage, AfterAnApplyCancelKeepsTheAppliedTime) {
  ClickSlider(page->DoubleClickSlider(), 100);
  ASSERT_TRUE(WaitFor([&] { return Profile().DbleClickSpeed == 800; }));
  page->Applied();
  page->Discarded();
  EXPECT_EQ(GetDoubleClickTime(), 800u);

  ClickSlider(page->DoubleClickSlider(), 600);
  ASSERT_TRUE(WaitFor([&] { return Profile().DbleClickSpeed == 300; }));
  page->Discarded();
  EXPECT_EQ(GetDoubleClickTime(), 800u) << "back to the last apply";
}

// Without Helper an apply puts no profile's time into effect: the time the
// slider set for one profile is put back on leaving, even after another
// profile was applied.
TEST_F(SystemPage, CancelAfterApplyingAnotherProfilePutsBackTheTimeFromBefore) {
  host.block->Profiles[1].DbleClickSpeed = 650;
  ClickSlider(page->DoubleClickSlider(), 0);
  ASSERT_TRUE(WaitFor([&] { return GetDoubleClickTime() == 900u; }));
  host.block->CurrentProfile = 1;  // the main window's next-profile button
  page->Refresh();
  page->Applied();
  EXPECT_EQ(GetDoubleClickTime(), 900u) << "the apply itself sets nothing";
  page->Discarded();
  EXPECT_EQ(GetDoubleClickTime(), kTimeBefore);
  EXPECT_EQ(host.block->Profiles[0].DbleClickSpeed, 900);
}

TEST_F(SystemPage, CancelLeavesATimeThatHelperSetSince) {
  ClickSlider(page->DoubleClickSlider(), 0);
  ASSERT_TRUE(WaitFor([&] { return GetDoubleClickTime() == 900u; }));
  SetDoubleClickTime(640);  // another profile's settings put into effect
  page->Discarded();
  EXPECT_EQ(GetDoubleClickTime(), 640u);
}

TEST_F(SystemPage, SliderPositionsWriteTheirFields) {
  using Slider = skin::CClickHSlider& (CSystemExDlg::*)();
  struct Case {
    const char* name;
    Slider slider;
    int position;
    std::int32_t ProfileRecord::*field;
    std::int32_t written;
  };
  const Case cases[] = {
      {"pointer speed 4 (shown for 10)", &CSystemExDlg::PointerSpeedSlider, 4,
       &ProfileRecord::MouseSpeed, 9},
      {"pointer speed 8", &CSystemExDlg::PointerSpeedSlider, 8, &ProfileRecord::MouseSpeed, 20},
      {"pointer speed 1", &CSystemExDlg::PointerSpeedSlider, 1, &ProfileRecord::MouseSpeed, 1},
      {"scroll speed", &CSystemExDlg::ScrollSpeedSlider, 7, &ProfileRecord::ScrollWheelSpeed, 7},
      {"tilt speed", &CSystemExDlg::TiltSpeedSlider, 2, &ProfileRecord::TiltSpeed, 2},
  };
  for (const Case& c : cases) {
    ClickSlider(((*page).*c.slider)(), c.position);
    EXPECT_TRUE(WaitFor([&] { return Profile().*c.field == c.written; }))
        << c.name << ": " << Profile().*c.field;
  }
  EXPECT_EQ(GetDoubleClickTime(), kTimeBefore) << "only the double-click time applies at once";
  // The right end of the double-click slider (a drag there reports 700).
  PostMessageW(page->hwnd(), skin::kSliderValueMessage, 700, CSystemExDlg::kDoubleClickSliderId);
  ASSERT_TRUE(WaitFor([&] { return Profile().DbleClickSpeed == 200; }));
  EXPECT_EQ(GetDoubleClickTime(), 200u);
}

TEST_F(SystemPage, LeavingThePointerSpeedWhereItIsWritesNothing) {
  // 10 shows position 4, which would store 9.
  const ProfileRecord shown = Show([](ProfileRecord& p) { p.MouseSpeed = 10; });
  host.Pump(50);
  EXPECT_EQ(std::memcmp(&shown, &Profile(), sizeof shown), 0);
  EXPECT_EQ(Profile().MouseSpeed, 10);
  EXPECT_EQ(page->PointerSpeedSlider().Thumb.Value, 4);
}

TEST_F(SystemPage, TheTogglesWriteTheirFlagsAndAccelerationEightOrZero) {
  Show([](ProfileRecord& p) {
    p.AccelerationFlag = 1;
    p.Acceleration = 13;
    p.ScrollWheelFlag = 0;
  });
  ClickCentre(page->AccelerationButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().AccelerationFlag == 0; }));
  EXPECT_EQ(Profile().Acceleration, 0);
  ClickCentre(page->AccelerationButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().AccelerationFlag == 1; }));
  EXPECT_EQ(Profile().Acceleration, 8) << "not the 13 it had before";

  ClickCentre(page->OneScreenButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().ScrollWheelFlag == 1; }));
  EXPECT_EQ(page->OneScreenButton().Checked, 1);
  ClickCentre(page->OneScreenButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().ScrollWheelFlag == 0; }));
  EXPECT_EQ(Profile().ScrollWheelSpeed, 3) << "the lines it had stay";
}

TEST_F(SystemPage, SwitchingOneScreenOffScrollsTheLinesTheSliderShows) {
  // Read back while Windows scrolled one screen at a time: no lines.
  Show([](ProfileRecord& p) {
    p.ScrollWheelFlag = 1;
    p.ScrollWheelSpeed = 0;
  });
  EXPECT_EQ(page->ScrollSpeedSlider().Thumb.Value, 3);
  ClickCentre(page->OneScreenButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().ScrollWheelFlag == 0; }));
  EXPECT_EQ(Profile().ScrollWheelSpeed, 3) << "0 lines would stop the wheel";

  // The slider moved while one screen was on: its lines.
  Show([](ProfileRecord& p) {
    p.ScrollWheelFlag = 1;
    p.ScrollWheelSpeed = 0;
  });
  ClickSlider(page->ScrollSpeedSlider(), 6);
  ASSERT_TRUE(WaitFor([&] { return Profile().ScrollWheelSpeed == 6; }));
  ClickCentre(page->OneScreenButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().ScrollWheelFlag == 0; }));
  EXPECT_EQ(Profile().ScrollWheelSpeed, 6);
}

}  // namespace
}  // namespace mouse::pages
