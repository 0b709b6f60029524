// Helper when something gets in its way, end to end under Wine: another
// program holding the block mutex while Option applies or the mouse changes
// its profile. Whatever happens, Option hears of an apply only once it was
// carried out, and the shared block catches up with the mouse.
#include <windows.h>

#include <gtest/gtest.h>

#include "fault_tools.h"
#include "settings/coordination.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

constexpr DWORD kReadBackMs = 40000;
// Longer than any single wait of Helper's for the block mutex.
constexpr int kHoldSeconds = 7;

class HelperFaultTest : public ::testing::Test {
 protected:
  void StartWithReadBack() {
    ASSERT_TRUE(system.Mouse().Start());
    system.Option();
    ASSERT_TRUE(system.StartHelper());
    ASSERT_TRUE(system.WaitForOption(kMsgReadBackDone, 1, kReadBackMs));
  }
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

}  // namespace
}  // namespace mouse::testing
