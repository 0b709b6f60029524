// The sensitivity and speed page in the page test host, driven by clicks
// at its controls: the fields each control writes, the X/Y lock, the CPI
// level rows with the active level and switched-off levels, the polling
// rate, and the values an edited profile file can hold.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "option/pages/win32/sens_ex_dlg.h"
#include "page_input.h"
#include "page_test_host.h"
#include "settings/coordination.h"
#include "skin_test_support.h"

namespace mouse::pages {
namespace {

using app::testing::PageTestHost;
using testing::ClickCentre;
using testing::ClickSlider;
using testing::WindowPixels;

class SpeedPage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Show(page));
    page.Refresh();
    host.Pump(20);
  }

  ProfileRecord& Profile() { return host.block->Profiles[host.block->CurrentProfile]; }
  // Shows the current profile after `change`; returns the profile as it was
  // before the page saw it, so a write while it is shown can be told.
  ProfileRecord Show(const std::function<void(ProfileRecord&)>& change) {
    change(Profile());
    const ProfileRecord shown = Profile();
    page.Refresh();
    host.Pump(30);
    return shown;
  }
  bool WaitFor(const std::function<bool()>& done) { return host.PumpUntil(done, 2000); }

  PageTestHost host;
  CSensExDlg page{host};
};

TEST_F(SpeedPage, RefreshShowsTheCurrentProfile) {
  host.block->CurrentProfile = 2;
  const ProfileRecord shown = Show([](ProfileRecord& p) {
    p.XYSynchronous = 1;
    p.Sensitivity_X = 3;
    p.Sensitivity_Y = 20;
    const int levels[] = {4, 18, 30, 56};
    for (int k = 0; k < 4; ++k) p.CpiLevel_X[k] = levels[k];
    p.dpiStepFlag[1] = 0;
    p.CpiStep = 3;
    p.PollingRate = 1;
    p.OTGSpeed = 200;
  });
  EXPECT_EQ(page.LockButton().Checked, 1);
  EXPECT_EQ(page.XSlider().Thumb.Value, 2);
  EXPECT_EQ(page.YSlider().Thumb.Value, 11);
  const wchar_t* texts[] = {L"400", L"1600", L"2700", L"5000"};
  for (int k = 0; k < 4; ++k) {
    CDpiSettingWnd& row = page.Row(k);
    EXPECT_EQ(row.Id(), 500 + k);
    EXPECT_EQ(row.Slider().Thumb.Value, Profile().CpiLevel_X[k]) << k;
    EXPECT_EQ(row.Label().Text(), texts[k]) << k;
    EXPECT_EQ(row.Enabled(), k != 1) << k;
    EXPECT_EQ(row.Current(), k == 3) << k;
    EXPECT_EQ(row.SelectButton().Checked, k == 3 ? 1 : 0) << k;
    EXPECT_EQ(page.PollingButton(k).Checked, k == 1 ? 1 : 0) << k;
  }
  EXPECT_EQ(page.Row(0).SelectButton().Text, L"CPI level 1") << "text 1406 for row 500";
  EXPECT_EQ(page.Row(3).SelectButton().Text, L"CPI level 4");
  EXPECT_EQ(page.OtgSlider().Thumb.Value, 200);
  EXPECT_EQ(std::memcmp(&shown, &Profile(), sizeof shown), 0) << "showing a profile writes nothing";
}

