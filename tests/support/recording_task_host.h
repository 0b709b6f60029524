// A DeviceTaskHost that records what the tasks hand to Helper.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "device/device_tasks.h"

namespace mouse::testing {

// Every member below is read and written only under mutex_, so calls that arrive on other threads
// do not race with the test reading the records; each record vector keeps its calls in order, and
// the profile vectors keep only each block's CurrentProfile.
class RecordingTaskHost final : public DeviceTaskHost {
 public:
  void SaveConfiguration(const SettingsBlock& block) override {
    std::lock_guard lock(mutex_);
    saved.push_back(block.CurrentProfile);
    lastSaved = std::make_shared<SettingsBlock>(block);
  }
  // With publishAccepted false the call returns false and leaves both published and lastPublished
  // unchanged.
  bool PublishBlock(const SettingsBlock& block) override {
    std::lock_guard lock(mutex_);
    if (!publishAccepted) {
      return false;
    }
    published.push_back(block.CurrentProfile);
    lastPublished = std::make_shared<SettingsBlock>(block);
    return true;
  }
  void WriteFirmwareVersion(int version) override {
    std::lock_guard lock(mutex_);
    firmwareVersions.push_back(version);
  }
  // The message is recorded even when optionOpen is false; the return value only reports
  // optionOpen.
  bool PostToOption(unsigned message) override {
    std::lock_guard lock(mutex_);
    toOption.push_back(message);
    return optionOpen;
  }
  void ShowProfileOnDisplay(int profile) override {
    std::lock_guard lock(mutex_);
    displayed.push_back(profile);
  }

  // Returns a copy taken under the lock, so the test can inspect it while tasks keep posting.
  std::vector<unsigned> ToOption() const {
    std::lock_guard lock(mutex_);
    return toOption;
  }

  bool optionOpen = true;
  // False: the shared block holds another program's block (see
  // DeviceTaskHost::PublishBlock).
  bool publishAccepted = true;
  // Copies of the last block passed in, null until the first call.
  std::shared_ptr<const SettingsBlock> lastSaved;
  std::shared_ptr<const SettingsBlock> lastPublished;
  std::vector<int> saved;
  std::vector<int> published;
  std::vector<int> firmwareVersions;
  std::vector<unsigned> toOption;
  std::vector<int> displayed;

 private:
  mutable std::mutex mutex_;
};

}  // namespace mouse::testing
