// Long fault runs of Helper under Wine, kept out of the regular test run
// (their names start with DISABLED_). Each repeats a fault at random
// moments and prints one line per run, then a summary:
//
//   scripts/wine-session.sh wine build/win64/tests/helper_fault_windows_tests.exe
//     --gtest_also_run_disabled_tests --gtest_filter='HelperFaultRuns.*'
//   (one command line)
//
// HELPER_FAULT_RUNS sets the number of runs of each (default 20),
// HELPER_FAULT_SEED the seed of the random moments (default: the time).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "fault_tools.h"
#include "settings/coordination.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

constexpr DWORD kReadBackMs = 40000;
constexpr const char* kPresent = "plugged, host software present";
constexpr const char* kAbsent = "plugged, host software absent";

int Runs() {
  const char* text = std::getenv("HELPER_FAULT_RUNS");
  const int runs = text != nullptr ? std::atoi(text) : 0;
  return runs > 0 ? runs : 20;
}

std::mt19937& Random() {
  static std::mt19937 random = [] {
    const char* text = std::getenv("HELPER_FAULT_SEED");
    const unsigned seed =
        text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : GetTickCount();
    std::printf("seed %u\n", seed);
    return std::mt19937(seed);
  }();
  return random;
}

int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random()); }

// Whether the mouse, the shared block and the files hold the same CPI
// levels (and, when given, `applied`'s).
bool AllAgree(SystemRun& system, const SettingsBlock* applied) {
  const Levels mouse = MouseLevels(system);
  auto shared = std::make_unique<SettingsBlock>();
  return ReadShared(*shared) && LevelsOf(*shared) == mouse &&
         LevelsOf(system.LoadedConfiguration()) == mouse &&
         (applied == nullptr || LevelsOf(*applied) == mouse);
}

TEST(HelperFaultRuns, DISABLED_MutexHeldAtRandomMomentsOfAnApply) {
  SystemRun system;
  ASSERT_TRUE(system.StartWithReadBack());
  int agreed = 0;
  int answeredCount = 0;
  const int runs = Runs();
  for (int run = 0; run < runs; ++run) {
    const int profile = Between(0, kProfileCount - 1);
    const int level = Between(0, kCpiLevelCount - 1);
    const int value = Between(4, 56);
    const auto applied = WriteAsOption(system, [&](SettingsBlock& b) {
      b.Profiles[profile].CpiLevel_X[level] = value;
      b.Profiles[profile].Sensitivity_X = 10;
    });
    ASSERT_NE(applied, nullptr);
    // The hold starts up to one and a half seconds before the request (the
    // take waits for it) or after it (the sending, the publish after the
    // take, the answer) and lasts up to eight seconds.
    const int start = Between(-1500, 1500);
    const int length = Between(200, 8000);
    const std::size_t answersBefore = system.OptionReceived(kMsgApplyDone);
    std::unique_ptr<BlockMutexHold> hold;
    if (start < 0) {
      hold = std::make_unique<BlockMutexHold>();
      PumpMessages(static_cast<DWORD>(-start));
      PostApply(system);
    } else {
      PostApply(system);
      PumpMessages(static_cast<DWORD>(start));
      hold = std::make_unique<BlockMutexHold>();
    }
    ASSERT_TRUE(hold->Held());
    PumpMessages(static_cast<DWORD>(length));
    const bool answersDuringHold = HelperAnswers(system);
    const bool answeredDuringHold = system.OptionReceived(kMsgApplyDone) > answersBefore;
    hold.reset();
    const bool answered = system.WaitForOption(kMsgApplyDone, answersBefore + 1, 30000);
    PumpMessages(300);
    const bool agree = answered && AllAgree(system, applied.get());
    agreed += agree ? 1 : 0;
    // An answer during the hold is right only when the take was over
    // before the hold began (the rest of an apply needs no mutex).
    answeredCount += answered ? 1 : 0;
    std::printf("run %2d: P%d level %d = %2d; hold at %+5d ms for %4d ms: %s%s, %s, %s\n", run + 1,
                profile + 1, level + 1, value, start, length,
                answered ? "answered" : "NOT ANSWERED",
                answeredDuringHold ? " (before the release)" : "",
                answersDuringHold ? "window answers" : "WINDOW HUNG",
                agree ? "mouse = block = files" : "MOUSE, BLOCK AND FILES DIFFER");
    EXPECT_TRUE(answered) << "run " << run + 1;
    if (start < 0) {
      EXPECT_FALSE(answeredDuringHold) << "run " << run + 1 << ": answered before the take";
    }
    EXPECT_TRUE(answersDuringHold) << "run " << run + 1;
    EXPECT_TRUE(agree) << "run " << run + 1;
    EXPECT_EQ(system.OptionReceived(kMsgApplyDone), answersBefore + 1) << "run " << run + 1;
  }
  std::printf(
      "%d holds at random moments of an apply: answered in %d, mouse = block = files in "
      "%d\n",
      runs, answeredCount, agreed);
}

