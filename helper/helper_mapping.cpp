#include "helper/helper_mapping.h"

#include <cstring>

namespace mouse {

HelperMapping::HelperMapping(SharedBlockView* view) : view_(view) {}

bool HelperMapping::Take(SettingsBlock& block) {
  std::lock_guard lock(mutex_);
  if (view_ == nullptr) {
    return false;
  }
  auto taken = std::make_unique<SettingsBlock>();
  if (!view_->CopyOut(*taken)) {
    return false;
  }
  block = *taken;
  lastSeen_ = std::move(taken);
  return true;
}

HelperMapping::Published HelperMapping::Publish(const SettingsBlock& block) {
  std::lock_guard lock(mutex_);
  if (view_ == nullptr) {
    return Published::Skipped;
  }
  bool otherWriter = false;
  const bool copied = view_->Update([&](SettingsBlock& shared) {
    if (lastSeen_ && std::memcmp(&shared, lastSeen_.get(), sizeof shared) != 0) {
      otherWriter = true;
      return false;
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
  if (!lastSeen_) {
    lastSeen_ = std::make_unique<SettingsBlock>();
  }
  *lastSeen_ = block;
  return Published::Done;
}

}  // namespace mouse
