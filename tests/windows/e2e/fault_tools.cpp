/*
 * Helpers for the fault tests that hold the shared block's mutex from a worker thread, check that
 * Helper's window still answers, and read or write the shared settings block with a bounded wait.
 * WriteAsOption stands in for Option: it changes the block with change flags, publishes it and
 * saves the configuration files, and PostApply then asks Helper to apply it. MouseLevels,
 * MouseProfile and MouseState read back what the virtual mouse holds, so the tests can compare it
 * with LevelsOf a block.
 */
#include "fault_tools.h"

#include "settings/configuration.h"
#include "settings/coordination.h"
#include "settings/win32/registry_pointer_store.h"
#include "settings/win32/shared_block.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::testing {

// Returns only after the worker has tried to take the mutex (for up to 5000 ms), so held_ is
// settled. The worker keeps the mutex until release_ is set, because a Win32 mutex can only be
// released by the thread that owns it.
BlockMutexHold::BlockMutexHold() {
  std::promise<bool> taken;
  std::future<bool> result = taken.get_future();
  std::shared_future<void> release = release_.get_future().share();
  // The promise is moved in because it cannot be copied; the shared future is copied.
  thread_ = std::thread([taken = std::move(taken), release]() mutable {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, win32::WidePtr(kBlockMutex));
    // held is false when no block mutex exists yet or the wait fails, and then nothing is
    // released.
    const bool held = mutex != nullptr && win32::AcquireMutex(mutex, 5000);
    taken.set_value(held);
    release.wait();
    if (held) {
      ReleaseMutex(mutex);
    }
    if (mutex != nullptr) {
      CloseHandle(mutex);
    }
  });
  held_ = result.get();
}

BlockMutexHold::~BlockMutexHold() { Release(); }

// After the first join the thread is no longer joinable, so a later call, such as the
// destructor's, does not set release_ a second time.
void BlockMutexHold::Release() {
  if (thread_.joinable()) {
    release_.set_value();
    thread_.join();
  }
}

// True when Helper's window handles WM_NULL within timeoutMs; SMTO_ABORTIFHUNG gives up at once on
// a window the system counts as hung.
bool HelperAnswers(SystemRun& system, UINT timeoutMs) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutW(system.HelperWindow(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs,
                             &result) != 0;
}

namespace {

// Null when the block cannot be opened; otherwise it has the caller's wait limit.
std::unique_ptr<win32::SharedBlock> OpenShared(DWORD waitMs) {
  auto shared = win32::SharedBlock::Open();
  if (shared) {
    shared->SetWaitLimit(waitMs);
  }
  return shared;
}

}  // namespace

bool ReadShared(SettingsBlock& block, DWORD waitMs) {
  auto shared = OpenShared(waitMs);
  return shared && shared->CopyOut(block);
}

bool WriteShared(const SettingsBlock& block) {
  auto shared = OpenShared(5000);
  return shared && shared->CopyIn(block);
}

// Dirty flags are cleared before the change, so ComputeDirty marks only what `change` altered.
// Returns null, with no files written, when reading or writing the block fails.
std::unique_ptr<SettingsBlock> WriteAsOption(SystemRun& system,
                                             const std::function<void(SettingsBlock&)>& change) {
  auto before = std::make_unique<SettingsBlock>();
  if (!ReadShared(*before)) {
    return nullptr;
  }
  ClearDirty(*before);
  auto after = std::make_unique<SettingsBlock>(*before);
  change(*after);
  ComputeDirty(*before, *after);
  if (!WriteShared(*after)) {
    return nullptr;
  }
  const win32::WindowsCodePage ansi;
  win32::RegistryPointerStore pointers;
  SaveConfiguration(*after, ConfigurationFiles{system.Folder(), ansi, pointers});
  return after;
}

void PostApply(SystemRun& system) { PostMessageW(system.HelperWindow(), kMsgApplySettings, 0, 0); }

Levels MouseLevels(SystemRun& system) {
  Levels levels{};
  const auto dump = system.MouseDump();
  for (int p = 0; p < kProfileCount && static_cast<std::size_t>(1 + 3 * p) < dump.size(); ++p) {
    for (int i = 0; i < kCpiLevelCount; ++i) {
      levels[p][i] = ByteOf(dump[1 + 3 * p], 6 + i);
    }
  }
  return levels;
}

Levels LevelsOf(const SettingsBlock& block) {
  Levels levels{};
  for (int p = 0; p < kProfileCount; ++p) {
    for (int i = 0; i < kCpiLevelCount; ++i) {
      levels[p][i] = block.Profiles[p].CpiLevel_X[i];
    }
  }
  return levels;
}

// -1 when the mouse gave no dump.
int MouseProfile(SystemRun& system) {
  const auto dump = system.MouseDump();
  return dump.empty() ? -1 : ByteOf(dump[0], 2);
}

std::string MouseState(SystemRun& system) {
  const auto lines = vmouse::testing::Lines(system.Mouse().Ctl(L"state").Output);
  return lines.empty() ? std::string() : lines.front();
}

}  // namespace mouse::testing
