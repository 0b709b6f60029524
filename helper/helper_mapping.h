// Helper's side of the shared block: taking what Option (or another
// program) put there, and publishing Helper's block.
//
// Option copies its block into the shared block and then posts its apply;
// until Helper has taken it, publishing Helper's block would write over the
// user's changes. So Helper remembers what the shared block held after its
// own last copy in either direction, and a publish finds out, under the
// block mutex, whether someone else has written the shared block since: it
// then leaves it alone (Helper's own news reaches the shared block with the
// next publish, after the take). Both of Helper's threads use one
// HelperMapping.
#pragma once

#include <memory>
#include <mutex>

#include "settings/settings_block.h"
#include "settings/shared_block_view.h"

namespace mouse {

class HelperMapping {
 public:
  // `view` may be null: no shared block, every copy is skipped.
  explicit HelperMapping(SharedBlockView* view);

  // Shared block -> `block`; false when the copy was skipped (no shared
  // block, or the block mutex did not come free in time).
  bool Take(SettingsBlock& block);

  enum class Published {
    Done,
    OtherWriterWaiting,  // another program wrote it since: left as it is
    Skipped              // no shared block, or the mutex did not come free
  };
  Published Publish(const SettingsBlock& block);

 private:
  std::mutex mutex_;
  SharedBlockView* view_;
  // What the shared block held after Helper's last copy; nothing before the
  // first one.
  std::unique_ptr<SettingsBlock> lastSeen_;
};

}  // namespace mouse
