// What DeviceWorker's tasks hand to the rest of Windows: the files, the
// shared block and the messages to Option and the display. Runs on the
// worker's thread.
#pragma once

#include <atomic>

#include "device/device_tasks.h"
#include "helper/shared_block_sync.h"
#include "settings/configuration.h"

namespace mouse::win32 {

class HelperTaskHost final : public DeviceTaskHost {
 public:
  // `displayShowsProfile` follows the display settings, which the window
  // thread re-reads.
  HelperTaskHost(const ConfigurationFiles& files, SharedBlockSync& sync,
                 const std::atomic<bool>& displayShowsProfile)
      : files_(files), sync_(sync), displayShowsProfile_(displayShowsProfile) {}

  void SaveConfiguration(const SettingsBlock& block) override;
  // A publish that cannot run now is owed and tried again until it has run.
  bool PublishBlock(const SettingsBlock& block) override;
  void WriteFirmwareVersion(int version) override;
  // The end of an apply goes at once; news of the shared block once every
  // owed publish has run.
  bool PostToOption(unsigned message) override;
  void ShowProfileOnDisplay(int profile) override;

 private:
  const ConfigurationFiles& files_;
  SharedBlockSync& sync_;
  const std::atomic<bool>& displayShowsProfile_;
};

// Posts 1324 to the display window when it exists: show profile `profile`.
void PostProfileToDisplay(int profile);

}  // namespace mouse::win32
