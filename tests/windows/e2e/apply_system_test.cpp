// Option's applies reaching Helper at awkward moments, end to end under
// Wine: during the read-back after Helper's start, and while another
// program holds the block mutex.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/win32/program_folder_win.h"
#include "settings/win32/shared_block.h"
#include "settings/win32/wide.h"
#include "system_run.h"

namespace mouse::testing {
namespace {

std::u16string NameOf(const SettingsBlock& block, int profile) {
  return std::u16string(FixedText(block.Profiles[profile].ProFileName));
}

// What the user changed in Option: a CPI level, a key on a button and a
// profile's name, with the change flags Option sets.
void EditAsTheUser(const SettingsBlock& before, SettingsBlock& after) {
  after = before;
  after.Profiles[0].CpiLevel_X[1] = 30;
  MacroKeyInfo& key = after.Profiles[2].MacroKeyInfo[7];
  key.FunctionCode = 5;
  key.EventCount = 1;
  key.Events[0] = {0x1B, 0x04, 0};
  SetFixedText(after.Profiles[1].ProFileName, u"Applied");
  ComputeDirty(before, after);
  after.ButtonDirty[2][7] = 1;
}

TEST(ApplySystem, AnApplyDuringTheReadBackReachesTheMouseTheFilesAndTheSharedBlock) {
  SystemRun system;
  ASSERT_TRUE(system.Mouse().Start());
  system.Option();
  ASSERT_TRUE(system.StartHelper());
  // A few seconds into the read-back (it takes about fifteen), Option
  // applies what it took from Helper at its start.
  PumpMessages(3000);
  ASSERT_EQ(system.OptionReceived(kMsgReadBackDone), 0u) << "the read-back is still running";
  auto shared = win32::SharedBlock::Open();
  ASSERT_NE(shared, nullptr);
  auto before = std::make_unique<SettingsBlock>();
  auto after = std::make_unique<SettingsBlock>();
  ASSERT_TRUE(shared->CopyOut(*before));
  EditAsTheUser(*before, *after);
  ASSERT_TRUE(shared->CopyIn(*after));
  PostMessageW(system.HelperWindow(), kMsgApplySettings, 0, 0);

  ASSERT_TRUE(system.WaitForOption(kMsgApplyDone, 1, 40000));
  EXPECT_EQ(system.OptionReceived(kMsgReadBackDone), 1u) << "the read-back was reported first";
  const auto dump = system.MouseDump();
  ASSERT_EQ(dump.size(), 16u);
  EXPECT_EQ(ByteOf(dump[1], 7), 30) << "the mouse has the applied CPI level";
  EXPECT_EQ(ByteOf(dump[1 + 3 * 2 + 1], 3 + 3 * 7), 5) << "and the applied key";
  EXPECT_EQ(ByteOf(dump[1 + 3 * 2 + 1], 5 + 3 * 7), 0x1B);
  const SettingsBlock published = system.SharedBlock();
  EXPECT_EQ(published.Profiles[0].CpiLevel_X[1], 30);
  EXPECT_EQ(published.Profiles[2].MacroKeyInfo[7].FunctionCode, 5);
  EXPECT_EQ(NameOf(published, 1), u"Applied");
  const SettingsBlock files = system.LoadedConfiguration();
  EXPECT_EQ(files.Profiles[0].CpiLevel_X[1], 30);
  EXPECT_EQ(files.Profiles[2].MacroKeyInfo[7].FunctionCode, 5);
  EXPECT_EQ(NameOf(files, 1), u"Applied");
}

// Runs the shared-block peer of the settings tests: "hold <ms>" takes the
// block mutex and keeps it.
class MutexHolder {
 public:
  explicit MutexHolder(DWORD holdMs) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring program = self;
    program = program.substr(0, program.find_last_of(L'\\') + 1) + L"shared_block_peer.exe";
    std::wstring commandLine = L"\"" + program + L"\" hold " + std::to_wstring(holdMs);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process_)) {
      CloseHandle(process_.hThread);
    }
  }
  ~MutexHolder() {
    if (process_.hProcess != nullptr) {
      if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) {
        TerminateProcess(process_.hProcess, 99);
      }
      CloseHandle(process_.hProcess);
    }
  }
  bool Running() const {
    return process_.hProcess != nullptr &&
           WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
  }

 private:
  PROCESS_INFORMATION process_{};
};

// The system's double-click time as a program started now sees it (the
// first line of pointer_state's report, "double-click <ms>").
std::string SystemDoubleClickTime() {
  const auto lines = vmouse::testing::Lines(
      vmouse::testing::RunProgram(win32::ProgramFolder() / "pointer_state.exe", L"").Output);
  const std::string prefix = "double-click ";
  return !lines.empty() && lines.front().rfind(prefix, 0) == 0 ? lines.front().substr(prefix.size())
                                                               : std::string();
}

bool MutexHeldElsewhere() {
  HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, win32::WidePtr(kBlockMutex));
  if (mutex == nullptr) {
    return false;
  }
  const DWORD result = WaitForSingleObject(mutex, 0);
  if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) {
    ReleaseMutex(mutex);
  }
  CloseHandle(mutex);
  return result == WAIT_TIMEOUT;
}

TEST(ApplySystem, AnApplyWaitsForAnotherProgramsHoldOnTheBlockMutexWithoutFreezingHelper) {
  SystemRun system;  // no mouse: the apply only takes the block and the pointer settings
  system.Option();
  ASSERT_TRUE(system.StartHelper());
  ASSERT_TRUE(PumpUntil([&] { return system.ConfigInt(u"Device") == 0; }, 5000));
  auto shared = win32::SharedBlock::Open();
  ASSERT_NE(shared, nullptr);
  auto block = std::make_unique<SettingsBlock>();
  ASSERT_TRUE(shared->CopyOut(*block));
  const UINT clickTime = GetDoubleClickTime();
  const UINT appliedTime = clickTime + 123;
  block->Profiles[block->CurrentProfile].DbleClickSpeed = static_cast<std::int32_t>(appliedTime);
  ASSERT_TRUE(shared->CopyIn(*block));

  MutexHolder holder(7000);
  ASSERT_TRUE(PumpUntil(MutexHeldElsewhere, 5000));
  PostMessageW(system.HelperWindow(), kMsgApplySettings, 0, 0);
  // Helper's window goes on answering while it waits.
  for (int i = 0; i < 4; ++i) {
    PumpMessages(500);
    DWORD_PTR result = 0;
    EXPECT_NE(
        SendMessageTimeoutW(system.HelperWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result),
        0)
        << "Helper's window answers at " << (i + 1) * 500 << " ms";
  }
  // The apply is carried out once the other program lets go, and only then
  // does Option hear that it is over.
  ASSERT_TRUE(system.WaitForOption(kMsgApplyDone, 1, 15000));
  EXPECT_FALSE(holder.Running()) << "the mutex was still held when Option heard";
  EXPECT_EQ(SystemDoubleClickTime(), std::to_string(appliedTime));
  SetDoubleClickTime(clickTime);
}

}  // namespace
}  // namespace mouse::testing