TEST_F(SpeedPage, StoredValuesOutOfRangeSelectNothingAndChangeNothing) {
  struct Case {
    const char* name;
    std::int32_t sensitivity;
    std::int32_t level;
    std::int32_t step;
    std::int32_t rate;
    int position;  // of both sensitivity sliders
    int thumb;     // of the rows
    const wchar_t* text;
  };
  const Case cases[] = {
      {"too high", 25, 60, 4, 4, 6, 56, L"5000"},
      {"too low", 0, 2, -1, -1, 6, 4, L"200"},
      {"far off", -2147483647 - 1, 63, 2147483647, -2147483647 - 1, 6, 56, L"5000"},
  };
  for (const Case& c : cases) {
    const ProfileRecord before = Show([&](ProfileRecord& p) {
      p.Sensitivity_X = p.Sensitivity_Y = c.sensitivity;
      for (int k = 0; k < 4; ++k) p.CpiLevel_X[k] = c.level;
      p.CpiStep = c.step;
      p.PollingRate = c.rate;
    });
    EXPECT_EQ(page.XSlider().Thumb.Value, c.position) << c.name;
    EXPECT_EQ(page.YSlider().Thumb.Value, c.position) << c.name;
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(page.Row(k).Slider().Thumb.Value, c.thumb) << c.name;
      EXPECT_EQ(page.Row(k).Label().Text(), c.text) << c.name << ": what the mouse runs";
      EXPECT_FALSE(page.Row(k).Current()) << c.name;
      EXPECT_EQ(page.PollingButton(k).Checked, 0) << c.name;
    }
    EXPECT_EQ(std::memcmp(&before, &Profile(), sizeof before), 0)
        << c.name << ": showing a profile writes nothing";
  }
}

TEST_F(SpeedPage, SlidersWriteTheirFieldsThroughThePositionTable) {
  Show([](ProfileRecord& p) {
    p.XYSynchronous = 0;
    p.Sensitivity_X = p.Sensitivity_Y = 10;
  });
  ClickSlider(page.XSlider(), 5);
  ASSERT_TRUE(WaitFor([&] { return Profile().Sensitivity_X == 8; }));
  EXPECT_EQ(Profile().Sensitivity_Y, 10) << "unlocked: Y stays";
  ClickSlider(page.YSlider(), 1);
  ASSERT_TRUE(WaitFor([&] { return Profile().Sensitivity_Y == 1; }));
  EXPECT_EQ(Profile().Sensitivity_X, 8);
  EXPECT_EQ(page.XSlider().Thumb.Value, 5);

  ClickSlider(page.OtgSlider(), 77);
  ASSERT_TRUE(WaitFor([&] { return Profile().OTGSpeed == 77; })) << Profile().OTGSpeed;
  // The slider truncates: its last pixel gives 254.06, stored as 254.
  ClickSlider(page.OtgSlider(), 255);
  EXPECT_TRUE(WaitFor([&] { return Profile().OTGSpeed == 254; })) << Profile().OTGSpeed;
}

TEST_F(SpeedPage, WithTheLockOnOneSliderMovesBothAxes) {
  Show([](ProfileRecord& p) {
    p.XYSynchronous = 1;
    p.Sensitivity_X = p.Sensitivity_Y = 10;
  });
  ClickSlider(page.XSlider(), 11);
  ASSERT_TRUE(WaitFor([&] { return Profile().Sensitivity_X == 20; }));
  EXPECT_EQ(Profile().Sensitivity_Y, 20);
  EXPECT_EQ(page.YSlider().Thumb.Value, 11);

  ClickSlider(page.YSlider(), 3);
  ASSERT_TRUE(WaitFor([&] { return Profile().Sensitivity_Y == 5; }));
  EXPECT_EQ(Profile().Sensitivity_X, 5);
  EXPECT_EQ(page.XSlider().Thumb.Value, 3);
}

TEST_F(SpeedPage, SwitchingTheLockOnGivesYTheValueOfX) {
  Show([](ProfileRecord& p) {
    p.XYSynchronous = 0;
    p.Sensitivity_X = 7;
    p.Sensitivity_Y = 16;
  });
  ClickCentre(page.LockButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().XYSynchronous == 1; }));
  EXPECT_EQ(Profile().Sensitivity_X, 7);
  EXPECT_EQ(Profile().Sensitivity_Y, 7);
  EXPECT_EQ(page.XSlider().Thumb.Value, 4);
  EXPECT_EQ(page.YSlider().Thumb.Value, 4);

  // Off again: the axes keep their values and move apart from now on.
  ClickCentre(page.LockButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().XYSynchronous == 0; }));
  ClickSlider(page.XSlider(), 9);
  ASSERT_TRUE(WaitFor([&] { return Profile().Sensitivity_X == 16; }));
  EXPECT_EQ(Profile().Sensitivity_Y, 7);
}

