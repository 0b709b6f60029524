// What Helper's fault tests do to it from outside: hold the block mutex
// from a thread of the test, apply as Option does, ping Helper's window and
// compare the mouse, the shared block and the files.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "settings/settings_block.h"
#include "system_run.h"

namespace mouse::testing {

// Holds the block mutex from a thread of its own (a mutex belongs to the
// thread that took it) from construction until Release or destruction.
class BlockMutexHold {
 public:
  // Returns once the mutex is held; Held() is false when it could not be
  // taken within 5 s.
  BlockMutexHold();
  ~BlockMutexHold();
  BlockMutexHold(const BlockMutexHold&) = delete;
  BlockMutexHold& operator=(const BlockMutexHold&) = delete;

  bool Held() const { return held_; }
  void Release();

 private:
  std::promise<void> release_;
  std::thread thread_;
  bool held_ = false;
};

// Whether Helper's window answers a message within `timeoutMs`.
bool HelperAnswers(SystemRun& system, UINT timeoutMs = 1000);

// The shared block, read with a wait on the block mutex of at most
// `waitMs`; false when the mutex did not come free.
bool ReadShared(SettingsBlock& block, DWORD waitMs = 5000);
// Writes `block` into the shared block as Option does before an apply.
bool WriteShared(const SettingsBlock& block);

// Option's side of an apply: the shared block as Option last took it,
// `change` made to it, the change flags computed, copied into the shared
// block and saved to the files as Option saves them. The applied block;
// nothing when the shared block could not be read or written.
std::unique_ptr<SettingsBlock> WriteAsOption(SystemRun& system,
                                             const std::function<void(SettingsBlock&)>& change);
// Option's apply request (1224).
void PostApply(SystemRun& system);

// The CPI levels of every profile, as the mouse holds them (its settings
// reports at sensitivity 10 carry them unscaled), as the shared block holds
// them and as the files hold them.
using Levels = std::array<std::array<int, kCpiLevelCount>, kProfileCount>;
Levels MouseLevels(SystemRun& system);
Levels LevelsOf(const SettingsBlock& block);

// The mouse's first dump line: its active profile.
int MouseProfile(SystemRun& system);
// "plugged, host software present" and the like.
std::string MouseState(SystemRun& system);

}  // namespace mouse::testing
