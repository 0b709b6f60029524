// Helper's side of the shared block: taking what Option (or another
// program) put there, and publishing Helper's block.
//
// Option copies its block into the shared block and then posts its apply;
// until Helper has taken it, publishing Helper's block would write over the
// user's changes. So Helper remembers what the shared block held after its
// own last copy in either direction, and a publish finds out, under the
// block mutex, whether someone else has written the shared block since: it
// then leaves it alone (Helper's own news reaches the shared block with a
// later publish, after the take). A taken block counts as waiting too until
// Helper's block holds what it brought (Merged): a publish in between would
// take the user's changes out of the shared block again. A block that nobody
// asks Helper to take (a program that writes the shared block and posts
// nothing) is left alone only for `patience`, so Helper's news is never kept
// out for good (SharedBlockSync tries a publish again until it has run).
// Both of Helper's threads use one HelperMapping.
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

  bool HasView() const { return view_ != nullptr; }

  // Shared block -> `block`; false when the copy was skipped (no shared
  // block, or the block mutex did not come free in time). Publishes wait
  // from a successful take until Merged.
  bool Take(SettingsBlock& block);
  // Helper's block holds what the oldest unmerged take brought (or that
  // block was not used).
  void Merged();

  enum class Published {
    Done,
    OtherWriterWaiting,  // another program's block waits to be taken or merged: left as it is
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
  // Takes whose block Helper's block does not hold yet.
  int takesNotMerged_ = 0;
};

}  // namespace mouse
