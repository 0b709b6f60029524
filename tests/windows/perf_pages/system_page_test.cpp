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
  void Show(const std::function<void(ProfileRecord&)>& change) {
    change(Profile());
    page->Refresh();
    host.Pump(30);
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
      {"one screen, no acceleration", 200, 1, 0, 8, 1, 0, 700, 1, 1, 8},
      // An edited file: slower than the slider shows at its slow end; speeds
      // outside the table in the middle; negative scroll speeds at the right.
      {"out of range", 1000, -5, -1, 99, 3, 2, 0, 6, 8, 8},
  };
  for (const Case& c : cases) {
    Show([&](ProfileRecord& p) {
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
  Show([](ProfileRecord& p) { p.MouseSpeed = 10; });
  const ProfileRecord before = Profile();
  host.Pump(50);
  EXPECT_EQ(std::memcmp(&before, &Profile(), sizeof before), 0);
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
}

}  // namespace
}  // namespace mouse::pages
