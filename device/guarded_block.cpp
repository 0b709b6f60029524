#include "device/guarded_block.h"

#include <algorithm>

#include "settings/block_fields.h"

namespace mouse {

GuardedBlock::GuardedBlock()
    : block_(std::make_unique<SettingsBlock>()), kept_(BlockFields().size(), false) {
  InitBlock(*block_);
}

std::unique_ptr<SettingsBlock> GuardedBlock::Snapshot() const {
  std::lock_guard lock(mutex_);
  return std::make_unique<SettingsBlock>(*block_);
}

void GuardedBlock::CommitChanges(const SettingsBlock& before, const SettingsBlock& after) {
  const auto fields = BlockFields();
  std::lock_guard lock(mutex_);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A changed field is written whole: had the window thread changed other
    // bytes of it meanwhile, a byte-wise merge would leave a value neither
    // side wrote.
    if (!kept_[i] && !SameField(before, after, fields[i])) {
      CopyField(after, *block_, fields[i]);
    }
  }
}

void GuardedBlock::TakeApply(const SettingsBlock& applied, bool toBeSent) {
  const FieldMask sent = AppliedFields(applied);
  std::lock_guard lock(mutex_);
  MergeApplied(*block_, applied);
  if (toBeSent) {
    for (std::size_t i = 0; i < sent.size(); ++i) {
      kept_[i] = kept_[i] || sent[i];
    }
    ++pendingApplies_;
  }
}

void GuardedBlock::FinishApply() {
  std::lock_guard lock(mutex_);
  pendingApplies_ = std::max(pendingApplies_ - 1, 0);
  if (pendingApplies_ == 0) {
    std::fill(kept_.begin(), kept_.end(), false);
  }
}

bool GuardedBlock::ApplyPending() const {
  std::lock_guard lock(mutex_);
  return pendingApplies_ > 0;
}

}  // namespace mouse
