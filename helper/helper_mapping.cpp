/*
 * Implements taking and publishing under one mutex, tracking in lastSeen_ what the shared block
 * held after Helper's last copy. A publish compares the shared block with lastSeen_ to spot
 * another writer, and it also holds back while any take is unmerged.
 */
#include "helper/helper_mapping.h"

#include <cstring>

namespace mouse {

HelperMapping::HelperMapping(SharedBlockView* view, std::chrono::milliseconds patience)
    : view_(view), patience_(patience) {}

bool HelperMapping::Take(SettingsBlock& block) {
  std::lock_guard lock(mutex_);
  if (view_ == nullptr) {
    return false;
  }
  // Copying into a separate block first means `block` and lastSeen_ change only if CopyOut
  // succeeds.
  auto taken = std::make_unique<SettingsBlock>();
  if (!view_->CopyOut(*taken)) {
    return false;
  }
  block = *taken;
  lastSeen_ = std::move(taken);
  foreignSince_.reset();
  ++takesNotMerged_;
  return true;
}

void HelperMapping::Merged() {
  std::lock_guard lock(mutex_);
  // A Merged with no pending take leaves the count at zero.
  if (takesNotMerged_ > 0) {
    --takesNotMerged_;
  }
}

HelperMapping::Published HelperMapping::Publish(const SettingsBlock& block) {
  std::lock_guard lock(mutex_);
  if (view_ == nullptr) {
    return Published::Skipped;
  }
  if (takesNotMerged_ > 0) {
    return Published::OtherWriterWaiting;
  }
  const auto now = std::chrono::steady_clock::now();
  bool otherWriter = false;
  const bool copied = view_->Update([&](SettingsBlock& shared) {
    // Before Helper's first copy lastSeen_ is null, so that publish always writes. Example: with a
    // patience of 10 s and a foreign block first seen at 0 s, a publish at 3 s leaves it alone and
    // one at 10 s overwrites it.
    if (lastSeen_ && std::memcmp(&shared, lastSeen_.get(), sizeof shared) != 0) {
      if (!foreignSince_) {
        foreignSince_ = now;
      }
      if (now - *foreignSince_ < patience_) {
        otherWriter = true;
        return false;
      }
    }
    shared = block;
    return true;
  });
  if (!copied) {
    return Published::Skipped;
  }
  if (otherWriter) {
    return Published::OtherWriterWaiting;
  }
  foreignSince_.reset();
  if (!lastSeen_) {
    lastSeen_ = std::make_unique<SettingsBlock>();
  }
  *lastSeen_ = block;
  return Published::Done;
}

}  // namespace mouse