TEST_F(SpeedPage, ASelectButtonMakesItsLevelCurrent) {
  Show([](ProfileRecord& p) { p.CpiStep = 0; });
  const WindowPixels before(page.Row(2).hwnd());
  ClickCentre(page.Row(2).SelectButton().hwnd());
  ASSERT_TRUE(WaitFor([&] { return Profile().CpiStep == 2; }));
  host.Pump(50);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(page.Row(k).Current(), k == 2) << k;
    EXPECT_EQ(page.Row(k).SelectButton().Checked, k == 2 ? 1 : 0) << k;
  }
  // Row 2 shows its down picture now: its left end takes the red of the
  // current level, where row 1 stays as row 2 was.
  const WindowPixels row2(page.Row(2).hwnd());
  const WindowPixels row1(page.Row(1).hwnd());
  const POINT edge{1, 15};  // the red bar at the name's left edge
  EXPECT_NE(row2.At(edge.x, edge.y), before.At(edge.x, edge.y));
  EXPECT_EQ(row1.At(edge.x, edge.y), before.At(edge.x, edge.y));
  EXPECT_GT(GetRValue(row2.At(edge.x, edge.y)), 2 * GetGValue(row2.At(edge.x, edge.y)));

  // The current row's button again: the same level stays current.
  ClickCentre(page.Row(2).SelectButton().hwnd());
  host.Pump(50);
  EXPECT_EQ(Profile().CpiStep, 2);
  EXPECT_TRUE(page.Row(2).Current());
}

TEST_F(SpeedPage, ARowsSliderWritesItsLevelAndShowsTheCpi) {
  ClickSlider(page.Row(2).Slider(), 56);
  ASSERT_TRUE(WaitFor([&] { return Profile().CpiLevel_X[2] == 56; }));
  EXPECT_EQ(page.Row(2).Label().Text(), L"5000");
  // The left end, where the name button reaches into the track.
  ClickSlider(page.Row(0).Slider(), 4);
  ASSERT_TRUE(WaitFor([&] { return Profile().CpiLevel_X[0] == 4; }));
  EXPECT_EQ(page.Row(0).Label().Text(), L"400");
  EXPECT_EQ(Profile().CpiStep, 1) << "the slider was clicked, not the name";
  EXPECT_EQ(Profile().CpiLevel_X[1], 18) << "other levels keep their defaults";
  EXPECT_EQ(Profile().CpiLevel_X[3], 56);
}

