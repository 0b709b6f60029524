// Helper's settings block, shared by the window thread and DeviceWorker.
// Every access goes through the lock; the worker runs each exchange with
// the mouse on its own copy and then writes back only the fields that
// exchange changed, so the lock is never held while the mouse is addressed
// and what the window thread stored meanwhile in other fields survives.
//
// An apply taken from Option (TakeApply) is the newest intent for the
// fields it sends: until its task has run, exchanges that read the mouse
// (a read-back that overlaps the apply) leave those fields alone.
#pragma once

#include <memory>
#include <mutex>

#include "device/apply_merge.h"
#include "settings/settings_block.h"

namespace mouse {

class GuardedBlock {
 public:
  GuardedBlock();

  // A copy of the whole block.
  std::unique_ptr<SettingsBlock> Snapshot() const;

  // Runs `change` on the block under the lock and returns its result.
  template <typename Change>
  auto Modify(Change change) {
    std::lock_guard lock(mutex_);
    return change(*block_);
  }

  // Writes into the block every field (whole, see block_fields.h) in which
  // `after` differs from `before` (a snapshot the caller changed), except
  // the fields of applies still to be sent.
  void CommitChanges(const SettingsBlock& before, const SettingsBlock& after);

  // Takes Option's applied block (MergeApplied). With `toBeSent` the apply's
  // task is queued: the fields it sends are kept from exchanges until
  // FinishApply.
  void TakeApply(const SettingsBlock& applied, bool toBeSent);
  // The apply's task has run, or was dropped, or was not queued after all.
  void FinishApply();
  // Whether an apply was taken whose task has not run yet.
  bool ApplyPending() const;

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<SettingsBlock> block_;
  // The fields of the pending applies, and how many there are.
  FieldMask kept_;
  int pendingApplies_ = 0;
};

}  // namespace mouse
