// The shared block as both programs see it, for Helper's native tests: a
// block behind a lock, and a switch standing for another program that
// holds the block mutex (every copy is then skipped). Safe to use from the
// test's thread and Helper's job thread at once.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "settings/fixed_text.h"
#include "settings/shared_block_view.h"

namespace mouse::testing {

class FakeSharedView final : public SharedBlockView {
 public:
  FakeSharedView() {
    InitBlock(*shared_);
    ResetAllDefaults(*shared_);
  }
  bool CopyOut(SettingsBlock& block) override {
    std::lock_guard lock(mutex_);
    if (locked) return false;
    block = *shared_;
    return true;
  }
  bool CopyIn(const SettingsBlock& block) override {
    std::lock_guard lock(mutex_);
    if (locked) return false;
    *shared_ = block;
    return true;
  }
  // The name of profile 0 in the shared block, which the tests use to tell
  // blocks apart.
  std::u16string Name() const {
    std::lock_guard lock(mutex_);
    return std::u16string(FixedText(shared_->Profiles[0].ProFileName));
  }

  std::atomic<bool> locked{false};  // another program holds the block mutex

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<SettingsBlock> shared_ = std::make_unique<SettingsBlock>();
};

// A block told apart by the name of its profile 0.
inline std::unique_ptr<SettingsBlock> Named(std::u16string_view name) {
  auto block = std::make_unique<SettingsBlock>();
  InitBlock(*block);
  ResetAllDefaults(*block);
  SetFixedText(block->Profiles[0].ProFileName, name);
  return block;
}

inline std::u16string NameIn(const SettingsBlock& block) {
  return std::u16string(FixedText(block.Profiles[0].ProFileName));
}

}  // namespace mouse::testing
