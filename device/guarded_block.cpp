#include "device/guarded_block.h"

#include "settings/block_fields.h"

namespace mouse {

GuardedBlock::GuardedBlock() : block_(std::make_unique<SettingsBlock>()) { InitBlock(*block_); }

std::unique_ptr<SettingsBlock> GuardedBlock::Snapshot() const {
  std::lock_guard lock(mutex_);
  return std::make_unique<SettingsBlock>(*block_);
}

void GuardedBlock::CommitChanges(const SettingsBlock& before, const SettingsBlock& after) {
  std::lock_guard lock(mutex_);
  for (const BlockField& field : BlockFields()) {
    // A changed field is written whole: had the window thread changed other
    // bytes of it meanwhile, a byte-wise merge would leave a value neither
    // side wrote.
    if (!SameField(before, after, field)) {
      CopyField(after, *block_, field);
    }
  }
}

}  // namespace mouse
