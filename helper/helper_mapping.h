// Helper's side of the shared block: taking what Option (or another
// program) put there, and publishing Helper's block.
//
// Option copies its block into the shared block and then posts its apply;
// until Helper has taken it, publishing Helper's block would write over the
// user's changes. So Helper remembers what the shared block held after its
// own last copy in either direction, and a publish finds out, under the
// block mutex, whether someone else has written the shared block since: it
// then leaves it alone (Helper's own news reaches the shared block with the
// next publish, after the take). A block that nobody asks Helper to take
// (a program that writes the shared block and posts nothing, or an apply
// whose take failed) is left alone only for `patience`, so Helper's news is
// never kept out for good. Both of Helper's threads use one HelperMapping.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "settings/settings_block.h"
#include "settings/shared_block_view.h"

namespace mouse {

class HelperMapping {
 public:
  // `view` may be null: no shared block, every copy is skipped.
  explicit HelperMapping(SharedBlockView* view,
                         std::chrono::milliseconds patience = std::chrono::seconds(10));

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
  std::chrono::milliseconds patience_;
  // When a publish first found another program's block, if it still waits.
  std::optional<std::chrono::steady_clock::time_point> foreignSince_;
  // What the shared block held after Helper's last copy; nothing before the
  // first one.
  std::unique_ptr<SettingsBlock> lastSeen_;
};

}  // namespace mouse