TEST_F(SpeedPage, ASwitchedOffLevelIsGreyedAndIgnoresTheMouse) {
  Show([](ProfileRecord& p) {
    p.dpiStepFlag[2] = 0;
    p.CpiStep = 0;
  });
  CDpiSettingWnd& off = page.Row(2);
  EXPECT_FALSE(IsWindowEnabled(off.SelectButton().hwnd()));
  EXPECT_FALSE(IsWindowEnabled(off.Slider().hwnd()));
  EXPECT_FALSE(IsWindowEnabled(off.Slider().Thumb.hwnd()));
  EXPECT_FALSE(IsWindowEnabled(off.Label().hwnd()));
  // The value is written grey, where a level that is on shows it white.
  const RECT label{0, 0, 67, 18};
  EXPECT_EQ(WindowPixels(off.Label().hwnd()).CountNear(label, RGB(255, 255, 255), 40), 0);
  EXPECT_GT(WindowPixels(off.Label().hwnd()).CountNear(label, RGB(0x5B, 0x5B, 0x5B), 20), 5);
  EXPECT_GT(WindowPixels(page.Row(1).Label().hwnd()).CountNear(label, RGB(255, 255, 255), 40), 5);

  const ProfileRecord before = Profile();
  ClickSlider(off.Slider(), 50);
  ClickCentre(off.SelectButton().hwnd());
  ClickCentre(off.Label().hwnd());
  host.Pump(100);
  EXPECT_EQ(std::memcmp(&before, &Profile(), sizeof before), 0);
  EXPECT_EQ(off.Slider().Thumb.Value, 27);

  // Switched off but current (an edited file): it still shows as current.
  Show([](ProfileRecord& p) { p.CpiStep = 2; });
  EXPECT_TRUE(off.Current());
  // On again, it answers.
  Show([](ProfileRecord& p) { p.dpiStepFlag[2] = 1; });
  ClickSlider(off.Slider(), 50);
  EXPECT_TRUE(WaitFor([&] { return Profile().CpiLevel_X[2] == 50; }));
}

TEST_F(SpeedPage, LevelReportsFromOutsideTheRowsAreCheckedBeforeUse) {
  struct Case {
    LPARAM id;
    WPARAM wParam;
    bool accepted;
  };
  const Case cases[] = {
      {499, MAKEWPARAM(40, 2), false}, {505, MAKEWPARAM(40, 2), false},
      {-1, MAKEWPARAM(40, 3), false},  {0x7FFFFFFF, MAKEWPARAM(40, 3), false},
      {501, MAKEWPARAM(40, 7), false},  // no such kind
      {504, MAKEWPARAM(40, 2), true},   // the fifth level has no row but a field
  };
  for (const Case& c : cases) {
    const ProfileRecord before = Profile();
    PostMessageW(page.hwnd(), kDpiRowMessage, c.wParam, c.id);
    host.Pump(30);
    EXPECT_EQ(std::memcmp(&before, &Profile(), sizeof before) == 0, !c.accepted) << c.id;
  }
  EXPECT_EQ(Profile().CpiLevel_X[4], 40);
}

TEST_F(SpeedPage, APollingRateButtonChoosesItsRate) {
  Show([](ProfileRecord& p) { p.PollingRate = 2; });
  for (const int chosen : {3, 0}) {
    ClickCentre(page.PollingButton(chosen).hwnd());
    ASSERT_TRUE(WaitFor([&] { return Profile().PollingRate == chosen; })) << chosen;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(page.PollingButton(i).Checked, i == chosen ? 1 : 0) << chosen << " " << i;
    }
  }
}

TEST_F(SpeedPage, ThePageWritesOnlyTheCurrentProfile) {
  host.block->CurrentProfile = 4;
  page.Refresh();
  const SettingsBlock before = *host.block;
  ClickSlider(page.XSlider(), 1);
  ClickCentre(page.PollingButton(0).hwnd());
  ASSERT_TRUE(WaitFor([&] { return host.block->Profiles[4].PollingRate == 0; }));
  EXPECT_EQ(host.block->Profiles[4].Sensitivity_X, 1);
  for (int p = 0; p < 4; ++p) {
    EXPECT_EQ(std::memcmp(&before.Profiles[p], &host.block->Profiles[p], sizeof(ProfileRecord)), 0)
        << p;
  }
  // Without a current profile nothing is written and nothing breaks.
  host.block->CurrentProfile = 7;
  const SettingsBlock unchanged = *host.block;
  page.Refresh();
  ClickCentre(page.PollingButton(3).hwnd());
  PostMessageW(page.hwnd(), kDpiRowMessage, MAKEWPARAM(30, 2), 501);
  host.Pump(60);
  EXPECT_EQ(std::memcmp(&unchanged, host.block.get(), sizeof unchanged), 0);
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty());
}

}  // namespace
}  // namespace mouse::pages
