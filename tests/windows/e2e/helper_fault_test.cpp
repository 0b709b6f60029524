// Helper when something gets in its way, end to end under Wine: another
// program holding the block mutex while Option applies or the mouse changes
// its profile, the mouse unplugged with applies queued, Helper ended while
// a newly plugged mouse starts up. Whatever happens, Option hears of an
// apply only once it was carried out, every apply gets its answer, the
// shared block catches up with the mouse, and the mouse's last word from
// an ending Helper is "gone".
#include <windows.h>

#include <gtest/gtest.h>

#include "fault_tools.h"
#include "settings/coordination.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

// Longer than any single wait of Helper's for the block mutex.
constexpr int kHoldSeconds = 7;

class HelperFaultTest : public ::testing::Test {
 protected:
  void StartWithReadBack() { ASSERT_TRUE(system.StartWithReadBack()); }
  SystemRun system;
};

TEST_F(HelperFaultTest, AnApplyAndAProfileChangeWaitForAHeldBlockMutexAndThenLand) {
  StartWithReadBack();

  // Option writes its change, another program takes the block mutex, and
  // Option's apply request comes a second later.
  const auto applied =
      WriteAsOption(system, [](SettingsBlock& b) { b.Profiles[0].CpiLevel_X[2] = 42; });
  ASSERT_NE(applied, nullptr);
  {
    BlockMutexHold hold;
    ASSERT_TRUE(hold.Held());
    PumpMessages(1000);
    PostApply(system);
    for (int second = 0; second < kHoldSeconds; ++second) {
      PumpMessages(1000);
      EXPECT_TRUE(HelperAnswers(system)) << "Helper's window answers at " << second + 1 << " s";
    }
    EXPECT_EQ(system.OptionReceived(kMsgApplyDone), 0u)
        << "Option hears of the apply only once it was carried out";
  }
  ASSERT_TRUE(system.WaitForOption(kMsgApplyDone, 1, 20000));
  const Levels mouse = MouseLevels(system);
  EXPECT_EQ(mouse[0][2], 42) << "the apply reached the mouse";
  auto shared = std::make_unique<SettingsBlock>();
  ASSERT_TRUE(ReadShared(*shared));
  EXPECT_EQ(LevelsOf(*shared), mouse);
  EXPECT_EQ(LevelsOf(system.LoadedConfiguration()), mouse);

  // The mouse's profile button, pressed while the mutex is held.
  ASSERT_EQ(MouseProfile(system), 0);
  {
    BlockMutexHold hold;
    ASSERT_TRUE(hold.Held());
    PumpMessages(3000);
    ASSERT_EQ(system.Mouse().Ctl(L"press profile").ExitCode, 0u);
    PumpMessages(kHoldSeconds * 1000);
    EXPECT_TRUE(HelperAnswers(system));
    EXPECT_EQ(system.OptionReceived(kMsgProfileChanged), 0u)
        << "Option hears of the change once the shared block holds it";
  }
  ASSERT_TRUE(system.WaitForOption(kMsgProfileChanged, 1, 10000));
  ASSERT_TRUE(ReadShared(*shared));
  EXPECT_EQ(shared->CurrentProfile, 1) << "the shared block says what Option was told";
  EXPECT_EQ(MouseProfile(system), 1);
  EXPECT_EQ(system.ConfigInt(u"CurrentProfile"), 1);
}

TEST_F(HelperFaultTest, AnUnplugAnswersEveryApplyAndAnExitAfterAPlugSaysGone) {
  StartWithReadBack();
  ASSERT_TRUE(PumpUntil([&] { return MouseState(system) == "plugged, host software present"; }));

  // Ten applies that change every profile queue up behind one another.
  const auto applied = WriteAsOption(system, [](SettingsBlock& b) {
    for (int p = 0; p < kProfileCount; ++p) b.Profiles[p].CpiLevel_X[1] = 20 + p;
  });
  ASSERT_NE(applied, nullptr);
  constexpr std::size_t kApplies = 10;
  for (std::size_t i = 0; i < kApplies; ++i) {
    PostApply(system);
  }
  PumpMessages(6000);
  ASSERT_LT(system.OptionReceived(kMsgApplyDone), kApplies) << "applies were still queued";
  ASSERT_EQ(system.Mouse().Ctl(L"unplug").ExitCode, 0u);
  EXPECT_TRUE(system.WaitForOption(WM_CLOSE, 1, 5000));
  EXPECT_TRUE(system.WaitForOption(kMsgApplyDone, kApplies, 10000))
      << "answers: " << system.OptionReceived(kMsgApplyDone);
  PumpMessages(500);
  EXPECT_EQ(system.OptionReceived(kMsgApplyDone), kApplies) << "one answer per apply";

  // Plugged in again; Helper ends while the mouse is given time to start.
  ASSERT_EQ(system.Mouse().Ctl(L"plug").ExitCode, 0u);
  PumpMessages(2000);
  PostMessageW(system.HelperWindow(), WM_COMMAND, kCommandExit, 0);
  ASSERT_TRUE(system.WaitForHelperExit(15000));
  EXPECT_EQ(MouseState(system), "plugged, host software absent");
}

}  // namespace
}  // namespace mouse::testing
