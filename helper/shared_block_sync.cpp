#include "helper/shared_block_sync.h"

#include <thread>

namespace mouse {

namespace {

// Between two takes that found the mutex held: each waited for it already,
// this only keeps a view whose copies fail at once from spinning.
constexpr std::chrono::milliseconds kTakeRetryPause(20);

}  // namespace

SharedBlockSync::SharedBlockSync(HelperMapping& mapping, JobQueue& jobs, Snapshot snapshot,
                                 PostToOption post, std::chrono::milliseconds retryAfter)
    : mapping_(mapping),
      jobs_(jobs),
      snapshot_(std::move(snapshot)),
      post_(std::move(post)),
      retryAfter_(retryAfter) {}

void SharedBlockSync::TakeLater(std::function<void(std::unique_ptr<SettingsBlock>)> taken) {
  jobs_.Post([this, taken = std::move(taken)] {
    auto block = std::make_unique<SettingsBlock>();
    while (!mapping_.Take(*block)) {
      if (!mapping_.HasView()) {
        taken(nullptr);
        return;
      }
      if (jobs_.Stopping()) {
        return;
      }
      std::this_thread::sleep_for(kTakeRetryPause);
    }
    taken(std::move(block));
  });
}

void SharedBlockSync::PublishLater() {
  jobs_.Post([this] { TryPublish(); });
}

void SharedBlockSync::AnnounceLater(unsigned message) {
  jobs_.Post([this, message] { Announce(message); });
}

bool SharedBlockSync::Ran(HelperMapping::Published result) const {
  // Without a shared block there is nothing to publish to: that is done too.
  return result == HelperMapping::Published::Done || !mapping_.HasView();
}

void SharedBlockSync::TryPublish() {
  const auto block = snapshot_();
  if (!Ran(mapping_.Publish(*block))) {
    Owe();
    return;
  }
  std::lock_guard lock(mutex_);
  owed_ = false;
  // In the order they were asked for; posting never blocks.
  for (const unsigned message : held_) {
    post_(message);
  }
  held_.clear();
}

void SharedBlockSync::Owe() {
  std::lock_guard lock(mutex_);
  owed_ = true;
  if (retryQueued_) {
    return;
  }
  retryQueued_ = jobs_.PostAfter(retryAfter_, [this] {
    {
      std::lock_guard lock(mutex_);
      retryQueued_ = false;
    }
    TryPublish();
  });
}

HelperMapping::Published SharedBlockSync::PublishNow(const SettingsBlock& block) {
  const auto result = mapping_.Publish(block);
  if (!Ran(result)) {
    Owe();
  }
  // A success leaves an owed publish owed: `block` may be older than what
  // that publish is to carry, which the retry takes from Helper's block.
  return result;
}

bool SharedBlockSync::Announce(unsigned message) {
  std::lock_guard lock(mutex_);
  if (owed_) {
    held_.push_back(message);
    return true;
  }
  return post_(message);
}

bool SharedBlockSync::PublishOwed() const {
  std::lock_guard lock(mutex_);
  return owed_;
}

}  // namespace mouse