// The mouse's profile button pressed while another program holds the
// block mutex, or while a block that nobody asks Helper to take waits in
// the shared block.
TEST(HelperFaultRuns, DISABLED_ProfileChangesWhileTheSharedBlockIsBusy) {
  SystemRun system;
  ASSERT_TRUE(system.StartWithReadBack());
  int agreed = 0;
  int toldLate = 0;
  const int runs = Runs();
  for (int run = 0; run < runs; ++run) {
    const bool stray = run % 4 == 3;  // a stray writer costs Helper's patience
    const std::size_t changesBefore = system.OptionReceived(kMsgProfileChanged);
    int pressAt = 0;
    int length = 0;
    bool blockRightWhenTold = false;
    if (stray) {
      auto block = std::make_unique<SettingsBlock>();
      ASSERT_TRUE(ReadShared(*block));
      block->Profiles[0].TiltSpeed += 1;
      ASSERT_TRUE(WriteShared(*block));
      pressAt = Between(0, 9000);
      PumpMessages(static_cast<DWORD>(pressAt));
      ASSERT_EQ(system.Mouse().Ctl(L"press profile").ExitCode, 0u);
    } else {
      length = Between(500, 8000);
      pressAt = Between(0, length);
      BlockMutexHold hold;
      ASSERT_TRUE(hold.Held());
      PumpMessages(static_cast<DWORD>(pressAt));
      ASSERT_EQ(system.Mouse().Ctl(L"press profile").ExitCode, 0u);
      PumpMessages(static_cast<DWORD>(length - pressAt));
      toldLate += system.OptionReceived(kMsgProfileChanged) > changesBefore ? 1 : 0;
    }
    const bool told = system.WaitForOption(kMsgProfileChanged, changesBefore + 1, 20000);
    auto shared = std::make_unique<SettingsBlock>();
    const int mouseProfile = MouseProfile(system);
    blockRightWhenTold = told && ReadShared(*shared) && shared->CurrentProfile == mouseProfile;
    const bool filesRight = system.ConfigInt(u"CurrentProfile") == mouseProfile;
    const bool agree = blockRightWhenTold && filesRight;
    agreed += agree ? 1 : 0;
    if (stray) {
      std::printf("run %2d: stray block, press after %4d ms: %s, %s\n", run + 1, pressAt,
                  told ? "Option told" : "OPTION NOT TOLD",
                  agree ? "mouse = block = config.ini" : "MOUSE, BLOCK AND CONFIG.INI DIFFER");
    } else {
      std::printf("run %2d: hold of %4d ms, press at %4d ms: %s, %s\n", run + 1, length, pressAt,
                  told ? "Option told" : "OPTION NOT TOLD",
                  agree ? "mouse = block = config.ini" : "MOUSE, BLOCK AND CONFIG.INI DIFFER");
    }
    EXPECT_TRUE(agree) << "run " << run + 1;
  }
  EXPECT_EQ(toldLate, 0) << "Option was told during a hold";
  std::printf(
      "%d profile changes with the shared block busy: mouse = block = config.ini when "
      "Option was told in %d, told during a hold in %d\n",
      runs, agreed, toldLate);
}

