/*
 * Carries DeviceWorker's task output into Windows. Files are written through ConfigurationFiles,
 * while publishes and most messages to Option go through SharedBlockSync, so that they wait behind
 * any owed publish.
 */
#include "helper/win32/helper_task_host.h"

#include "framework/text.h"
#include "settings/coordination.h"
#include "settings/win32/wide.h"

namespace mouse::win32 {

void PostProfileToDisplay(int profile) {
  // The profile number goes in the high word of lParam. For profile 2, lParam is 0x20000.
  framework::PostToWindowByTitle(WidePtr(kOsdWindowTitle), kMsgOsdShow, kOsdShowProfile,
                                 static_cast<LPARAM>(profile) << 16);
}

void HelperTaskHost::SaveConfiguration(const SettingsBlock& block) {
  mouse::SaveConfiguration(block, files_);
}

bool HelperTaskHost::PublishBlock(const SettingsBlock& block) {
  // Returns false only when another program's block waits to be taken. Every result that did not
  // run is owed and retried all the same.
  return sync_.PublishNow(block) != HelperMapping::Published::OtherWriterWaiting;
}

void HelperTaskHost::WriteFirmwareVersion(int version) {
  WriteConfigInt(files_, kSettingSection, u"FWVersion", version);
}

bool HelperTaskHost::PostToOption(unsigned message) {
  // The end of an apply is posted directly, so it is never held back behind an owed publish.
  if (message == kMsgApplyDone) {
    return framework::PostToWindowByTitle(WidePtr(kOptionWindowTitle), message);
  }
  return sync_.Announce(message);
}

void HelperTaskHost::ShowProfileOnDisplay(int profile) {
  if (displayShowsProfile_) {
    PostProfileToDisplay(profile);
  }
}

}  // namespace mouse::win32
