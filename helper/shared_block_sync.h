// Helper's exchanges with the shared block, run on the job thread: taking
// what Option (or another program) put there, publishing Helper's block,
// and telling Option that the shared block has news.
//
// None of them is ever dropped:
// - A take waits for the block mutex as long as another program holds it,
//   in waits short enough that Helper can end meanwhile.
// - A publish that cannot run (the mutex held, another program's block
//   waiting to be taken, or a take whose block Helper has not merged yet)
//   is tried again a little later, with Helper's block as it is then, until
//   it has run. The jobs posted meanwhile run in between, so the take that
//   frees the shared block is never held up by it.
// - Option hears of news in the shared block (the read-back, a profile
//   change, the mouse's own changes) only once every publish asked for
//   before has run, so it never reloads a block that lacks the news.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "helper/helper_mapping.h"
#include "helper/job_queue.h"

namespace mouse {

class SharedBlockSync {
 public:
  // Helper's block as it is now.
  using Snapshot = std::function<std::unique_ptr<SettingsBlock>()>;
  // Posts a message to Option's window; false when there is none.
  using PostToOption = std::function<bool(unsigned message)>;

  SharedBlockSync(HelperMapping& mapping, JobQueue& jobs, Snapshot snapshot, PostToOption post,
                  std::chrono::milliseconds retryAfter = std::chrono::milliseconds(200));

  // Takes the shared block on the job thread and hands it to `taken` there;
  // nothing when there is no shared block. When Helper ends first, `taken`
  // is not called. Until TakeMerged, publishes wait: the shared block must
  // not lose what the take brought.
  void TakeLater(std::function<void(std::unique_ptr<SettingsBlock>)> taken);
  // Helper's block now holds what the oldest take brought (or the taken
  // block was not used).
  void TakeMerged() { mapping_.Merged(); }

  // Publishes Helper's block as it is when the job runs.
  void PublishLater();
  // Posts `message` to Option after the publishes asked for before it.
  void AnnounceLater(unsigned message);

  // For another thread (DeviceWorker): publishes `block` now when it can,
  // else Helper's block later, as PublishLater does. What this attempt did.
  HelperMapping::Published PublishNow(const SettingsBlock& block);
  // For another thread: posts `message` to Option now or, while a publish
  // is owed, once it has run. False when Option's window does not exist.
  bool Announce(unsigned message);

  // Whether a publish is still owed (for tests).
  bool PublishOwed() const;

 private:
  void TryPublish();
  bool Ran(HelperMapping::Published result) const;
  void Owe();

  HelperMapping& mapping_;
  JobQueue& jobs_;
  Snapshot snapshot_;
  PostToOption post_;
  std::chrono::milliseconds retryAfter_;

  mutable std::mutex mutex_;
  bool owed_ = false;
  bool retryQueued_ = false;
  // Messages to Option that wait for the owed publish.
  std::vector<unsigned> held_;
};

}  // namespace mouse