TEST(HelperFaultRuns, DISABLED_UnplugAtRandomMomentsOfQueuedApplies) {
  SystemRun system;
  ASSERT_TRUE(system.StartWithReadBack());
  int answeredAll = 0;
  int agreed = 0;
  const int runs = Runs();
  for (int run = 0; run < runs; ++run) {
    const auto applied = WriteAsOption(system, [&](SettingsBlock& b) {
      for (int p = 0; p < kProfileCount; ++p) {
        b.Profiles[p].CpiLevel_X[Between(0, kCpiLevelCount - 1)] = Between(4, 56);
      }
    });
    ASSERT_NE(applied, nullptr);
    const int applies = Between(1, 10);
    const int unplugAt = Between(0, 8000);
    const std::size_t answersBefore = system.OptionReceived(kMsgApplyDone);
    const std::size_t closesBefore = system.OptionReceived(WM_CLOSE);
    const std::size_t readBacksBefore = system.OptionReceived(kMsgReadBackDone);
    for (int i = 0; i < applies; ++i) PostApply(system);
    PumpMessages(static_cast<DWORD>(unplugAt));
    ASSERT_EQ(system.Mouse().Ctl(L"unplug").ExitCode, 0u);
    const std::size_t expected = answersBefore + static_cast<std::size_t>(applies);
    system.WaitForOption(kMsgApplyDone, expected, 15000);
    PumpMessages(500);
    const std::size_t answers = system.OptionReceived(kMsgApplyDone) - answersBefore;
    const bool closed = system.OptionReceived(WM_CLOSE) == closesBefore + 1;
    answeredAll += answers == static_cast<std::size_t>(applies) ? 1 : 0;
    // Plugged in again, the read-back makes the files and the block the
    // mouse's.
    ASSERT_EQ(system.Mouse().Ctl(L"plug").ExitCode, 0u);
    const bool readBack = system.WaitForOption(kMsgReadBackDone, readBacksBefore + 1, kReadBackMs);
    PumpMessages(300);
    const bool agree = readBack && AllAgree(system, nullptr);
    agreed += agree ? 1 : 0;
    std::printf("run %2d: %2d applies, unplugged after %4d ms: %zu answers, %s, %s\n", run + 1,
                applies, unplugAt, answers, closed ? "Option closed" : "OPTION NOT CLOSED",
                agree ? "after the plug mouse = block = files" : "MOUSE, BLOCK AND FILES DIFFER");
    EXPECT_EQ(answers, static_cast<std::size_t>(applies)) << "run " << run + 1;
    EXPECT_TRUE(closed) << "run " << run + 1;
    EXPECT_TRUE(agree) << "run " << run + 1;
  }
  std::printf(
      "%d unplugs at random moments of queued applies: every apply answered in %d, "
      "mouse = block = files after the plug in %d\n",
      runs, answeredAll, agreed);
}

TEST(HelperFaultRuns, DISABLED_ExitAtRandomMomentsAfterAPlug) {
  int gone = 0;
  const int runs = Runs();
  for (int run = 0; run < runs; ++run) {
    SystemRun system;
    ASSERT_TRUE(system.StartWithReadBack());
    ASSERT_TRUE(PumpUntil([&] { return MouseState(system) == kPresent; }));
    ASSERT_EQ(system.Mouse().Ctl(L"unplug").ExitCode, 0u);
    ASSERT_TRUE(PumpUntil([&] { return system.ConfigInt(u"Device") == 0; }));
    ASSERT_EQ(system.Mouse().Ctl(L"plug").ExitCode, 0u);
    // Within the pause before the read-back, or in the read-back itself.
    const int exitAt = Between(0, 12000);
    PumpMessages(static_cast<DWORD>(exitAt));
    PostMessageW(system.HelperWindow(), WM_COMMAND, kCommandExit, 0);
    const bool ended = system.WaitForHelperExit(15000);
    const std::string state = MouseState(system);
    gone += ended && state == kAbsent ? 1 : 0;
    std::printf("run %2d: exit %5d ms after the plug: %s, the mouse says \"%s\"\n", run + 1, exitAt,
                ended ? "Helper ended" : "HELPER DID NOT END", state.c_str());
    EXPECT_TRUE(ended) << "run " << run + 1;
    EXPECT_EQ(state, kAbsent) << "run " << run + 1;
  }
  std::printf("%d exits at random moments after a plug: the mouse's last word was \"gone\" in %d\n",
              runs, gone);
}

// Not a fault: how long an apply with nothing changed takes, end to end.
TEST(HelperFaultRuns, DISABLED_AppliesWithNothingChanged) {
  SystemRun system;
  ASSERT_TRUE(system.StartWithReadBack());
  const auto block = WriteAsOption(system, [](SettingsBlock&) {});
  ASSERT_NE(block, nullptr);
  constexpr int kApplies = 100;
  const ULONGLONG start = GetTickCount64();
  for (int i = 0; i < kApplies; ++i) {
    PostApply(system);
    ASSERT_TRUE(system.WaitForOption(kMsgApplyDone, static_cast<std::size_t>(i + 1), 10000));
  }
  const double seconds = static_cast<double>(GetTickCount64() - start) / 1000.0;
  std::printf("%d applies with nothing changed: %.1f s, %.0f ms each\n", kApplies, seconds,
              seconds * 1000.0 / kApplies);
  EXPECT_EQ(system.MouseDump().size(), 16u);
}

}  // namespace
}  // namespace mouse::testing
